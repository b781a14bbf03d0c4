/*
 * Splits the answer into parts once, then moves an index along them tap by tap. With no parts,
 * every tap is Wrong.
 */
#include "game/puzzles/TapSequence.h"

#include <charconv>

void TapSequence::setAnswer(std::string_view answerStr) {
  st_.clear();
  index_ = 0;
  // The loop below would turn an empty text into one empty part, and empty() would be false.
  if (answerStr.empty()) return;
  size_t from = 0;
  while (true) {
    size_t comma = answerStr.find(',', from);
    st_.emplace_back(answerStr.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
}

bool TapSequence::expects(int digit) const {
  if (index_ < 0 || index_ >= int(st_.size())) return false;
  const std::string& part = st_[index_];
  int wanted = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), wanted);
  return ec == std::errc() && end == part.data() + part.size() && wanted == digit;
}

TapSequence::Result TapSequence::tap(int digit) {
  if (!expects(digit)) {
    // For "3,1,4" after 3 and 1, another 3 fails against 4, restarts, matches the first part and
    // leaves the index at 1.
    index_ = 0;
    if (!expects(digit)) return Result::Wrong;
  }
  if (index_ + 1 < int(st_.size())) {
    ++index_;
    return Result::Advanced;
  }
  return Result::Completed;
}
