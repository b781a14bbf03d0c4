/*
 * Cuts marked-up label text into runs of one style. parse() gathers plain bytes in pending and
 * hands what stands between angle brackets to applyTag(), which pushes or pops a style or refuses
 * the tag. The style stack starts with the plain style and stays one entry longer than the list of
 * open tag names, so back() is always valid.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/core/HexColor.h"

namespace ed {
namespace {

// Each stack entry is a complete style, copied from the one below with one change, so closing a
// tag needs only a pop.
struct Style {
  bool bold = false, italic = false;
  std::optional<Color> color;
  int size = 0;
};

// Applies the tag TAG (without the angle brackets) to the style stack; false when it is not one
// of ours, so it is shown as text.
bool applyTag(const std::string& tag, std::vector<Style>& stack, std::vector<std::string>& open) {
  Style top = stack.back();
  auto push = [&](const std::string& name, Style s) {
    stack.push_back(s);
    open.push_back(name);
    return true;
  };
  // The comma sets the flag before push() takes its copy of top.
  if (tag == "b") return top.bold = true, push("b", top);
  if (tag == "i") return top.italic = true, push("i", top);
  if (tag.rfind("color=", 0) == 0) {
    std::string value = tag.substr(6);
    if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    auto c = RichText::colorByName(value);
    if (!c) return false;
    top.color = c;
    return push("color", top);
  }
  if (tag.rfind("size=", 0) == 0) {
    char* end = nullptr;
    long n = std::strtol(tag.c_str() + 5, &end, 10);
    // Refuses "size=", "size=12px", zero, negative numbers and anything above 400; such a tag is
    // shown as text.
    if (!end || *end || n <= 0 || n > 400) return false;
    top.size = int(n);
    return push("size", top);
  }
  if (tag.size() > 1 && tag[0] == '/') {
    std::string name = tag.substr(1);
    // Only the tag opened last can be closed. In "<b><i>x</b>" the "</b>" is shown as text and
    // both styles stay on.
    if (open.empty() || open.back() != name) return false;
    open.pop_back();
    stack.pop_back();
    return true;
  }
  return false;
}

}  // namespace

std::optional<Color> RichText::colorByName(const std::string& name) {
  if (!name.empty() && name[0] == '#') return colorFromHex(name);
  static const std::pair<const char*, Color> kNames[] = {
      {"red", {1, 0, 0, 1}},     {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}}};
  // The match is exact, so "Red" is not found and its tag stays text.
  for (auto& [n, c] : kNames)
    if (name == n) return c;
  return std::nullopt;
}

std::vector<TextRun> RichText::parse(const std::string& text, bool richText) {
  std::vector<TextRun> runs;
  std::vector<Style> stack{Style{}};
  std::vector<std::string> open;
  auto emit = [&](const std::string& piece) {
    if (piece.empty()) return;
    const Style& s = stack.back();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      bool same = last.bold == s.bold && last.italic == s.italic && last.size == s.size &&
                  last.color.has_value() == s.color.has_value() && (!s.color || *last.color == *s.color);
      // Joins neighbours of equal style: "a<b></b>c" gives the single run "ac".
      if (same) return void(last.text += piece);
    }
    runs.push_back({piece, s.bold, s.italic, s.color, s.size});
  };
  if (!richText) {
    emit(text);
    return runs;
  }
  std::string pending;
  for (size_t at = 0; at < text.size();) {
    size_t close = text[at] == '<' ? text.find('>', at) : std::string::npos;
    if (close != std::string::npos) {
      std::string tag = text.substr(at + 1, close - at - 1);
      // Flushed before applyTag() changes the stack, because the pending text belongs to the style
      // in force before the tag.
      emit(pending);
      pending.clear();
      if (applyTag(tag, stack, open)) {
        at = close + 1;
        continue;
      }
    }
    // A refused tag adds only its "<" here and scanning goes on right behind it, so in "a < b
    // <i>c" the "<i>" is still found.
    pending += text[at++];
  }
  emit(pending);
  return runs;
}

}  // namespace ed
