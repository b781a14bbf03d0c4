/*
 * Runs the overlay with the buttons, the two setting drawers and the inventory bar. awake looks up
 * the nodes and gives the buttons one shared handler, Click, which tells them apart by node. Items
 * enter through initAddItem and leave through deleItem, and after a change both call fitContent,
 * which sizes the list and places the slots. A tap on a slot goes to selectItem, which moves the
 * mark, tells the scene and passes the slot's name to itemEvents, where a reading panel may open.
 * Slots are found again by node name, so a slot has to carry its item's name.
 */
#include "game/rooms/HomeuiManager.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/OverlayKit.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/uiManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

using ed::Log;
using ed::Node;
using NodeRef = ed::Ref<Node>;

namespace {
constexpr float kDrawerOpenX = -35;
constexpr float kDrawer2OpenY = 71;
constexpr size_t kScrollFrom = 5;  // slots from which the bar scrolls

void show(const NodeRef& node, bool shown) {
  if (Node* n = node.get()) n->setActive(shown);
}

// The reading panels this overlay opens, by level: item name → panel.
struct LevelEvent {
  int level;
  const char* item;
  bool contains;
  const char* panel;
  bool callShow;
};
// Read from the top for the current level; the first matching row wins. The first flag accepts a
// name that merely contains the text, the second sends "show" to the opened panel: in level 5
// "L5_suiTie_2" opens "Event_tieSui" and sends it.
const LevelEvent kLevelEvents[] = {
    {1, "L1_lazhu", false, "Event_lazhu", false},
    {1, "L1_baise", false, "Event_baise", false},
    {2, "L2_fangka", false, "Event_shoubiao", false},
    {2, "L2_xiangji", false, "Event_xiangji", false},
    {4, "L4_lazhu", false, "Event_lazhu", false},
    {4, "L4_kongKFH", false, "Event_kongKFH", false},
    {4, "L4_zhen", false, "Event_zhen", false},
    {5, "L5_suiTie", true, "Event_tieSui", true},
    {6, "L6_suipian", false, "Event_suizhi", false},
    {6, "L6_dianhuahaoma", false, "Event_dianhuahaoma", false},
};
}  // namespace

void HomeuiManager::describe(ed::ClassBuilder<HomeuiManager>& c) {
  c.field("beibao", &HomeuiManager::beibao).field("openBeibao", &HomeuiManager::openBeibao);
}
ED_REGISTER(HomeuiManager, "");

void HomeuiManager::awake() {
  itemCount = 0;
  findNodes();
  bindButtons();
}

void HomeuiManager::findNodes() {
  Node* self = node();
  btn_help = self->find("Button_help");
  btn_home = self->find("mask/root/Button_home");
  btn_dianzan = self->find("mask/root/Button_dianzan");
  btn_moreGame = self->find("mask/root2/more_game");
  itemRoot = self->find("itemRoot/root/Viewport/root");
  itemRootShow = self->find("itemRoot");
  itemClone = self->find("item");
  addGoldRoot = self->find("mask/root/Button_Gold");
  btn_setting = self->find("Button_setting");
  root = self->find("mask/root");
  btn_vedio = self->find("Button_vedio/Button");
  removeAD_btn = self->find("mask/root/Button_removeAD");
  root2 = self->find("mask/root2");
  btn_voice = self->find("mask/root2/Button_voice");
  btn_shouHui = self->find("mask/root/shouqi");
  btn_huiqu = self->find("itemRoot/huiqu");
  // Taken before a slot is added or the list scrolled, as fitContent returns a short list to this
  // place.
  if (Node* content = itemRoot.get()) contentStart_ = content->rect.position;
}

void HomeuiManager::bindButtons() {
  ed::Ref<HomeuiManager> self(this);
  auto click = [self](Node* tapped) {
    if (auto* live = self.get()) live->Click(tapped);
  };
  // Nodes absent from the template are skipped, so no tap of theirs arrives in Click.
  for (const NodeRef* button : {&btn_shouHui, &btn_help, &btn_home, &btn_dianzan, &btn_moreGame, &addGoldRoot,
                                &btn_setting, &btn_vedio, &removeAD_btn, &btn_voice, &beibao, &openBeibao, &btn_huiqu})
    if (Node* n = button->get()) NewEventInterface::AddOnEvent(n, click, "onClick");
}

Node* HomeuiManager::openUnderOverlay(const std::string& path) {
  return PanelManager::GetInstance()->LoadOther(path, node());
}

// ---- taps on the overlay's buttons

void HomeuiManager::Click(Node* tapped) {
  // Refs of missing buttons are null too, so a null tap would match the first of them.
  if (!tapped) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (tapped == btn_help.get()) {
    GameManager::GetInstance()->reqHelp();
  } else if (tapped == btn_home.get()) {
    // Set before the scene changes, since other code reads cur_level to tell whether a level is
    // being played.
    GameManager::cur_level = GameManager::kHomeMarker;
    world().loadScene("loading");
  } else if (tapped == btn_dianzan.get()) {
    GameManager::GetInstance()->goToPJ();
  } else if (tapped == btn_moreGame.get()) {
    GameManager::GetInstance()->moGame();
  } else if (tapped == removeAD_btn.get()) {
    GameManager::BuyAD();
  } else if (tapped == beibao.get() || tapped == btn_huiqu.get() || tapped == openBeibao.get()) {
    showInventory();
  } else if (tapped == addGoldRoot.get() || tapped == btn_vedio.get()) {
    openUnderOverlay("Prefabs/public/ADPanel");
  } else if (tapped == btn_voice.get()) {
    openUnderOverlay("Prefabs/public/voicePanel");
  } else if (tapped == btn_setting.get()) {
    openSetting();
  } else if (tapped == btn_shouHui.get()) {
    hideSetting();
  }
}

