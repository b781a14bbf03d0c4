#pragma once
// The dialogue table "Data/talkInfo": talk id to the rows written for it, in order; each row is
// one pair, country key ("中国", "日本", "USA") to that row's lines ("code|text" each).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// Placed on a node of each scene; the first one that runs fills the class-wide table, later
// ones find it filled and read nothing. The table lasts for the whole run.
class talkInfos : public ed::Component {
  ED_COMPONENT(talkInfos)

 public:
  using Lines = std::vector<std::string>;
  using Entry = std::map<std::string, Lines, std::less<>>;  // holds exactly one pair
  using Table = std::map<std::string, std::vector<Entry>, std::less<>>;

  static constexpr std::string_view kResource = "Data/talkInfo";
  static inline Table langhuageDire;

  void start() override;

  static void newRead();
  static void readInto(std::string_view name, std::string_view text, Table& table);
  // The lines of the first row of talk TIME for the current country key; none when there is
  // no such talk or no row in this language.
  static std::optional<Lines> getTalkList(int time);
};
