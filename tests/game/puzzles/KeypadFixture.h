#pragma once
// A keypad fixture shared by the tap-sequence and calculator tests.
#include <string>

// Keys "keys/0" … "keys/9" and one oddly named "keys/x", each relaying to the puzzle.
inline std::string keypad(const std::string& type, const std::string& fields, const std::string& extra = "") {
  std::string keys;
  for (std::string name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "x"}) {
    int i = name == "x" ? 10 : std::stoi(name);
    keys += std::string(keys.empty() ? "" : ",") + R"({ "name": ")" + name + R"(", "rect": { "pos": [)" +
            std::to_string((i % 4) * 110 - 165) + ", " + std::to_string(110 - (i / 4) * 110) +
            R"(] }, "components": [ { "type": "Image" }, { "type": "btnClick" } ] })";
  }
  return R"({ "name": "pad", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image" }, { "type": ")" + type +
         R"(")" + fields + R"( } ], "children": [ { "name": "keys", "children": [)" + keys + "] }" + extra + "] }";
}

