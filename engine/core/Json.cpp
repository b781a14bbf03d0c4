/*
 * Builds, queries, reads and writes JSON values. Queries on a value of the wrong type give an
 * empty result instead of failing, so callers can chain them without checking each step. Reading
 * is a recursive descent in JsonParser: value() picks a reader by the first character, and the
 * array and object readers call it again for their contents. The reader also accepts comments and
 * a comma before a closing bracket. writeValue walks the same tree in the other direction, and
 * dump starts it at level 0.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ed {

Json Json::boolean(bool b) {
  Json j;
  j.type_ = Type::Bool;
  j.bool_ = b;
  return j;
}
Json Json::number(double d) {
  Json j;
  j.type_ = Type::Number;
  j.number_ = d;
  return j;
}
Json Json::string(std::string s) {
  Json j;
  j.type_ = Type::String;
  j.string_ = std::move(s);
  return j;
}
Json Json::array() {
  Json j;
  j.type_ = Type::Array;
  return j;
}
Json Json::object() {
  Json j;
  j.type_ = Type::Object;
  return j;
}

const char* Json::typeName() const {
  switch (type_) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "?";
}

// Returns a reference, so the fallback has to be a static that outlives the call.
const std::string& Json::asString() const {
  static const std::string empty;
  return isString() ? string_ : empty;
}

const std::vector<Json>& Json::items() const {
  static const std::vector<Json> none;
  return isArray() ? items_ : none;
}
// Counts elements or members; a string has size 0 here, whatever its length.
size_t Json::size() const { return isArray() ? items_.size() : isObject() ? members_.size() : 0; }
void Json::push(Json v) {
  if (isArray()) items_.push_back(std::move(v));
}

const std::vector<Json::Member>& Json::members() const {
  static const std::vector<Member> none;
  return isObject() ? members_ : none;
}
// Linear search that returns the first match. The pointer leads into members_, so adding a member
// with set may invalidate it.
const Json* Json::get(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (auto& [k, v] : members_)
    if (k == key) return &v;
  return nullptr;
}
// An existing key keeps its position and gets the new value; a new key goes to the end, so members
// are written in insertion order.
void Json::set(std::string key, Json v) {
  if (!isObject()) return;
  for (auto& [k, old] : members_)
    if (k == key) {
      old = std::move(v);
      return;
    }
  members_.emplace_back(std::move(key), std::move(v));
}

// ---------------------------------------------------------------- parser

class JsonParser {
 public:
  // The text is only viewed and must stay alive during run. A parser serves for one run, since
  // nothing resets its position, line or error.
  explicit JsonParser(std::string_view t) : text_(t) {}

  // Null comes back on failure, but also for the valid document "null"; only ERROR tells them
  // apart. It is cleared on success, so a message from an earlier call does not linger.
  Json run(std::string* error) {
    Json root;
    bool ok = value(root, 0);
    if (ok) {
      skip();
      if (pos_ != text_.size()) ok = fail("unexpected text after the document");
    }
    if (!ok) {
      if (error) *error = "line " + std::to_string(errorLine_) + ": " + error_;
      return Json();
    }
    if (error) error->clear();
    return root;
  }

 private:
  static constexpr int kMaxDepth = 200;  // deep enough for any template, shallow enough for the stack

  // Keeps the first failure, with the line where it occurred, because that is the closest to the
  // cause. Returns false so that callers can fail and return in one statement.
  bool fail(const char* why) {
    if (error_.empty()) {
      error_ = why;
      errorLine_ = line_;
    }
    return false;
  }

  // Moves past blanks and comments and counts lines for error messages. A "//" comment stops
  // before its line break, so the next pass counts it. A block comment that is not closed takes
  // the rest of the text.
  void skip() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
        pos_ += 2;
        while (pos_ + 1 < text_.size() && !(text_[pos_] == '*' && text_[pos_ + 1] == '/')) {
          if (text_[pos_] == '\n') ++line_;
          ++pos_;
        }
        pos_ = std::min(text_.size(), pos_ + 2);
      } else {
        break;
      }
    }
  }

  // Compares only the word's own length; letters that follow, as in "truex", are refused by
  // whoever reads on.
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail("unknown literal");
    pos_ += word.size();
    return true;
  }

  // OUT has to be a fresh value: null and false rely on its defaults, and strings, items and
  // members are appended to what it holds.
  bool value(Json& out, int depth) {
    // The root is at depth 0 and each array or object adds one, so a value at depth 201 is refused
    // before the recursion can exhaust the stack.
    if (depth > kMaxDepth) return fail("nested too deeply");
    skip();
    if (pos_ >= text_.size()) return fail("unexpected end of text");
    // Taken after skip(), so it is the line where the value itself starts.
    out.line_ = line_;
    char c = text_[pos_];
    switch (c) {
      case '{': return object(out, depth);
      case '[': return array(out, depth);
      case '"':
        out.type_ = Json::Type::String;
        return string(out.string_);
      case 't':
        out.type_ = Json::Type::Bool;
        out.bool_ = true;
        return literal("true");
      case 'f':
        out.type_ = Json::Type::Bool;
        return literal("false");
      case 'n': return literal("null");
      default: return number(out);
    }
  }

  // Gathers the longest run of number characters and lets parseDouble judge it as a whole: "1-2"
  // is gathered and then refused. The run cannot contain other letters, so strtod never meets hex
  // or "inf". The finite check catches 1e999, for which strtod returns infinity.
  bool number(Json& out) {
    size_t start = pos_;
    while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-' ||
                                   text_[pos_] == '+' || text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
      ++pos_;
    if (start == pos_) return fail("unexpected character");
    double d = 0;
    if (!parseDouble(text_.substr(start, pos_ - start), d) || !std::isfinite(d)) return fail("malformed number");
    out.type_ = Json::Type::Number;
    out.number_ = d;
    return true;
  }

  // The whole of TEXT as a number. The browser build's C++ library has no from_chars for
  // doubles; its strtod (always the "C" locale there) reads the same numbers, bar a leading '+'.
  static bool parseDouble(std::string_view text, double& d) {
#ifdef __EMSCRIPTEN__
    // strtod needs a terminating zero, which a view into the larger text does not have.
    std::string copy(text);
    char* end = nullptr;
    d = std::strtod(copy.c_str(), &end);
    return !copy.empty() && copy[0] != '+' && end == copy.c_str() + copy.size();
#else
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    return ec == std::errc() && p == text.data() + text.size();
#endif
  }

  // Puts the high bits in the lead byte and six bits in each byte after it. For U+20AC that gives
  // 0xE2, 0x82, 0xAC.
  static void appendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
      s += char(cp);
    } else if (cp < 0x800) {
      s += char(0xC0 | (cp >> 6));
      s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += char(0xE0 | (cp >> 12));
      s += char(0x80 | ((cp >> 6) & 0x3F));
      s += char(0x80 | (cp & 0x3F));
    } else {
      s += char(0xF0 | (cp >> 18));
      s += char(0x80 | ((cp >> 12) & 0x3F));
      s += char(0x80 | ((cp >> 6) & 0x3F));
      s += char(0x80 | (cp & 0x3F));
    }
  }

  bool hex4(uint32_t& cp) {
    if (pos_ + 4 > text_.size()) return fail("short \\u escape");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[pos_++];
      cp <<= 4;
      if (h >= '0' && h <= '9') cp |= uint32_t(h - '0');
      else if (h >= 'a' && h <= 'f') cp |= uint32_t(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') cp |= uint32_t(h - 'A' + 10);
      else return fail("bad \\u escape");
    }
    return true;
  }

  // Expects pos_ on the opening quote and appends the decoded text to OUT. Bytes outside escapes
  // pass unchanged, so UTF-8 text stays as it is. As a raw line break is refused, line_ needs no
  // counting here.
  bool string(std::string& out) {
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (c == '\n') return fail("line break inside a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t cp;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            uint32_t lo;
            if (!hex4(lo)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default: return fail("unknown escape");
      }
    }
    return fail("unterminated string");
  }

  bool array(Json& out, int depth) {
    out.type_ = Json::Type::Array;
    ++pos_;
    for (;;) {
      skip();
      // Tested at the top of each round, so it ends an empty array as well as one with a comma
      // after its last item: "[1,]" has one item.
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      Json item;
      if (!value(item, depth + 1)) return false;
      out.items_.push_back(std::move(item));
      skip();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      } else {
        return fail("expected , or ] in array");
      }
    }
  }

  bool object(Json& out, int depth) {
    out.type_ = Json::Type::Object;
    ++pos_;
    for (;;) {
      skip();
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      if (pos_ >= text_.size() || text_[pos_] != '"') return fail("expected a member name");
      std::string key;
      if (!string(key)) return false;
      skip();
      if (pos_ >= text_.size() || text_[pos_] != ':') return fail("expected : after member name");
      ++pos_;
      Json v;
      if (!value(v, depth + 1)) return false;
      // Repeated names are not merged: each stays in members(), and get returns the first.
      out.members_.emplace_back(std::move(key), std::move(v));
      skip();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
      } else if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      } else {
        return fail("expected , or } in object");
      }
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  // Empty until the first failure; fail() tests this to decide whether to record.
  std::string error_;
  int errorLine_ = 0;
};

Json Json::parse(std::string_view text, std::string* error) { return JsonParser(text).run(error); }

// ---------------------------------------------------------------- writer

namespace {

void writeString(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fall under the
  // control-character test.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

// A negative INDENT writes everything on one line; 0 still breaks lines but adds no spaces. LEVEL
// is the nesting depth of J.
void writeValue(std::string& out, const Json& j, int indent, int level) {
  auto newline = [&](int l) {
    if (indent < 0) return;
    out += '\n';
    out.append(size_t(indent * l), ' ');
  };
  switch (j.type()) {
    case Json::Type::Null: out += "null"; break;
    case Json::Type::Bool: out += j.asBool() ? "true" : "false"; break;
    case Json::Type::Number: {
      double d = j.asNumber();
      char buf[32];
      // Whole numbers below 1e15 are written without point or exponent, so 3.0 becomes "3". Others
      // get nine significant digits, enough to restore any float exactly, while a double with more
      // digits is rounded.
      if (d == std::floor(d) && std::fabs(d) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", d);
      else std::snprintf(buf, sizeof buf, "%.9g", d);
      out += buf;
      break;
    }
    case Json::Type::String: writeString(out, j.asString()); break;
    case Json::Type::Array: {
      out += '[';
      bool first = true;
      for (auto& v : j.items()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        writeValue(out, v, indent, level + 1);
      }
      // Skipped when empty, so that an empty array stays "[]" even in indented output.
      if (!j.items().empty()) newline(level);
      out += ']';
      break;
    }
    case Json::Type::Object: {
      out += '{';
      bool first = true;
      for (auto& [k, v] : j.members()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        writeString(out, k);
        out += indent < 0 ? ":" : ": ";
        writeValue(out, v, indent, level + 1);
      }
      if (!j.members().empty()) newline(level);
      out += '}';
      break;
    }
  }
}

}  // namespace

std::string Json::dump(int indent) const {
  std::string out;
  writeValue(out, *this, indent, 0);
  return out;
}

}  // namespace ed
