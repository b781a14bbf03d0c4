/*
 * Runs the overlay that lies over a level: its buttons, the settings drawer, the video button's
 * cycle and the inventory bar. A picked-up item is stored first, then its picture flies to the bar
 * and the scene manager is told when it lands. In the bar, itemListName and itemCount hold the
 * contents, and the slot nodes are filled to match, each bearing its item's name. Tapping a slot
 * passes the selection to the scene manager and may open a reading panel, while update() makes the
 * magnifier and item name follow that selection. awake() must have found the nodes before the
 * other methods can use them.
 */
#include "game/rooms/uiManager.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/ScriptCommands.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/ShowText.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LogManager.h"
#include "game/core/SettingManager.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/OverlayKit.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

using ed::Log;
using ed::Node;
using NodeRef = ed::Ref<Node>;

ED_RESET_HOOK([] { uiManager::instance = nullptr; });

namespace {
constexpr float kDrawerOpenX = -43;
constexpr float kDrawer2OpenY = 49;
constexpr float kVideoMoveSeconds = 0.3f;
constexpr float kVideoShownY = 263, kVideoHiddenY = 359;
constexpr float kFlightSeconds = 0.5f;
constexpr int kVideoRewardCoins = 3;
// The name that marks a free slot: emptySlot() gives it and selectItem() tests for it, so no item
// may be called this.
constexpr const char* kEmptySlot = "item";

void play(const std::string& sound) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect(sound);
}

void show(const NodeRef& node, bool shown) {
  if (Node* n = node.get()) n->setActive(shown);
}

bool shown(const NodeRef& node) { return node && node->activeSelf(); }

// The level table of item events: which item opens which reading panel in which level.
struct LevelEvent {
  int level;
  const char* item;
  bool contains;  // the item name only has to contain ITEM
  const char* panel;
  // The uiManager field that remembers the opened panel, so closePanel() can find it later.
  NodeRef uiManager::*field;
  // Whether the panel is also sent the "show" message after opening.
  bool callShow;
};
// itemEventOf() takes the first row that fits both level and item. The level column decides, not
// the prefix of the name: "L3_kong" opens its panel in level 7 and has no effect in level 3.
const LevelEvent kLevelEvents[] = {
    {1, "L1_1_ruyuanZM", false, "Event_ruyuanZM", &uiManager::showOBJ1, false},
    {2, "L2_1_tip", false, "Event_tip", &uiManager::showOBJ1, false},
    {3, "L2_2_book", false, "Event_book", &uiManager::showOBJ1, false},
    {3, "L2_2_bingli", false, "Event_bingli", &uiManager::showOBJ2, false},
    {3, "L2_2_xinfeng", false, "Event_xinfen", &uiManager::showOBJ4, false},
    {4, "L2_guanzi", false, "Event_guanzi", &uiManager::showOBJ1, false},
    {4, "L2_konggz", false, "Event_konggz", &uiManager::showOBJ2, false},
    {4, "L2_xinjian", false, "Event_xinjian", &uiManager::showOBJ3, false},
    {5, "L5_suiTie", true, "Event_tieSui", &uiManager::showOBJ1, true},
    {6, "L6_suipian", false, "Event_suizhi", &uiManager::showOBJ1, false},
    {6, "L6_dianhuahaoma", false, "Event_dianhuahaoma", &uiManager::showOBJ2, false},
    {7, "L3_bolisuip", false, "Event_bolisuip", &uiManager::showOBJ1, false},
    {7, "L3_kong", false, "Event_kong", &uiManager::showOBJ2, false},
    {8, "L3_3_riji", false, "Event_riji", &uiManager::showOBJ1, false},
    {8, "L3_3_shizijia", false, "Event_shizijia", &uiManager::showOBJ2, false},
};
// The headless driver's "select ITEM": taps the item's slot in the bar, as the player would,
// and checks that the item became the selection. An item already selected is put back first
// (one tap more), so selecting always does what a fresh selection does, reading panels included.
bool selectCommand(ed::World& world, const std::vector<std::string>& args, std::string& why) {
  // The comma expression sets the reason and then returns false; the error returns below work the
  // same way.
  if (args.size() != 1) return why = "select needs ITEM", false;
  uiManager* ui = uiManager::instance.get();
  if (!ui) return why = "no inventory bar in this scene", false;
  // A filled slot bears its item's name, so the item can be looked up as a node.
  Node* slot = childNamed(ui->itemRoot.get(), args[0]);
  if (!slot) return why = "no slot holds " + args[0], false;
  auto* scene = gameSceneManager::instance.get();
  auto* taps = world.service<ed::TapService>();
  if (!taps) return why = "no input system to tap with", false;
  if (scene && scene->GetSelectOBJ() == slot && !taps->tap(*slot, why)) return false;
  if (!taps->tap(*slot, why)) return false;
  if (!scene || scene->GetSelectOBJ() != slot) return why = args[0] + " was tapped but is not selected", false;
  return true;
}
// The initialiser runs add() while static objects are set up, so the command exists without a call
// from elsewhere; the bool is only there to carry it.
const bool selectRegistered = (ed::ScriptCommands::add("select", selectCommand), true);
}  // namespace

