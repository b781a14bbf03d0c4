#pragma once
// The game tip table "Data/GameTip": tip id, then country key ("中国", "日本", "美国"), to text.
// Read once per run; the tip toast asks it.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/content/TextTable.h"

// Placed on a node of each scene; the first one that runs fills the class-wide table, later
// ones find it filled and read nothing. The table lasts for the whole run.
class GameTIshi : public ed::Component {
  ED_COMPONENT(GameTIshi)

 public:
  using Table = TextTable::Table;

  static constexpr std::string_view kResource = "Data/GameTip";
  static inline Table langhuageDire;

  // Reads the resource into langhuageDire.
  void start() override;

  static void newRead();
  // Reads a spreadsheet's text into TABLE by this table's row layout (also used by the table
  // dumper and the tests).
  static void readInto(std::string_view name, std::string_view text, Table& table);
  static std::string getInfo(int gameID);
};
