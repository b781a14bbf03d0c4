/*
 * Parses JSON with comments, trailing commas and escapes, checking values, line numbers and that
 * dumped text parses back to the same dump. Malformed text must give a null value and a message
 * that starts with its line.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"

TEST(JsonTest, ReadsCommentsTrailingCommasEscapesAndLines) {
  std::string error;
  ed::Json j = ed::Json::parse("{\n // c\n \"a\": [1, 2.5, true, null,],\n /* b */ \"s\": \"\\u95e8\\n\\\"\",\n}", &error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(j.get("a")->size(), 4u);
  EXPECT_EQ(j.get("a")->line(), 3);
  EXPECT_EQ(j.get("s")->asString(), "门\n\"");
  EXPECT_EQ(ed::Json::parse(j.dump(), &error).dump(), j.dump());
}

TEST(JsonTest, ReportsTheLineOfMalformedInput) {
  const char* cases[] = {"{\"a\": }", "[1 2]", "{\"a\": \"open", "{\"a\": 1e999}", "\"\\x\"", "{} extra"};
  for (const char* text : cases) {
    std::string error;
    ed::Json j = ed::Json::parse(text, &error);
    EXPECT_TRUE(j.isNull()) << text;
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << text << " → " << error;
  }
  // Only the message matters here: nesting this deep has to end in an error, not in exhausted
  // stack.
  std::string deep(100000, '[');
  std::string error;
  ed::Json::parse(deep, &error);
  EXPECT_NE(error.find("deeply"), std::string::npos);
}
