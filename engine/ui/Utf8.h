#pragma once
// UTF-8 as the UI needs it: code points with invalid bytes read as U+FFFD, and removing the last
// character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ed {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes one code point at AT and advances it (by at least one byte).
  static char32_t next(std::string_view s, size_t& at);
  static std::vector<char32_t> decode(std::string_view s);
  static void append(std::string& out, char32_t cp);
  static std::string encode(const std::vector<char32_t>& cps);
  static bool valid(std::string_view s);
  // S with invalid sequences replaced by U+FFFD.
  static std::string sanitized(std::string_view s);
  static void popBack(std::string& s);
};

}  // namespace ed
