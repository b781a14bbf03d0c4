#pragma once
// A wall-clock moment in the player's time zone, as the daily rules of the game count days.
namespace ed {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 … 12
  int day = 1;    // 1 … 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalDateTime&) const = default;
};

}  // namespace ed
