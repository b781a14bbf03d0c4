/*
 * Puts the selected item's picture on "image" when it starts, choosing the file by the device's
 * language, and leaves the view on a tap on "return". start must find both nodes first, since
 * showLetter draws on "image" and Click compares the tapped node with the stored button.
 */
#include "game/puzzles/zhi1OBJCC.h"

#include "engine/core/World.h"
#include "game/content/CountryKey.h"
#include "game/core/GameManager.h"
#include "game/puzzles/ItemPicture.h"
#include "game/puzzles/SelectedItem.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void zhi1OBJCC::describe(ed::ClassBuilder<zhi1OBJCC>&) {}
ED_REGISTER(zhi1OBJCC, "");

const char* zhi1OBJCC::languageSuffix() {
  ed::SystemLanguage language = CountryKey::systemLanguage();
  if (CountryKey::isChinese(language)) return "_c";
  if (language == ed::SystemLanguage::Japanese) return "_r";
  return "_u";
}

void zhi1OBJCC::start() {
  btn_return = node()->find("return");
  image = node()->find("image");
  showLetter();
  ed::Ref<zhi1OBJCC> self(this);
  if (Node* back = btn_return.get())
    NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void zhi1OBJCC::showLetter() {
  std::string item = SelectedItem::name();
  // Any other selection leaves "image" as the template has it.
  if (item.empty() || item.find("L2_lianaiglzhi") == std::string::npos) return;
  // For "L2_lianaiglzhi" on a Japanese device the path becomes "rj/L2_lianaiglzhi_r"; the bare
  // name goes along as the third argument.
  ItemPicture::show(image.get(), "rj/" + item + languageSuffix(), item);
}

void zhi1OBJCC::Click(Node* tr) {
  if (!tr || tr != btn_return.get()) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (GameManager::cur_level == GameManager::kHomeMarker) return world().destroy(node());
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(false);
}
