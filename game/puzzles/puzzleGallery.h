#pragma once
// The puzzle gallery's room: every frame in "buttons" opens the close-up or overlay of the same
// name in "closeups"; a close-up's "return" closes it. It counts the puzzles' completion reports
// on its "count" label and in the log, so a test can tell that each reported exactly once. The
// gallery plays as a level of its own (9), so its saved flags never touch a real level's.
#include <set>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class puzzleGallery : public ed::Component {
  ED_COMPONENT(puzzleGallery)

 public:
  static void describe(ed::ClassBuilder<puzzleGallery>& c);

  int level = 9;  // template: the level number the gallery's progress keys carry

  void awake() override;
  void start() override;

 private:
  void open(ed::Node* button);
  void close(ed::Node* back);
  void reported(const std::string& puzzle);
  void showCount();

  int puzzles_ = 0;
  std::set<std::string> solved_;
};