void uiManager::describe(ed::ClassBuilder<uiManager>& c) {
  c.field("Magnifier", &uiManager::Magnifier)
      .field("zhi1OBJ", &uiManager::zhi1OBJ)
      .field("commonOBJ1", &uiManager::commonOBJ1)
      .field("commonOBJ2", &uiManager::commonOBJ2)
      .field("commonOBJ3", &uiManager::commonOBJ3)
      .field("commonOBJ4", &uiManager::commonOBJ4)
      .field("beibao", &uiManager::beibao)
      .field("openBeibao", &uiManager::openBeibao)
      .field("showVideoTime", &uiManager::showVideoTime)
      .field("hideVideoTime", &uiManager::hideVideoTime)
      .handler("timer", &uiManager::timer)
      .handler("HideTiptip", &uiManager::HideTiptip)
      .handler("showGetGold", &uiManager::showGetGold)
      .handler("DisableWheelSurf", &uiManager::DisableWheelSurf);
}
ED_REGISTER(uiManager, "");

// The returned path can be used either way, so found is the only sign that the item has no picture
// of its own.
std::string uiManager::itemPicture(const std::string& itemName, bool& found) {
  std::string path = "item/" + itemName;
  found = ed::Resources::exists(path, ed::ResourceKind::Picture);
  return found ? path : "item/default";
}

// Up to kTemplateSlots items the height stays at its minimum; beyond that each item adds one slot
// height, and the padding is added once.
float uiManager::contentHeight(int count) {
  return count <= kTemplateSlots ? kContentMinHeight : count * kSlotHeight + kContentPadding;
}

// ---- creation

void uiManager::awake() {
  instance = this;
  // The drawer counts as open from the start, so update() begins its countdown at once and closes
  // it after kDrawerSeconds.
  isShowSetting = true;
  itemCount = 0;
  showTime = 0;
  findNodes();
  bindButtons();
  showCoins();
  if (GameManager::cur_level == 0) hideOutsideLevel();
}

// Paths are relative to the overlay's own node. A missing node leaves its reference empty, and the
// code that uses it checks for that.
void uiManager::findNodes() {
  Node* self = node();
  btn_help = self->find("Button_help");
  btn_home = self->find("mask/root/Button_home");
  btn_dianzan = self->find("mask/root/Button_dianzan");
  btn_moreGame = self->find("mask/root2/more_game");
  Gold = self->find("mask/root/Button_Gold");
  itemRoot = self->find("itemRoot/root/Viewport/root");
  itemRootShow = self->find("itemRoot");
  itemClone = self->find("item");
  // The same node as Gold; it is this reference that gets the tap binding and that Click()
  // compares.
  addGoldRoot = self->find("mask/root/Button_Gold");
  btn_setting = self->find("Button_setting");
  root = self->find("mask/root");
  btn_vedio = self->find("Button_vedio");
  btn_removeAD = self->find("mask/root/Button_removeAD");
  root2 = self->find("mask/root2");
  btn_voice = self->find("mask/root2/Button_voice");
  btn_shouHui = self->find("mask/root/shouqi");
  btn_huiqu = self->find("itemRoot/huiqu");
  btn_WheelSurf = self->find("Button_WheelSurf");
  btn_Tiptip = self->find("Button_TipTip");
  Node* wheelLabel = self->find("Button_WheelSurf/Text");
  text_WheelSurf = wheelLabel ? wheelLabel->getComponent<ed::Text>() : nullptr;
  // Kept so that deleItem() can scroll the bar back to its top once the items fit again.
  if (Node* content = itemRoot.get()) contentStart_ = content->rect.position;
}

