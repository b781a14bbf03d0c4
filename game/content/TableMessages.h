#pragma once
// The log lines the tables write when a lookup finds nothing. Designers search the log for
// them, so they are kept word for word (they ask, in Chinese, for the missing entry to be added
// to the spreadsheet).
#include <string_view>

class TableMessages {
 public:
  static void noGameId(std::string_view id);
  static void noPage(std::string_view page);
  static void noCountry(std::string_view country);
  static void noTalkId(std::string_view talkId);
};
