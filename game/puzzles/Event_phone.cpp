/*
 * Fills a phone message and handles its return button. start() looks up the nodes, attaches the
 * tap and writes the text from message() once; Click then leaves through the PanelManager.
 */
#include "game/puzzles/Event_phone.h"

#include "engine/log/Log.h"
#include "game/content/CountryKey.h"
#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

using ed::Node;

void Event_phone::describe(ed::ClassBuilder<Event_phone>&) {}
ED_REGISTER(Event_phone, "");

// Chinese and Japanese have their own text, and any other language falls through to English.
std::string Event_phone::message() {
  ed::SystemLanguage language = CountryKey::systemLanguage();
  if (CountryKey::isChinese(language)) return "我需要电脑里的一个文件，通过电子邮件发给我，作为回报，我会告诉你开门密码";
  if (language == ed::SystemLanguage::Japanese)
    return "私はパソコンの中の1つのファイル、電子メール送ってくれて、見返りとして、私はあなたに教えてドアのパスワード";
  return "I need a file on the computer and send it to me via email. In return, I'll tell you the password";
}

void Event_phone::start() {
  return_btn = node()->find("return");
  // The node or its text component may be missing; te then stays empty and no text is written.
  if (Node* info = node()->find("info")) te = info->getComponent<ed::Text>();
  ed::Ref<Event_phone> self(this);
  if (Node* back = return_btn.get())
    NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
  if (ed::Text* text = te.get()) text->text = message();
}

void Event_phone::Click(Node* tr) {
  if (!tr) return;
  ed::Log::info(tr->name());
  // Nodes other than the return button are logged but close nothing.
  if (tr != return_btn.get()) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  PanelManager::GetInstance()->lastPanel(true);
}
