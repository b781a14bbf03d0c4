#pragma once
// The other text table "Data/OtherInfo": text id, then country key ("中国", "日本", "USA"), to
// text. Menus and dialogs ask it while they are being created, so it reads as soon as its
// component exists.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/TextTable.h"

// Placed on a node of each scene; the first one that runs fills the class-wide table, later
// ones find it filled and read nothing. The table lasts for the whole run.
class otherInfo : public ed::Component {
  ED_COMPONENT(otherInfo)

 public:
  using Table = TextTable::Table;

  static constexpr std::string_view kResource = "Data/OtherInfo";
  static inline Table langhuageDire;

  void awake() override;

  static void newRead();
  static void readInto(std::string_view name, std::string_view text, Table& table);
  static std::string getInfo(int gameID);
};
