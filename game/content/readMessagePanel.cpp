/*
 * Plays a conversation line by line. showTalk() stores the callback, fetches the lines and fades
 * in the speech box; showTalkText() then slides the portraits, types the line at taskIndex and
 * shows the next button once typing ends. Click() raises taskIndex and repeats this until the
 * lines run out, or stops early on the pass button. closing() then fades the box out, and close()
 * runs the callback and destroys the node. The steps are chained through tween completions, so a
 * step that cannot start its tween has to call the following one itself.
 */
#include "game/content/readMessagePanel.h"

#include <charconv>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/PacedTyping.h"
#include "game/content/otherInfo.h"
#include "game/content/talkInfos.h"
#include "game/services/EventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

namespace {

// A line is "code|text"; a second bar ends the typed text.
struct Line {
  // 0 brings in the avatar, 3 is narration with both portraits out, and any other value picks the
  // picture shown on the other side.
  int code = 3;
  std::string text;
};

// Skips UTF-8 continuation bytes (10xxxxxx), so "é你" counts as 2 characters although it has 5
// bytes. The typing time depends on this; counting bytes would make Chinese lines type about three
// times slower.
size_t characterCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// For "2|Hello|x" the bars are at 1 and 7, so the code is 2 and the text is the 7 - 1 - 1 = 5
// characters "Hello". Without a second bar the text runs to the end of the line.
Line splitLine(const std::string& line) {
  size_t bar = line.find('|');
  if (bar == std::string::npos) {
    ed::Log::warning("dialogue line without a speaker code, shown as narration: " + line);
    return {3, line};
  }
  Line out;
  std::string_view code(line.data(), bar);
  auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), out.code);
  // Comparing the end pointer catches codes that are numeric in part: "2a" parses as 2 but stops
  // at the "a". The text after the bar is still used.
  if (ec != std::errc() || end != code.data() + code.size()) {
    ed::Log::warning("dialogue line with an unreadable speaker code, shown as narration: " + line);
    out.code = 3;
  }
  size_t next = line.find('|', bar + 1);
  out.text = line.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
  return out;
}

}  // namespace

void readMessagePanel::describe(ed::ClassBuilder<readMessagePanel>& c) {
  c.field("speed", &readMessagePanel::speed).handler("Click", &readMessagePanel::Click);
}
ED_REGISTER(readMessagePanel, "");
ED_RESET_HOOK([] { readMessagePanel::instance = nullptr; });

void readMessagePanel::awake() { init(); }

ed::Text* readMessagePanel::textOf(ed::Node* parent, const char* path) {
  ed::Node* n = parent ? parent->find(path) : nullptr;
  return n ? n->getComponent<ed::Text>() : nullptr;
}

// Called from both awake() and showTalk(), so the nodes are found whichever runs first. The isinit
// flag makes the later call return at once, which keeps the click handlers from being attached
// twice.
void readMessagePanel::init() {
  if (isinit) return;
  isinit = true;
  instance = this;
  ed::Node* self = node();
  return_btn = self->find("return");
  avatar = self->find("avatar");
  other = self->find("other");
  talk = self->find("info");
  pbjRoot = self->find("pbj");
  nextBtn = self->find("next");
  passBtn = self->find("pass");
  if (talk) talkImage = talk->getComponent<ed::Image>();
  talkText = textOf(self, "info/Text");
  nextText = textOf(self, "next/Text");
  passText = textOf(self, "pass/Text");
  if (pbjRoot) pbaiText = pbjRoot->getComponent<ed::Text>();
  if (ed::Text* narrator = pbaiText.get()) narrator->text = otherInfo::getInfo(7);
  for (ed::Node* button : {return_btn.get(), nextBtn.get(), passBtn.get()})
    if (button) EventInterface::AddOnEvent(button, self, "Click", "onClick");
}

void readMessagePanel::showTalk(int talkID, talkOverCallback CB) {
  // Stored before the lines are fetched, because close() may run inside this very call, when there
  // are no lines or no speech box, and it needs the callback by then.
  callB = std::move(CB);
  init();
  std::optional<talkInfos::Lines> lines = talkInfos::getTalkList(talkID);
  // Nothing to say in this language (the table logged why): end at once, so whoever waits for
  // the conversation goes on.
  if (!lines || lines->empty()) {
    close();
    return;
  }
  talkList = std::move(*lines);
  showTextNext1();
  showAvatar();
}

// ">>>" is typed into the "next" label and typed away again, for as long as the panel lives,
// letter by letter on timers: a tween would keep a window resting under the conversation
// stepping and drawing at full rate for the six letters a second.
void readMessagePanel::showTextNext1() {
  PacedTyping::start(this, nextText.get(), ">>>", 0.5f, [this] { showTextNext(); });
}

void readMessagePanel::showTextNext() {
  PacedTyping::start(this, nextText.get(), "", 0.5f, [this] { showTextNext1(); });
}

