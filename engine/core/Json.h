#pragma once
// A small JSON document type for templates and settings: comments (// and /* */) and trailing
// commas are allowed because people write these files by hand, and every value remembers its
// line so the linter can point at it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ed {

class Json {
 public:
  enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  static Json boolean(bool b);
  static Json number(double d);
  static Json string(std::string s);
  static Json array();
  static Json object();

  // Parses TEXT; on failure returns Null and sets *error to "line N: reason".
  static Json parse(std::string_view text, std::string* error);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }
  int line() const { return line_; }
  const char* typeName() const;

  bool asBool(bool fallback = false) const { return isBool() ? bool_ : fallback; }
  double asNumber(double fallback = 0) const { return isNumber() ? number_ : fallback; }
  const std::string& asString() const;  // empty for non-strings

  // Arrays
  const std::vector<Json>& items() const;
  size_t size() const;
  void push(Json v);
  // Objects (members keep their written order)
  const std::vector<Member>& members() const;
  const Json* get(std::string_view key) const;
  void set(std::string key, Json v);

  std::string dump(int indent = -1) const;

 private:
  friend class JsonParser;
  Type type_ = Type::Null;
  bool bool_ = false;
  int line_ = 0;
  double number_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace ed