// Must run after findNodes(), since references that are still empty get no binding. The callback
// holds a Ref, so a tap after the overlay is gone does nothing.
void uiManager::bindButtons() {
  ed::Ref<uiManager> self(this);
  auto click = [self](Node* tapped) {
    if (auto* live = self.get()) live->Click(tapped);
  };
  for (const NodeRef* button : {&btn_shouHui, &btn_help, &btn_home, &btn_dianzan, &btn_moreGame, &addGoldRoot,
                                &btn_setting, &btn_vedio, &btn_removeAD, &btn_voice, &beibao, &openBeibao,
                                &btn_huiqu, &btn_WheelSurf, &btn_Tiptip})
    if (Node* n = button->get()) NewEventInterface::AddOnEvent(n, click, "onClick");
  // The magnifier reports to the scene manager instead of Click(), so it has to play the tap sound
  // itself.
  if (Node* magnifier = Magnifier.get())
    NewEventInterface::AddOnEvent(magnifier, [](Node*) {
      play("music/btnCommon");
      if (auto* scene = gameSceneManager::instance.get()) scene->onMagnifierClick();
    }, "onClick");
}

void uiManager::showCoins() {
  Node* label = node()->find("mask/root/Button_Gold/Text");
  if (auto* text = label ? label->getComponent<ed::Text>() : nullptr)
    text->text = "X" + std::to_string(GameManager::GetInstance()->getGoldCount());
}

void uiManager::hideOutsideLevel() {
  show(btn_setting, false);
  show(root, false);
  show(root2, false);
  show(btn_help, false);
  show(node()->find("Button_vedio"), false);
}

void uiManager::start() {
  labelWheelButton();
  show(btn_Tiptip, false);
  // Starts the video button's cycle; from then on timer() schedules its own next call.
  invoke("timer", float(showVideoTime));
  loadGetGoldPanel();
  promptsWaiting_ = true;
}

// The rating and remove-ads prompts of a level's first entries wait for its opening conversation:
// the room's talk starts in the same frame as this overlay, so the first update already sees it.
void uiManager::offerPromptsAfterConversation() {
  // The flag is cleared before the offers are made, so update() makes them once for each start().
  // Each offer then checks its own conditions.
  if (!promptsWaiting_) return;
  ed::Node* talk = GameManager::talkPanelOBJ.get();
  if (talk && talk->activeInHierarchy()) return;
  promptsWaiting_ = false;
  offerRating();
  offerRemoveAds();
}

void uiManager::labelWheelButton() {
  ed::Text* label = text_WheelSurf.get();
  if (!label) return;
  // Without a device service the language counts as English and ends in the default case, the only
  // one that also changes the font size.
  auto* device = world().service<ed::Device>();
  ed::SystemLanguage language = device ? device->systemLanguage() : ed::SystemLanguage::English;
  switch (language) {
    case ed::SystemLanguage::Chinese:
    case ed::SystemLanguage::ChineseSimplified:
    case ed::SystemLanguage::ChineseTraditional: label->text = "免费提示"; break;
    case ed::SystemLanguage::Japanese: label->text = "無料提示"; break;
    default:
      label->text = "Free tip";
      label->fontSize = 16;
  }
}

void uiManager::loadGetGoldPanel() {
  // Loaded in advance and kept hidden, so showGetGold() only has to switch it on.
  getGold = openUnderOverlay("Prefabs/public/GetGoldPanel");
  show(getGold, false);
}

void uiManager::offerRating() {
  if (GameManager::cur_level != 2 || GameManager::GetPJState()) return;
  int opened = world().prefs().getInt("EVALUATE_open_time", 0);
  // Stored counts 0, 1 and 2 let the prompt through, so it appears three times at most.
  if (opened > 2) return;
  Log::info("次数：" + std::to_string(opened));
  // Counted when the panel opens, whatever the player then does with it.
  world().prefs().setInt("EVALUATE_open_time", opened + 1);
  openUnderOverlay("Prefabs/public/EvaluatePanel");
}

void uiManager::offerRemoveAds() {
  // The store must be ready before the offer is marked as made. If it isn't, the mark stays 0 and
  // a later entry to level 3 can still offer.
  if (GameManager::cur_level != 3 || !GameManager::storeInitOk) return;
  if (GameManager::GetInstance()->IsBuyRemoveAD() || world().prefs().getInt("AD_remove_time", 0) != 0) return;
  world().prefs().setInt("AD_remove_time", 1);
  openUnderOverlay("Prefabs/public/RemoveADPanel");
}

