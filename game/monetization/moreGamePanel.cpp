/*
 * Builds the strip of games and opens a game's link on a tap. start() finds the template's nodes,
 * scales the root up and calls buildList(), which clones the item row for the entries of the
 * manager's iconInfo. Each entry's index becomes the name of its picture node, and that name is
 * the only way back: Click and Click1 read it and openLinkOf() looks it up in urlList. The close
 * button shrinks the root, and the panel is destroyed when that ends.
 */
#include "game/monetization/moreGamePanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/GameConnections.h"
#include "game/monetization/MoreGameManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

void moreGamePanel::describe(ed::ClassBuilder<moreGamePanel>& c) {
  c.handler("Click", &moreGamePanel::Click).handler("Click1", &moreGamePanel::Click1).handler("onClick", &moreGamePanel::onClick);
}
ED_REGISTER(moreGamePanel, "");

void moreGamePanel::start() {
  ed::Node* self = node();
  close_btn1 = self->find("root/close");
  root = self->find("root");
  itemClone = self->find("root/item");
  Content = root ? root->find("Scroll View/Viewport/Content") : nullptr;
  TitleText = self->find("root/biaoti");
  // The title is not tested here, because without it the panel merely lacks its caption.
  if (!root || !close_btn1 || !itemClone || !Content) {
    ed::Log::warning("moreGamePanel: the panel's template lacks root, root/close, root/item or its Content");
    return;
  }
  world().tweens().scale(root.get(), 1.0f, 0.4f).setEase(ed::Ease::OutBack).setOwner(this);
  ed::Ref<moreGamePanel> me(this);
  // The handler holds a Ref instead of this, so a tap that arrives after the panel has gone does
  // nothing.
  NewEventInterface::AddOnEvent(close_btn1.get(), [me](ed::Node* go) {
    if (auto* live = me.get()) live->onClick(go);
  });
  // Its own row: text 12 titles the two-way choices in the levels ("Pick one").
  if (auto* title = TitleText ? TitleText->getComponent<ed::Text>() : nullptr) title->text = otherInfo::getInfo(18);
  buildList();
}

void moreGamePanel::buildList() {
  MoreGameManager* manager = MoreGameManager::instance.get();
  if (!manager) {
    ed::Log::warning("moreGamePanel: no more-games list has been downloaded");
    return;
  }
  ed::Ref<moreGamePanel> me(this);
  int row = 0;
  // With three links the strip is 1812 units wide and rows 0, 1 and 2 land at x = -604, 0 and 604.
  float width = kRowWidth * float(manager->urlList.size());
  for (auto& [index, picture] : manager->iconInfo) {
    ed::Node* copy = ed::TemplateLoader::clone(itemClone.get(), Content.get());
    ed::Node* image = copy->find("Image");
    ed::Node* button = copy->find("Image/goto");
    if (!image || !button) {
      ed::Log::warning("moreGamePanel: the row template lacks Image or Image/goto");
      // Every row is cloned from the same template, so the next one would fail too; the half-made
      // copy is removed and the loop given up.
      world().destroyImmediate(copy);
      return;
    }
    if (ed::Node* label = copy->find("Image/goto/Text"))
      if (auto* text = label->getComponent<ed::Text>()) text->text = otherInfo::getInfo(13);
    // An entry without picture bytes still gets its row, with the picture the template has.
    if (auto* shown = image->getComponent<ed::Image>(); shown && picture) shown->setPictureBytes(*picture);
    NewEventInterface::AddOnEvent(image, [me](ed::Node* go) {
      if (auto* live = me.get()) live->Click(go);
    }, "ButtononClick");
    NewEventInterface::AddOnEvent(button, [me](ed::Node* go) {
      if (auto* live = me.get()) live->Click1(go);
    }, "ButtononClick");
    // The name must be the key in urlList. Renaming has to follow the lookups above, since they
    // find the node by the path "Image".
    image->setName(std::to_string(index));
    // Rows side by side from the strip's left end; the strip is centred on its own node.
    copy->rect.position = {-width / 2 + kRowWidth * (float(row) + 0.5f), 0};
    copy->setActive(true);
    ++row;
  }
  Content->rect.size.x = width;
}

void moreGamePanel::Click(ed::Node* node) { openLinkOf(node->name()); }

// The button is a child of the picture node, so the index is the parent's name.
void moreGamePanel::Click1(ed::Node* node) {
  if (ed::Node* parent = node->parent()) openLinkOf(parent->name());
}

void moreGamePanel::openLinkOf(const std::string& index) {
  MoreGameManager* manager = MoreGameManager::instance.get();
  // decltype does not evaluate its operand, so a null manager is not dereferenced here. The next
  // test checks the manager first, so the placeholder iterator is never compared.
  auto it = manager ? manager->urlList.find(index) : decltype(manager->urlList.end()){};
  if (!manager || it == manager->urlList.end()) {
    ed::Log::warning("moreGamePanel: no link for game " + index);
    return;
  }
  GameConnections::device().openURL(it->second);  // only http and https are handed over
}

void moreGamePanel::onClick(ed::Node* node) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (node != close_btn1.get() || !root) return;
  // The panel may be destroyed by other means during the 0.4 seconds, hence the Ref. The parameter
  // hides node(), so this-> is needed.
  ed::Ref<ed::Node> panel(this->node());
  world()
      .tweens()
      .scale(root.get(), 0.0f, 0.4f)
      .setEase(ed::Ease::InBack)
      .setOwner(this)
      .onComplete([panel] {
        if (ed::Node* p = panel.get()) ed::World::current().destroy(p);
      });
}
