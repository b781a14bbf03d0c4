#include "app/web/BrowserGame.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectGeometry.h"

extern "C" void ed_web_link_page();

namespace ed::app {

BrowserGame* BrowserGame::instance_ = nullptr;

int BrowserGame::start(int argc, char** argv) {
  Settings settings = Settings::parse(argc, argv);
  if (!settings.error.empty()) {
    std::fprintf(stderr, "%s\n", settings.error.c_str());
    return 2;
  }
  ed_web_link_page();
  Resources::setRoot(settings.assetsDir);
  instance_ = new BrowserGame(std::move(settings));
  if (!instance_->program().open()) return 1;
  emscripten_set_main_loop_arg([](void* game) { static_cast<BrowserGame*>(game)->frame(); }, instance_, 0, false);
  return 0;
}

BrowserGame::BrowserGame(Settings settings) : program_(std::move(settings)) {}

void BrowserGame::frame() {
  double began = emscripten_get_now();
  if (!program_.frame()) {
    emscripten_cancel_main_loop();
    return;
  }
  double took = emscripten_get_now() - began;
  frameTimes_.frames++;
  frameTimes_.totalMs += took;
  frameTimes_.maxMs = std::max(frameTimes_.maxMs, took);
  if (++frames_ == 1) EM_ASM(Module.edPage.firstFrame());
  showKeyboardWhenWanted();
  EM_ASM(Module.edPage.saveChanges());
}

// Phones show their keyboard only for a focused text field: the page keeps a hidden one and
// focuses it while the game's input field is selected.
void BrowserGame::showKeyboardWhenWanted() {
  auto* events = program_.world().service<EventSystem>();
  bool want = events && events->textInputWanted();
  if (want == keyboardShown_) return;
  keyboardShown_ = want;
  if (want) EM_ASM(Module.edPage.showKeyboard());
  else EM_ASM(Module.edPage.hideKeyboard());
}

}  // namespace ed::app

namespace {

ed::EventSystem* events() {
  auto* game = ed::app::BrowserGame::instance();
  return game ? game->program().world().service<ed::EventSystem>() : nullptr;
}

// Answers handed to JavaScript stay valid until the next call.
const char* answer(std::string text) {
  static std::string last;
  last = std::move(text);
  return last.c_str();
}

}  // namespace

extern "C" {

// Text the player typed into the hidden field (UTF-8).
EMSCRIPTEN_KEEPALIVE void ed_web_text(const char* utf8) {
  if (auto* e = events()) e->textInput(utf8);
}

// An edit key from the hidden field: 0 backspace, 1 delete, 2 return, 3 escape.
EMSCRIPTEN_KEEPALIVE void ed_web_key(int key) {
  auto* e = events();
  if (!e || key < 0 || key > 3) return;
  static const ed::EditKey keys[] = {ed::EditKey::Backspace, ed::EditKey::Delete, ed::EditKey::Return, ed::EditKey::Escape};
  e->editKey(keys[key]);
}

EMSCRIPTEN_KEEPALIVE long ed_web_frames() {
  auto* game = ed::app::BrowserGame::instance();
  return game ? game->frames() : 0;
}

// The game's clock, in seconds: a walkthrough's "wait" waits for the game's time, not the wall's.
EMSCRIPTEN_KEEPALIVE double ed_web_time() {
  auto* game = ed::app::BrowserGame::instance();
  return game ? game->program().world().time().now() : 0;
}

// "frames total-ms max-ms" of the game's own work per frame since the last call; starts anew.
EMSCRIPTEN_KEEPALIVE const char* ed_web_take_frame_times() {
  auto* game = ed::app::BrowserGame::instance();
  if (!game) return answer("0 0 0");
  auto& t = game->frameTimes();
  std::string text = std::to_string(t.frames) + " " + std::to_string(t.totalMs) + " " + std::to_string(t.maxMs);
  t = {};
  return answer(text);
}

// Where a walkthrough's "tap PATH" or "tap-at X Y" lands on the canvas element, in CSS pixels:
// "x y", or "!" and the reason the node cannot be tapped. The test then touches that point.
EMSCRIPTEN_KEEPALIVE const char* ed_web_tap_point(const char* path, float x, float y) {
  auto* game = ed::app::BrowserGame::instance();
  auto* e = events();
  if (!game || !e) return answer("!the game is not running");
  ed::Vec2 canvas;
  if (path && *path) {
    ed::Node* node = game->program().world().find(path);
    if (!node) return answer(std::string("!no node ") + path);
    if (!node->activeInHierarchy()) return answer(std::string("!") + path + " is inactive");
    canvas = ed::RectGeometry::canvasCentre(*node);
    ed::Node* hit = e->raycast(canvas);
    if (!hit) return answer(std::string("!") + path + " has no raycast target at its centre");
    if (!hit->isChildOf(node)) return answer(std::string("!") + path + " is covered by " + hit->path());
  } else {
    canvas = ed::RectGeometry::topLeftToCanvas({x, y});
  }
  ed::Vec2 screen = e->canvasToScreen(canvas);
  return answer(std::to_string(screen.x) + " " + std::to_string(screen.y));
}

// Runs one walkthrough line in the page (expectations, select, set-pref): "" when it passed,
// else why not.
EMSCRIPTEN_KEEPALIVE const char* ed_web_script_line(const char* line) {
  auto* game = ed::app::BrowserGame::instance();
  if (!game) return answer("the game is not running");
  std::string why;
  return answer(game->script().execute(line, why) ? "" : why.empty() ? "failed" : why);
}

}  // extern "C"
