#pragma once
// The item name table "Data/itemPro": item id (the item node's name) to its names
// [Chinese, every other language, Japanese]. It has no header row.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// Placed on a node of each scene; the first one that runs fills the class-wide table, later
// ones find it filled and read nothing. The table lasts for the whole run.
class readItemData : public ed::Component {
  ED_COMPONENT(readItemData)

 public:
  using Names = std::array<std::string, 3>;
  using Table = std::map<std::string, Names, std::less<>>;

  static constexpr std::string_view kResource = "Data/itemPro";
  static inline Table langhuageDire;

  void start() override;

  static void newRead();
  static void readInto(std::string_view name, std::string_view text, Table& table);
  static std::string getInfo(std::string_view itemID);
};
