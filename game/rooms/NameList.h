#pragma once
// The comma lists room templates and saved progress hold ("3,12", "L1_key,L1_fuse").
#include <string>
#include <string_view>
#include <vector>

class NameList {
 public:
  // Every non-empty piece of LIST between commas, in order.
  static std::vector<std::string> split(std::string_view list) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= list.size()) {
      size_t comma = list.find(',', from);
      if (comma == std::string_view::npos) comma = list.size();
      if (comma > from) out.emplace_back(list.substr(from, comma - from));
      from = comma + 1;
    }
    return out;
  }
};
