#pragma once
// The hint text table "Data/config": hint set, then page, then country key ("中国", "日本",
// "美国"), to the text under a hint page picture.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/TextTable.h"

// Placed on a node of each scene; the first one that runs fills the class-wide table, later
// ones find it filled and read nothing. The table lasts for the whole run.
class readTipData : public ed::Component {
  ED_COMPONENT(readTipData)

 public:
  using Pages = TextTable::Table;
  using Table = std::map<std::string, Pages, std::less<>>;

  static constexpr std::string_view kResource = "Data/config";
  static inline Table langhuageDire;

  void start() override;

  static void newRead();
  static void readInto(std::string_view name, std::string_view text, Table& table);
  static std::string getInfo(int gameID, int Page);
};