Node* uiManager::openUnderOverlay(const std::string& path) { return PanelManager::GetInstance()->LoadOther(path, node()); }

// ---- the settings drawer

void uiManager::update() {
  followSelection();
  offerPromptsAfterConversation();
  int level = GameManager::cur_level;
  // Only the drawer's countdown is skipped here; following the selection and the waiting prompts
  // above run in each frame regardless.
  if (level == GameManager::kHomeMarker || level == 0 || !isShowSetting) return;
  // Click() sets showTime back to 0 for some of the drawer's buttons, which gives the player the
  // full time again.
  showTime += world().time().deltaTime();
  if (showTime >= kDrawerSeconds) hideSetting();
}

void uiManager::hideSetting() {
  // Cleared along with the timer, so update() stops counting until openSetting() sets it again.
  isShowSetting = false;
  showTime = 0;
  OverlayKit::closeDrawers(*this, root, root2, btn_setting);
}

// The two halves slide along different axes, root sideways and root2 up or down. The settings
// button is hidden while they are out, and showTime starts again from 0.
void uiManager::openSetting() {
  show(btn_setting, false);
  if (Node* drawer = root.get()) world().tweens().moveX(drawer, kDrawerOpenX, OverlayKit::kDrawerMoveSeconds);
  if (Node* drawer = root2.get()) world().tweens().moveY(drawer, kDrawer2OpenY, OverlayKit::kDrawerMoveSeconds);
  isShowSetting = true;
  showTime = 0;
}

// ---- taps on the overlay's buttons

void uiManager::Click(Node* tapped) {
  if (!tapped) return;
  // Played before the button is identified, so each button bound to this method gets the same
  // sound.
  play("music/btnCommon");
  if (tapped == btn_help.get()) {
    GameManager::GetInstance()->reqHelp();
  } else if (tapped == btn_home.get()) {
    // Set before the scene changes; with this marker update() also stops counting down the drawer.
    GameManager::cur_level = GameManager::kHomeMarker;
    world().loadScene("loading");
  } else if (tapped == btn_dianzan.get()) {
    showTime = 0;
    GameManager::GetInstance()->goToPJ();
  } else if (tapped == btn_moreGame.get()) {
    GameManager::GetInstance()->moGame();
  } else if (tapped == btn_removeAD.get()) {
    openUnderOverlay("Prefabs/public/RemoveADPanel");
  } else if (tapped == beibao.get() || tapped == btn_huiqu.get() || tapped == openBeibao.get()) {
    showInventory();
  } else if (tapped == addGoldRoot.get()) {
    showTime = 0;
    openUnderOverlay("Prefabs/public/ADPanel");
  } else if (tapped == btn_voice.get()) {
    openUnderOverlay("Prefabs/public/voicePanel");
  } else if (tapped == btn_setting.get()) {
    openSetting();
  } else if (tapped == btn_vedio.get()) {
    // The tapped button is showing, so this call starts sliding it away at once instead of waiting
    // for the end of hideVideoTime.
    timer();
    watchVideoAdvert();
  } else if (tapped == btn_shouHui.get()) {
    hideSetting();
  } else if (tapped == btn_WheelSurf.get()) {
    openUnderOverlay("Prefabs/public/WhellSurfPanel");
  } else if (tapped == btn_Tiptip.get()) {
    show(btn_Tiptip, false);
  }
}

// ---- the video button's cycle: away for showVideoTime, shown for hideVideoTime

void uiManager::timer() {
  // Each call flips the button to its other state, judged by whether the node is active. Calls
  // come from the schedule and from a tap on the button.
  Node* video = btn_vedio.get();
  if (!video) return;
  ed::Ref<uiManager> self(this);
  if (video->activeSelf()) {
    world().tweens().moveY(video, kVideoHiddenY, kVideoMoveSeconds).setEase(ed::Ease::InBack).setOwner(this)
        .onComplete([self] {
          if (!self) return;
          show(self->btn_vedio, false);
          // After a tap the call scheduled earlier is still waiting; it is dropped first, or two
          // cycles would run side by side.
          self->cancelInvoke();
          self->invoke("timer", float(self->showVideoTime));
        });
  } else {
    // Switched on before the slide so that the movement can be seen; on the way out it is switched
    // off only after the slide.
    video->setActive(true);
    world().tweens().moveY(video, kVideoShownY, kVideoMoveSeconds).setEase(ed::Ease::OutBack).setOwner(this)
        .onComplete([self] {
          if (!self) return;
          self->cancelInvoke();
          self->invoke("timer", float(self->hideVideoTime));
        });
  }
}

