#pragma once
// The game in a web page. The browser calls each frame (requestAnimationFrame) instead of the
// program looping; after every frame the page copies the saved files that changed to
// IndexedDB and shows or hides the on-screen keyboard the game asks for. The page also drives
// the game from outside through the functions this file exports to JavaScript (typed text and
// edit keys from the hidden input field, and the walkthrough test's look-ups).
//
// Ownership: the one instance lives as long as the page.
#include <memory>
#include <string>

#include "app/Program.h"
#include "app/ScriptDriver.h"

namespace ed::app {

class BrowserGame {
 public:
  // Starts the game on the page's arguments and hands the loop to the browser; returns at once.
  static int start(int argc, char** argv);
  static BrowserGame* instance() { return instance_; }

  explicit BrowserGame(Settings settings);
  void frame();
  Program& program() { return program_; }
  ScriptDriver& script() { return script_; }
  long frames() const { return frames_; }
  // Time the game's own work took per frame (update and draw), since the last reset.
  struct FrameTimes {
    long frames = 0;
    double totalMs = 0, maxMs = 0;
  };
  FrameTimes& frameTimes() { return frameTimes_; }

 private:
  void showKeyboardWhenWanted();

  static BrowserGame* instance_;
  Program program_;
  ScriptDriver script_{program_};
  long frames_ = 0;
  FrameTimes frameTimes_;
  bool keyboardShown_ = false;
};

}  // namespace ed::app