// ---- the drawer and the bar

void HomeuiManager::openSetting() {
  // The two drawers slide along different axes; hideSetting hands the same three nodes to
  // closeDrawers.
  show(btn_setting, false);
  if (Node* drawer = root.get()) world().tweens().moveX(drawer, kDrawerOpenX, OverlayKit::kDrawerMoveSeconds);
  if (Node* drawer = root2.get()) world().tweens().moveY(drawer, kDrawer2OpenY, OverlayKit::kDrawerMoveSeconds);
}

void HomeuiManager::hideSetting() { OverlayKit::closeDrawers(*this, root, root2, btn_setting); }

void HomeuiManager::showInventory() { OverlayKit::toggleBar(*this, {itemRootShow, btn_huiqu, beibao, openBeibao}); }

// ---- the slots: each item gets a fresh copy of the pattern

void HomeuiManager::initAddItem(const std::string& itemName) {
  Node* content = itemRoot.get();
  Node* pattern = itemClone.get();
  if (!content || !pattern) {
    Log::warning("HomeuiManager: the bar needs \"itemRoot/root/Viewport/root\" and the slot pattern \"item\"");
    return;
  }
  ++itemCount;
  Log::info(itemName + "------" + std::to_string(itemCount));
  if (auto* scene = gameSceneManager::instance.get()) scene->itemList.push_back(itemName);
  Node* slot = ed::TemplateLoader::clone(pattern, content);
  if (!slot) return;
  // The copy is switched on explicitly, whatever the pattern's own state.
  slot->setActive(true);
  ed::Ref<HomeuiManager> self(this);
  OverlayKit::fillSlot(slot, itemName, [self](Node* tapped) {
    if (auto* live = self.get()) live->selectItem(tapped);
  });
  fitContent();
}

void HomeuiManager::deleItem(const std::string& itemName) {
  OverlayKit::removeFromStore(itemName);
  // Takes the first slot with that name, so of two equal items one stays.
  if (Node* slot = childNamed(itemRoot.get(), itemName)) {
    // Removed at once, because fitContent counts the children right after this.
    world().destroyImmediate(slot);
    --itemCount;
  }
  fitContent();
}

// Height always follows the count; the bar only scrolls from five slots on.
void HomeuiManager::fitContent() {
  Node* content = itemRoot.get();
  if (!content) return;
  // Counts the real children instead of itemCount, so height and slots agree.
  size_t slots = content->childCount();
  float height = float(slots) * uiManager::kSlotHeight + uiManager::kContentPadding;
  content->rect.size.y = height;
  // Slots run downwards around the middle and the padding cancels out: with slot height S, three
  // slots lie at S, 0 and -S, two at S/2 and -S/2.
  int i = 0;
  for (Node* slot : content->children())
    slot->rect.position.y = height / 2 - uiManager::kContentPadding / 2 - uiManager::kSlotHeight / 2 - float(i++) * uiManager::kSlotHeight;
  Node* view = itemRootShow ? itemRootShow->find("root") : nullptr;
  auto* scroll = view ? view->getComponent<ed::ScrollRect>() : nullptr;
  if (scroll) scroll->setEnabled(slots >= kScrollFrom);
  // Going from five slots to four turns scrolling off, so a list left scrolled has to be put back
  // or its slots would stay shifted.
  if (slots < kScrollFrom) content->rect.position = contentStart_;
}

// ---- selection and reading panels

void HomeuiManager::selectItem(Node* slot) {
  if (!slot) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/lookItem");
  // Old marks go first, otherwise two slots would show as selected.
  clearSeleObj(nullptr);
  if (Node* mark = slot->find("Image_jihuo")) mark->setActive(true);
  if (auto* scene = gameSceneManager::instance.get()) scene->onSelectItem(slot);
  itemEvents(slot->name());
}

void HomeuiManager::clearSeleObj(Node*) { OverlayKit::clearMarks(itemRoot.get()); }

void HomeuiManager::itemEvents(const std::string& itemName) {
  // Does not end the search: a name with "zhi" opens the note and is then still compared with the
  // table.
  if (itemName.find("zhi") != std::string::npos)
    if (Node* note = PanelManager::GetInstance()->Load("", "Event_zhi", true)) note->sendMessage("show");
  for (const LevelEvent& e : kLevelEvents) {
    if (e.level != GameManager::cur_level) continue;
    bool match = e.contains ? itemName.find(e.item) != std::string::npos : itemName == e.item;
    if (match) return openEventPanel(e.panel, e.callShow);
  }
}

void HomeuiManager::openEventPanel(const std::string& panel, bool callShow) {
  auto* scene = gameSceneManager::instance.get();
  // Needs the scene manager; without one no panel opens and "show" is not sent.
  Node* opened = scene ? scene->showPanel(panel, true) : nullptr;
  if (callShow && opened) opened->sendMessage("show");
}
