/*
 * Types a text through a chain of timers: each callback shows one more letter and sets the timer
 * for the next, and a last step calls done. The callbacks share one Typing, which lives as long as
 * one of them holds it.
 */
#include "game/content/PacedTyping.h"

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Timer.h"
#include "game/services/timerManager.h"

namespace {

struct Typing {
  ed::Ref<ed::Component> owner;
  ed::Ref<ed::Text> label;
  std::string from, to;
  double begin;
  float seconds;
  int letters;
  std::function<void()> done;

  // A tween rounds its progress to whole letters, so letter K shows half a letter's time early;
  // after the last one the typing ends when its time is up.
  double dueOf(int k) const { return begin + seconds * (k > letters ? 1.0 : (k - 0.5) / letters); }
};

void typeLetter(const std::shared_ptr<Typing>& typing, int k) {
  ed::Component* owner = typing->owner.get();
  if (!owner || !typing->label) return;
  // Due times count from the start, so one late timer doesn't push back the rest. With 4 letters
  // over 2 seconds, letter 1 is due at 0.25, letter 4 at 1.75 and the closing step, k = 5, at 2.0.
  double due = typing->dueOf(k);
  owner->world().wakeAt(due);
  float delay = float(std::max(0.0, due - Timer::now()));
  timerManager::GetInstance()->addTimer(owner, delay, [typing, k](int, const std::any&) {
    ed::Text* label = typing->label.get();
    if (!label) return;
    // With no letters to type, k = 1 already lands here, so the division by letters below is never
    // reached with 0.
    if (k > typing->letters) {
      if (typing->done) typing->done();
      return;
    }
    label->text = ed::UiTweens::typedAt(typing->from, typing->to, float(k) / float(typing->letters), true);
    typeLetter(typing, k + 1);
  });
}

}  // namespace

void PacedTyping::start(ed::Component* owner, ed::Text* label, const std::string& to, float seconds,
                        std::function<void()> done) {
  if (!owner || !label) return;
  auto typing = std::make_shared<Typing>(Typing{owner, label, label->text, to, Timer::now(), seconds,
                                                ed::UiTweens::typedLetters(label->text, to, true), std::move(done)});
  typeLetter(typing, 1);
}
