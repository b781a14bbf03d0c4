/*
 * Collects key names into cur_numb, mirrors them on the display and compares them with the code.
 * Click1 appends through addNumb and then calls check, which either completes the puzzle or goes
 * back to init for an empty entry.
 */
#include "game/puzzles/jisuanqiPassWord.h"

#include "game/puzzles/SolvedChime.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void jisuanqiPassWord::describe(ed::ClassBuilder<jisuanqiPassWord>& c) {
  c.field("Answerstr", &jisuanqiPassWord::Answerstr).handler("Click1", &jisuanqiPassWord::Click1);
}
ED_REGISTER(jisuanqiPassWord, "baseGuizi");

void jisuanqiPassWord::onEnable() { init(); }

void jisuanqiPassWord::start() {
  baseGuizi::start();
  ReSetBtn = node()->find("ReSetBtn");
  ed::Ref<jisuanqiPassWord> self(this);
  if (Node* clear = ReSetBtn.get())
    NewEventInterface::AddOnEvent(clear, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void jisuanqiPassWord::init() {
  cur_numb.clear();
  if (!showText)
    if (Node* display = node()->find("InputText")) showText = display->getComponent<ed::Text>();
  // Appending nothing still writes cur_numb to the display, which blanks it.
  addNumb("");
}

void jisuanqiPassWord::Click1(Node* go) {
  if (isOver || !go) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  addNumb(go->name());
  check();
}

void jisuanqiPassWord::Click(Node*) {
  if (!isOver) init();
}

void jisuanqiPassWord::addNumb(const std::string& numb) {
  cur_numb += numb;
  if (ed::Text* display = showText.get()) display->text = cur_numb;
}

void jisuanqiPassWord::check() {
  // With the code "258", the keys 2 and 5 return here; the third key brings the comparison. Key
  // names may be longer than one character, so the entry can also overshoot.
  if (cur_numb.size() < Answerstr.size()) return;
  if (cur_numb == Answerstr && GetCanOp()) {
    SolvedChime::play();
    onOpen();
    isOver = true;
    // Returning before init leaves the solved code on the display.
    return;
  }
  init();
}