void uiManager::watchVideoAdvert() {
  if (videoAdvertReady())
    showVideoAdvert();
  else
    advertNotReady();
}

bool uiManager::videoAdvertReady() {
  Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance;
  return ads && ads->RewardVideoReady();
}

void uiManager::showVideoAdvert() {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->ShowRewardVideo([] { GameManager::GetInstance()->setGoldCount(kVideoRewardCoins); });
}

void uiManager::advertNotReady() {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->ADNotReady();
  else
    Log::info("Ads: no ad flow manager");
}

// ---- the bar, the hint reminder, the coins notice

void uiManager::showInventory() { OverlayKit::toggleBar(*this, {itemRootShow, btn_huiqu, beibao, openBeibao}); }

void uiManager::ShowTiptip() {
  LogManager::Instance().Log("显示Tiptip");
  show(btn_Tiptip, true);
  SettingManager* settings = SettingManager::Instance();
  TiptipSettingSCOB* reminder = settings ? settings->提示查看提示配置.get() : nullptr;
  // Without settings for the reminder the delay falls back to 0. A tap on the button hides it
  // earlier, through Click().
  invoke("HideTiptip", reminder ? float(reminder->提醒自动消失时间_秒) : 0);
}

void uiManager::HideTiptip() {
  LogManager::Instance().Log("隐藏Tiptip");
  show(btn_Tiptip, false);
}

void uiManager::showGetGold() {
  if (Node* panel = getGold.get()) {
    panel->setActive(true);
    // The panel was created in start(), so panels opened since come after it among the children;
    // this moves it past them.
    panel->setAsLastSibling();
  }
}

void uiManager::DisableWheelSurf() { show(btn_WheelSurf, false); }

// ---- picking an item up: stored at once, then its picture flies to the bar

void uiManager::GetItem(Node* item, const std::string& itemName, bool dontDestoryItemByLoad) {
  // Stored before the flight, so an item is not lost if the game ends while its picture is still
  // moving. The scene manager hears of it only on landing, or at once when there is no node to
  // fly.
  storeItem(itemName, dontDestoryItemByLoad);
  if (!item) {
    if (auto* scene = gameSceneManager::instance.get()) scene->getItem(itemName);
    return;
  }
  flyToBar(item, itemName);
}

void uiManager::storeItem(const std::string& itemName, bool dontDestoryItemByLoad) {
  auto* store = GameInfoDataManager::GetInstance();
  if (dontDestoryItemByLoad)
    store->saveDontDestoryInventory(itemName);
  else
    store->saveInventory(itemName);
}

void uiManager::flyToBar(Node* item, const std::string& itemName) {
  // A copy flies, so the original node can be hidden or removed by its owner without stopping the
  // animation.
  Node* copy = ed::TemplateLoader::clone(item, item->parent());
  if (!copy) return;
  // Keep its place on screen while it moves under the overlay.
  Node* overlay = node();
  ed::Vec2 scale = overlay->worldScale();
  ed::Vec2 at = item->worldPosition() - overlay->worldPosition();
  copy->setParent(overlay);
  // Turns the distance on screen into the overlay's own units: 100 across at a scale of 2 becomes
  // 50. A scale of 0 leaves the distance undivided.
  copy->rect.position = {scale.x != 0 ? at.x / scale.x : at.x, scale.y != 0 ? at.y / scale.y : at.y};
  copy->rect.rotation = item->rect.rotation;
  copy->setActive(true);

  NodeRef flying(copy);
  ed::Ref<uiManager> self(this);
  auto& tweens = world().tweens();
  // First leg: the copy goes to the overlay's centre while it grows. Both tweens last equally
  // long, so the end of the scaling also stands for the end of the move.
  tweens.move(copy, ed::Vec2{0, 0}, kFlightSeconds).setOwner(this);
  tweens.scale(copy, 2.0f, kFlightSeconds).setOwner(this).onComplete([self, flying, itemName] {
    // The overlay or the copy may be gone by the time a leg ends; then the chain stops here.
    Node* c = flying.get();
    if (!self || !c) return;
    auto& tw = self->world().tweens();
    // Aimed only now: the player may have opened or closed the bar while the item grew.
    tw.move(c, self->barTarget(), kFlightSeconds).setOwner(self.get());
    tw.scale(c, 0.0f, kFlightSeconds).setOwner(self.get()).onComplete([self, flying, itemName] {
      Node* landed = flying.get();
      if (!self || !landed) return;
      landed->setActive(false);
      // Only now does the scene manager learn of the item, so the bar doesn't show it while the
      // picture is still on its way.
      if (auto* scene = gameSceneManager::instance.get()) scene->getItem(itemName);
      self->world().destroy(landed);
    });
  });
}

