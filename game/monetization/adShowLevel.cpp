/*
 * Reads and prints a record of five integers. UpdateFromConfig cuts the line at its commas, has
 * integer() read each field strictly, and writes the members only once all five are known, so a
 * bad line leaves the record untouched.
 */
#include "game/monetization/adShowLevel.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Accepts a field only as a whole: " +5 " gives 5, while "", "4x", "+-3" and a number too large
// for int give nothing.
std::optional<int> integer(std::string_view field) {
  while (!field.empty() && isSpace(field.front())) field.remove_prefix(1);
  while (!field.empty() && isSpace(field.back())) field.remove_suffix(1);
  bool plus = !field.empty() && field.front() == '+';  // from_chars takes "-" only
  if (plus) field.remove_prefix(1);
  if (field.empty() || field.front() == '+' || (plus && field.front() == '-')) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops quietly at the first character that is no digit, so the end must be compared
  // as well.
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

bool adShowLevel::UpdateFromConfig(std::string_view body) {
  std::string_view line = body.substr(0, body.find('\n'));
  std::array<int, 5> values{};
  size_t count = 0;
  while (true) {
    size_t comma = line.find(',');
    std::string_view field = line.substr(0, comma);
    auto value = integer(field);
    // The count test refuses a sixth field before it could be written past the array.
    if (!value || count == values.size()) return false;
    values[count++] = *value;
    // After a trailing comma the loop goes round once more with an empty field, which integer()
    // rejects.
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  if (count != values.size()) return false;
  showGoogleBanner = values[0];
  showFacebookBanner = values[1];
  showGoogleInterstitial = values[2];
  showFacebookInterstitial = values[3];
  showOvraInterstitial = values[4];
  return true;
}

std::string adShowLevel::Joined() const {
  return std::to_string(showGoogleBanner) + "," + std::to_string(showFacebookBanner) + "," +
         std::to_string(showGoogleInterstitial) + "," + std::to_string(showFacebookInterstitial) + "," +
         std::to_string(showOvraInterstitial);
}