void readMessagePanel::showAvatar() {
  ed::Node* box = talk.get();
  ed::Image* image = talkImage.get();
  if (!box || !image) {
    ed::Log::warning("talkPanel: no speech box \"info\" with an image");
    close();
    return;
  }
  box->setActive(true);
  ed::UiTweens::color(image, {1, 1, 1, 1}, 0.5f).setEase(ed::Ease::Linear).setOwner(this).onComplete([this] {
    showTalkText();
  });
}

void readMessagePanel::showTalkText() {
  if (taskIndex < 0 || size_t(taskIndex) >= talkList.size()) return;
  Line line = splitLine(talkList[size_t(taskIndex)]);
  ed::TweenManager& tweens = world().tweens();
  if (line.code == 0) {
    if (ed::Node* n = pbjRoot.get()) n->setActive(false);
    // The two flags remember which portrait is in view, so consecutive lines from one side do not
    // start the slide again.
    if (!isAvatarTalk && avatar) tweens.moveX(avatar.get(), kInX, 0.5f);
    if (isOtherTalk && other) tweens.moveX(other.get(), kOutRightX, 0.5f);
    isAvatarTalk = true;
    isOtherTalk = false;
  } else if (line.code == 3) {
    if (avatar) tweens.moveX(avatar.get(), kOutLeftX, 0.5f);
    if (other) tweens.moveX(other.get(), kOutRightX, 0.5f);
    isAvatarTalk = false;
    isOtherTalk = false;
  } else {
    if (ed::Node* n = pbjRoot.get()) n->setActive(false);
    // The picture is set for each line of this branch, even when the portrait is already in view:
    // code 1 followed by code 2 swaps the picture in place, without a slide.
    changeImage(other.get(), std::to_string(line.code));
    if (!isOtherTalk && other) tweens.moveX(other.get(), kOtherInX, 0.5f);
    if (isAvatarTalk && avatar) tweens.moveX(avatar.get(), kOutLeftX, 0.5f);
    isAvatarTalk = false;
    isOtherTalk = true;
  }
  ed::Text* label = talkText.get();
  if (!label) {
    // With no label there is no typing to wait for; the button has to appear here or the
    // conversation could not go on.
    showNextButton();
    return;
  }
  label->text.clear();
  // speed is the time per character: at 0.05, a line of 20 characters takes 1 second.
  ed::UiTweens::type(label, line.text, speed * float(characterCount(line.text)), true)
      .setOwner(this)
      .onComplete([this] { showNextButton(); });
}

// The index goes through a number, so "02" and "2" both lead to "avatar/avatar_2". If that picture
// does not exist, the present one stays.
void readMessagePanel::changeImage(ed::Node* tr, const std::string& index) {
  int code = 0;
  std::from_chars(index.data(), index.data() + index.size(), code);
  std::string picture = "avatar/avatar_" + std::to_string(code);
  ed::Image* image = tr ? tr->getComponent<ed::Image>() : nullptr;
  if (!ed::Resources::exists(picture, ed::ResourceKind::Picture)) {
    ed::Log::warning("没有找到资源");
    return;
  }
  if (image) image->setSprite(picture);
}

void readMessagePanel::showNextButton() {
  if (ed::Node* n = nextBtn.get()) n->setActive(true);
}

void readMessagePanel::Click(ed::Node* go) {
  if (!go) return;
  if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (go == return_btn.get()) {
    PanelManager::GetInstance()->lastPanel(false);
    return;
  }
  if (go == nextBtn.get()) {
    // Hidden while the next line is typed; showNextButton() brings it back when the typing
    // completes.
    go->setActive(false);
    ++taskIndex;
    if (ed::Text* label = talkText.get()) label->text.clear();
    // With 3 lines the indexes 0 to 2 are shown, and the third click makes taskIndex 3, which ends
    // the conversation.
    if (size_t(taskIndex) != talkList.size()) {
      showTalkText();
      return;
    }
    closing();
    return;
  }
  // Skips the remaining lines but leaves by the same route, so the callback still runs.
  if (go == passBtn.get()) {
    go->setActive(false);
    closing();
  }
}

void readMessagePanel::closing() {
  ed::TweenManager& tweens = world().tweens();
  if (avatar) tweens.moveX(avatar.get(), kOutLeftX, 0.5f);
  if (other) tweens.moveX(other.get(), kOutRightX, 0.5f);
  ed::Image* image = talkImage.get();
  // With no image to fade there would be no completion to wait for, so the panel closes at once.
  if (!image) {
    close();
    return;
  }
  ed::UiTweens::color(image, {1, 1, 1, 0}, 0.3f).setEase(ed::Ease::Linear).setOwner(this).onComplete([this] {
    close();
  });
}

// The callback is handed over before it runs, so a panel closed twice (by its own fade and by
// the game manager opening the next conversation in the same frame) never runs it twice.
void readMessagePanel::close() {
  talkOverCallback callback = std::move(callB);
  // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly.
  callB = nullptr;
  if (callback) callback();
  // Comes after the callback, so the node has not yet been destroyed here while the callback runs.
  world().destroy(node());
}