// With the bar closed the picture flies to the bag button. With it open, the height follows the
// current count: 0 items give 200, 1 gives 100, 3 give -100, and 4 or more give -163.
ed::Vec2 uiManager::barTarget() const {
  Node* bag = beibao.get();
  ed::Vec2 bagAt = bag ? bag->rect.position : ed::Vec2{OverlayKit::kBarShownX, 0};
  if (!shown(itemRootShow)) return bagAt;
  float y = itemCount < 4 ? 100.0f - float(itemCount - 1) * 100.0f : -163.0f;
  return {bagAt.x, y};
}

// ---- the slots

void uiManager::initAddItem(const std::string& itemName) {
  // The count and the name list must change together, because slots are filled and heights
  // computed from them.
  ++itemCount;
  Log::info(itemName + "------" + std::to_string(itemCount));
  itemListName.push_back(itemName);
  // The first kTemplateSlots items go into slots the template already has: the second item takes
  // index 1. Later ones, or a missing slot, need a clone.
  Node* slot = itemCount <= kTemplateSlots ? slotAt(itemCount - 1) : nullptr;
  if (!slot) slot = newSlot();
  if (!slot) return;
  fillSlot(slot, itemName);
  // Needed even while the height stays the same, because this call also places the slots.
  setContentHeight(contentHeight(itemCount));
}

Node* uiManager::slotAt(int index) {
  Node* content = itemRoot.get();
  return content && index >= 0 ? content->child(size_t(index)) : nullptr;
}

Node* uiManager::newSlot() {
  Node* content = itemRoot.get();
  Node* pattern = itemClone.get();
  if (!content || !pattern) {
    Log::warning("uiManager: the bar needs \"itemRoot/root/Viewport/root\" and the slot pattern \"item\"");
    return nullptr;
  }
  Node* slot = ed::TemplateLoader::clone(pattern, content);
  // Switched on explicitly, so the pattern itself may stay hidden in the template.
  if (slot) slot->setActive(true);
  return slot;
}

void uiManager::fillSlot(Node* slot, const std::string& itemName) {
  ed::Ref<uiManager> self(this);
  OverlayKit::fillSlot(slot, itemName, [self](Node* tapped) {
    if (auto* live = self.get()) live->selectItem(tapped);
  });
}

// Keeps the node for reuse. Without its listeners it no longer reacts to taps, and with the
// neutral name a search for the old item doesn't find it.
void uiManager::emptySlot(Node* slot) {
  if (Node* daoju = slot->find("daoju")) daoju->setActive(false);
  if (Node* mark = slot->find("Image_jihuo")) mark->setActive(false);
  if (auto* button = slot->getComponent<ed::Button>()) button->removeAllClickListeners();
  slot->setName(kEmptySlot);
}

void uiManager::eachSlot(const std::function<void(Node*)>& fn) {
  Node* content = itemRoot.get();
  if (!content) return;
  // Walks a copy of the child list, so fn may add or remove children without upsetting the loop.
  std::vector<Node*> slots = content->children();
  for (Node* slot : slots) fn(slot);
}

void uiManager::deleItem(const std::string& itemName) {
  // Takes the first match only; if the same name is listed twice, the second entry stays.
  auto listed = std::find(itemListName.begin(), itemListName.end(), itemName);
  if (listed == itemListName.end()) {
    Log::info("没有该道具--" + itemName);
    return;
  }
  OverlayKit::removeFromStore(itemName);
  --itemCount;
  itemListName.erase(listed);
  // By now the store, count and list are up to date, so without a bar node only the display is
  // left out.
  Node* content = itemRoot.get();
  if (!content) return;
  // While only the template's slots exist none is destroyed: they are emptied and filled again
  // from the list, so the items close up. With more slots, the item's own slot is removed.
  if (content->childCount() <= size_t(kTemplateSlots)) {
    refillSlots();
  } else if (Node* slot = childNamed(content, itemName)) {
    // Removed immediately, so that the count read just below no longer includes it.
    world().destroyImmediate(slot);
  }
  // Counted again because the removal may just have brought the bar down to its template size. The
  // content then returns to its starting height on screen, or it could stay scrolled away from the
  // items.
  if (content->childCount() <= size_t(kTemplateSlots)) {
    content->rect.position = {content->rect.position.x, contentStart_.y};
    setContentHeight(kContentMinHeight);
  } else {
    setContentHeight(float(itemCount) * kSlotHeight + kContentPadding);
  }
}

