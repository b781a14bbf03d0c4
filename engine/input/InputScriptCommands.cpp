/*
 * Registers the script commands that replay pointer, text and key input into the world's
 * EventSystem. The pointer commands share one wrapper that finds the event system, parses the
 * point and converts it to canvas space before it calls the method for the primary pointer. A
 * command that fails returns false with the reason in WHY and sends no input.
 */
#include "engine/input/InputScriptCommands.h"

#include <cstdlib>
#include <vector>

#include "engine/core/ScriptCommands.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"

namespace ed {
namespace {

// Read in both directions, by keyName and keyByName, so a key added here works in both; the error
// text of the key command lists the names separately.
constexpr std::pair<EditKey, const char*> kKeys[] = {{EditKey::Backspace, "Backspace"}, {EditKey::Delete, "Delete"},
                                                     {EditKey::Return, "Return"},       {EditKey::Escape, "Escape"},
                                                     {EditKey::Left, "Left"},           {EditKey::Right, "Right"},
                                                     {EditKey::Home, "Home"},           {EditKey::End, "End"}};

EventSystem* eventsOf(World& world, std::string& why) {
  auto* events = world.service<EventSystem>();
  if (!events) why = "no input system";
  return events;
}

bool parsePoint(const EventSystem& events, const std::vector<std::string>& args, Vec2& out, std::string& why) {
  if (args.size() != 2) return why = "needs X Y", false;
  char* endX = nullptr;
  char* endY = nullptr;
  float x = std::strtof(args[0].c_str(), &endX), y = std::strtof(args[1].c_str(), &endY);
  // strtof stops at the first character it cannot use, so "12px" leaves the end pointer on the p
  // and is refused.
  if (*endX || *endY) return why = "X Y must be numbers", false;
  out = events.targets().fromTopLeft({x, y});
  return true;
}

template <class Fn>
ScriptCommands::Fn pointerCommand(Fn fn) {
  return [fn](World& world, const std::vector<std::string>& args, std::string& why) {
    Vec2 p;
    EventSystem* events = eventsOf(world, why);
    if (!events || !parsePoint(*events, args, p, why)) return false;
    fn(*events, p);
    return true;
  };
}

const bool registered = [] {
  ScriptCommands::add("pointer-down", pointerCommand([](EventSystem& e, Vec2 p) { e.pointerDown(0, p); }));
  ScriptCommands::add("pointer-move", pointerCommand([](EventSystem& e, Vec2 p) { e.pointerMove(0, p); }));
  ScriptCommands::add("pointer-up", pointerCommand([](EventSystem& e, Vec2 p) {
    e.pointerUp(0, p);
    // The press is already over here, so the cancel only forgets the pointer and sends the hover
    // exits.
    e.pointerCancel(0);
  }));
  ScriptCommands::add("type", [](World& world, const std::vector<std::string>& args, std::string& why) {
    EventSystem* events = eventsOf(world, why);
    if (!events) return false;
    std::string text;
    // Rejoins the arguments with single spaces: hello and world become "hello world".
    for (size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
    events->textInput(text);
    return true;
  });
  ScriptCommands::add("key", [](World& world, const std::vector<std::string>& args, std::string& why) {
    EventSystem* events = eventsOf(world, why);
    if (!events) return false;
    auto key = args.size() == 1 ? InputScriptCommands::keyByName(args[0]) : std::nullopt;
    if (!key) return why = "key needs one of Return, Backspace, Delete, Escape, Left, Right, Home, End", false;
    events->editKey(*key);
    return true;
  });
  return true;
}();

}  // namespace

const char* InputScriptCommands::keyName(EditKey key) {
  for (auto& [k, name] : kKeys)
    if (k == key) return name;
  return "Return";
}

std::optional<EditKey> InputScriptCommands::keyByName(const std::string& name) {
  // The match is exact, case included, so "return" names no key.
  for (auto& [k, n] : kKeys)
    if (name == n) return k;
  return std::nullopt;
}

}  // namespace ed
