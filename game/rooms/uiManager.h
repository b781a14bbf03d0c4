#pragma once
// The overlay over the scene panels: the inventory bar (one slot per item, in the order taken,
// a tap selects), the flight of a picked-up item into the bar, and the level's buttons around
// it (hints, home, rating, more games, remove ads, coins, sound, a settings drawer that closes
// by itself, a free-coins video button that slides in and out, the lucky wheel, the hint
// reminder). One per game scene, reached through `instance`.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ed {
class Text;
}

class uiManager : public ed::Component {
  ED_COMPONENT(uiManager)

 public:
  static void describe(ed::ClassBuilder<uiManager>& c);

  static constexpr int kTemplateSlots = 6;  // slots the bar's content holds from the start
  static constexpr float kSlotHeight = 94;
  static constexpr float kContentPadding = 10;
  static constexpr float kContentMinHeight = 574;
  static constexpr float kDrawerSeconds = 10;  // the drawer closes by itself after this

  ed::Ref<ed::Node> btn_help, btn_home, btn_dianzan, btn_moreGame, Gold, itemRoot, itemRootShow;
  ed::Ref<ed::Node> Magnifier;  // template: shown while an item is selected; opens its close look
  ed::Ref<ed::Node> itemClone, addGoldRoot, btn_setting, root, btn_vedio, btn_removeAD, root2, btn_voice,
      btn_shouHui, btn_huiqu, btn_WheelSurf, btn_Tiptip;
  static inline ed::Ref<uiManager> instance;
  std::vector<std::string> itemListName;  // the item names in the bar, in slot order
  int itemCount = 0;
  bool isShowSetting = true;
  float showTime = 0;
  ed::Ref<ed::Node> showOBJ1, showOBJ2, showOBJ3, showOBJ4, showOBJ5, showOBJ6, showOBJ7, showOBJ8, showOBJ9,
      showOBJ10, zhiOBJ;
  ed::Ref<ed::Node> zhi1OBJ, commonOBJ1, commonOBJ2, commonOBJ3, commonOBJ4;  // template
  ed::Ref<ed::Node> beibao, openBeibao;                                       // template
  ed::Ref<ed::Text> text_WheelSurf;
  int showVideoTime = 0, hideVideoTime = 0;  // template, seconds
  ed::Ref<ed::Node> getGold;

  // The reading panel selecting an item opens (a letter, a diary, a torn note), if any: the
  // template FOLDER + PANEL, kept in FIELD while open; a level's own panel opens through the
  // scene manager (counted as a view opening).
  struct ItemEvent {
    ed::Ref<ed::Node> uiManager::*field;
    std::string folder, panel;
    bool callShow;    // the panel is told to "show" once open
    bool levelPanel;  // one of the level's views, opened as the scene manager opens views
  };
  static std::optional<ItemEvent> itemEventOf(const std::string& itemName);
  // The templates of the reading panels ITEMNAMES open when selected, a tap away from any view.
  static std::vector<std::string> eventPanelsOf(const std::vector<std::string>& itemNames);

  void GetItem(ed::Node* item, const std::string& itemName, bool dontDestoryItemByLoad);
  void addItem(const std::string& itemName) { initAddItem(itemName); }
  void initAddItem(const std::string& itemName);
  void deleItem(const std::string& itemName);
  void selectItem(ed::Node* slot);
  void clearSeleObj(ed::Node* ignored);
  void followSelection();
  void updataItemList();
  void ShowTiptip();
  void HideTiptip();
  void showGetGold();
  void DisableWheelSurf();
  void Click(ed::Node* node);
  void showInventory();
  void hideSetting();
  void timer();

  void awake() override;
  void start() override;
  void update() override;

  // The bar's content height for COUNT items (the scroll view's extent).
  static float contentHeight(int count);
  // "item/" + NAME, or the stand-in "item/default" when that picture is missing (FOUND false).
  static std::string itemPicture(const std::string& itemName, bool& found);

 private:
  void findNodes();
  void bindButtons();
  void showCoins();
  void hideOutsideLevel();
  void labelWheelButton();
  void loadGetGoldPanel();
  void offerPromptsAfterConversation();
  void offerRating();
  void offerRemoveAds();
  ed::Node* openUnderOverlay(const std::string& path);
  void openSetting();

  void watchVideoAdvert();
  bool videoAdvertReady();
  void showVideoAdvert();
  void advertNotReady();

  void storeItem(const std::string& itemName, bool dontDestoryItemByLoad);
  void flyToBar(ed::Node* item, const std::string& itemName);
  ed::Vec2 barTarget() const;
  ed::Node* slotAt(int index);
  ed::Node* newSlot();
  void fillSlot(ed::Node* slot, const std::string& itemName);
  void emptySlot(ed::Node* slot);
  void eachSlot(const std::function<void(ed::Node*)>& fn);
  void refillSlots();
  void setContentHeight(float height);
  void showItemName(const std::string& itemName);

  void itemEvents(const std::string& itemName);
  void closePanel(ed::Node* keep);
  void openEventPanel(ed::Ref<ed::Node>& field, const std::string& path, const std::string& panel, bool callShow);
  void showLevelPanel(ed::Ref<ed::Node>& field, const std::string& panel, bool callShow);

  ed::Vec2 contentStart_;  // where the bar's content stands before any scrolling
  bool wasSelected_ = false;     // an item was selected at the last update
  bool promptsWaiting_ = false;  // the rating / remove-ads prompts wait for the opening conversation
};