// Relies on itemListName already lacking the removed item. The list's order becomes the slot
// order, and slots past its end stay empty.
void uiManager::refillSlots() {
  eachSlot([this](Node* slot) { emptySlot(slot); });
  for (size_t i = 0; i < itemListName.size(); ++i) {
    Node* slot = slotAt(int(i));
    if (!slot) slot = newSlot();
    if (!slot) return;
    fillSlot(slot, itemListName[i]);
  }
}

// Slots stand one under the other from the content's top edge (children are placed from the
// content's centre); the content's pivot sits on its top edge, so it grows downwards.
void uiManager::setContentHeight(float height) {
  Node* content = itemRoot.get();
  if (!content) return;
  content->rect.size.y = height;
  float top = height / 2;
  int i = 0;
  eachSlot([&](Node* slot) {
    // The first centre lies half the padding and half a slot below the top, each later one a slot
    // lower. If the height were 420, the padding 20 and a slot 100, four slots would stand at 150,
    // 50, -50 and -150.
    slot->rect.position.y = top - kContentPadding / 2 - kSlotHeight / 2 - float(i++) * kSlotHeight;
  });
}

// A second tap on the selected slot puts the item back: nothing is selected any more.
void uiManager::selectItem(Node* slot) {
  if (!slot) return;
  auto* scene = gameSceneManager::instance.get();
  // The name test keeps an empty slot out of this branch, so tapping one goes on to the ordinary
  // path.
  if (scene && slot->name() != kEmptySlot && scene->GetSelectOBJ() == slot) {
    play("music/btnCommon");
    scene->ClearselectItem(slot);
    showItemName(std::string());
    return;
  }
  play("music/lookItem");
  // Old marks go before the new one is set, so at most one slot is marked as selected.
  clearSeleObj(nullptr);
  bool holdsItem = slot->name() != kEmptySlot;
  if (holdsItem)
    if (Node* mark = slot->find("Image_jihuo")) mark->setActive(true);
  // An empty slot passes null, which leaves nothing selected instead of selecting a slot without
  // an item.
  if (auto* scene = gameSceneManager::instance.get()) scene->onSelectItem(holdsItem ? slot : nullptr);
  // For an empty slot the name is "item", which matches no event, so no panel opens.
  itemEvents(slot->name());
  showItemName(holdsItem ? slot->name() : std::string());
}

void uiManager::clearSeleObj(Node*) { OverlayKit::clearMarks(itemRoot.get()); }

// The selection changes in several places (a tap, a use, a clear); the magnifier and the item's
// name follow it, so neither stays on screen for an item put away or used up.
void uiManager::followSelection() {
  auto* scene = gameSceneManager::instance.get();
  bool selected = scene && scene->GetSelectOBJ();
  // Acts only when a selection has just ended. Clearing the label in each frame without one would
  // also wipe text shown for other reasons.
  if (wasSelected_ && !selected) showItemName("");
  wasSelected_ = selected;
  Node* magnifier = Magnifier.get();
  if (magnifier && magnifier->activeSelf() != selected) magnifier->setActive(selected);
}

void uiManager::showItemName(const std::string& itemName) {
  ShowText* label = ShowText::instance.get();
  if (!label) return;
  if (itemName.empty())
    label->heidText();
  else
    label->showText(itemName);
}

void uiManager::updataItemList() {
  Node* content = itemRoot.get();
  auto* scene = gameSceneManager::instance.get();
  if (!content || !scene) return;
  while (content->childCount() > 0) world().destroyImmediate(content->child(content->childCount() - 1));
  // Works on a copy, so the loops don't depend on the scene manager's list staying unchanged.
  const std::vector<std::string> names = scene->itemList;
  // The slots are all made before the height is set, so that one call places the whole column.
  for (size_t i = 0; i < names.size(); ++i) newSlot();
  setContentHeight(float(std::max<size_t>(kTemplateSlots, names.size())) * kSlotHeight + kContentPadding);
  for (size_t i = 0; i < names.size(); ++i) {
    Node* slot = slotAt(int(i));
    if (!slot) return;
    bool found = false;
    std::string picture = itemPicture(names[i], found);
    if (!found) {
      Log::info(names[i] + "没有找到资源");
      return;
    }
    fillSlot(slot, names[i]);
  }
}

