#pragma once
// Where a player stands in a tap sequence such as "3,1,4". A wrong digit starts the sequence
// again, counting that digit as a first tap when it is the sequence's first digit, the way a
// keypad lock forgives a slip.
#include <string>
#include <string_view>
#include <vector>

class TapSequence {
 public:
  enum class Result { Wrong, Advanced, Completed };

  // The digits of ANSWERSTR split at ","; parts that are not numbers never match.
  void setAnswer(std::string_view answerStr);
  bool empty() const { return st_.empty(); }
  const std::vector<std::string>& parts() const { return st_; }
  int index() const { return index_; }

  // The next tapped DIGIT. Completed leaves the position on the last digit, so tapping it again
  // completes again (for a completion that could not yet go through).
  Result tap(int digit);

 private:
  bool expects(int digit) const;

  std::vector<std::string> st_;
  int index_ = 0;
};