// ---- item events: some items open a reading panel when selected

std::optional<uiManager::ItemEvent> uiManager::itemEventOf(const std::string& itemName) {
  // The order of the tests matters: the general "zhi" rule comes first, then three fixed names
  // that work in any level, and last the table for the current level.
  auto contains = [&](const char* part) { return itemName.find(part) != std::string::npos; };
  // "jiez" keeps some names containing "zhi" from opening this panel.
  if (contains("zhi") && !contains("jiez")) return ItemEvent{&uiManager::zhiOBJ, "", "Event_zhi", true, false};
  if (itemName == "L2_riji") return ItemEvent{&uiManager::showOBJ10, "riji/", "Event_L2_riji", false, false};
  if (itemName == "L1_1_gaiwanz") return ItemEvent{&uiManager::showOBJ9, "game1/scene/", "Event_ruyuanZM2", false, false};
  if (itemName == "L2_2_posunxj") return ItemEvent{&uiManager::showOBJ8, "game3/scene/", "Event_posunxj", false, false};
  for (const LevelEvent& e : kLevelEvents) {
    if (e.level != GameManager::cur_level) continue;
    // In level 3, "L2_2_book" gives the folder "game3/scene/" and the panel "Event_book". In level
    // 5 a longer name such as "L5_suiTie_2" fits too, because that row only asks for the part.
    if (e.contains ? contains(e.item) : itemName == e.item)
      return ItemEvent{e.field, "game" + std::to_string(e.level) + "/scene/", e.panel, e.callShow, true};
  }
  return std::nullopt;
}

// Uses the same lookup as a tap, so the result depends on cur_level being set. Items without a
// panel add nothing, and a panel reached by two items is listed twice.
std::vector<std::string> uiManager::eventPanelsOf(const std::vector<std::string>& itemNames) {
  std::vector<std::string> panels;
  for (const std::string& item : itemNames)
    if (auto e = itemEventOf(item)) panels.push_back(e->folder + e->panel);
  return panels;
}

void uiManager::itemEvents(const std::string& itemName) {
  auto e = itemEventOf(itemName);
  if (!e) return;
  // Level panels are opened by the scene manager from the panel name alone, the others by
  // PanelManager from folder and name.
  if (e->levelPanel) showLevelPanel(this->*e->field, e->panel, e->callShow);
  else openEventPanel(this->*e->field, e->folder, e->panel, e->callShow);
}

// Asks the scene manager to go back once for each remembered panel that is still active, except
// keep. With keep null, as on a first opening, none is spared.
void uiManager::closePanel(Node* keep) {
  auto* scene = gameSceneManager::instance.get();
  if (!scene) return;
  for (const NodeRef* panel : {&zhiOBJ, &zhi1OBJ, &showOBJ1, &showOBJ2, &showOBJ3, &showOBJ4, &showOBJ5, &showOBJ6,
                               &showOBJ7, &showOBJ8, &showOBJ9, &showOBJ10, &commonOBJ1, &commonOBJ2, &commonOBJ3,
                               &commonOBJ4})
    if (Node* p = panel->get(); p && p->activeSelf() && p != keep) scene->lastPanel(false);
}

// The wanted panel is spared from closing, and if it is already showing it is used again instead
// of loaded a second time. The "show" message goes out in both cases.
void uiManager::openEventPanel(NodeRef& field, const std::string& path, const std::string& panel, bool callShow) {
  closePanel(field.get());
  if (!shown(field)) field = PanelManager::GetInstance()->Load(path, panel, false);
  if (callShow)
    if (Node* p = field.get()) p->sendMessage("show");
}

// Works like openEventPanel(), but needs the scene manager: without it the field keeps its old
// value and nothing new opens.
void uiManager::showLevelPanel(NodeRef& field, const std::string& panel, bool callShow) {
  closePanel(field.get());
  auto* scene = gameSceneManager::instance.get();
  if (!shown(field) && scene) field = scene->showPanel(panel, false);
  if (callShow)
    if (Node* p = field.get()) p->sendMessage("show");
}
