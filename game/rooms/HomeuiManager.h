#pragma once
// An earlier variant of the in-level overlay, kept for scenes built with it: the same bar and
// drawer node paths as uiManager, but every slot is a fresh copy of the pattern, the scroll view
// only scrolls with more than four items, no name label, no wheel, reminder, coin label or
// start-up offers, a video button that opens the coins panel, a remove-ads button that buys at
// once, and its own table of reading panels. Pickups and placement spots never address it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class HomeuiManager : public ed::Component {
  ED_COMPONENT(HomeuiManager)

 public:
  static void describe(ed::ClassBuilder<HomeuiManager>& c);

  ed::Ref<ed::Node> btn_help, btn_home, btn_dianzan, btn_moreGame, itemRoot, itemRootShow, itemClone, addGoldRoot,
      btn_setting, root, btn_vedio, removeAD_btn, root2, btn_voice, btn_shouHui, btn_huiqu;
  ed::Ref<ed::Node> beibao, openBeibao;  // template
  int itemCount = 0;

  void addItem(const std::string& itemName) { initAddItem(itemName); }
  void initAddItem(const std::string& itemName);
  void deleItem(const std::string& itemName);
  void selectItem(ed::Node* slot);
  void clearSeleObj(ed::Node* ignored);
  void Click(ed::Node* node);
  void showInventory();
  void hideSetting();

  void awake() override;

 private:
  void findNodes();
  void bindButtons();
  void openSetting();
  ed::Node* openUnderOverlay(const std::string& path);
  void fitContent();
  void itemEvents(const std::string& itemName);
  void openEventPanel(const std::string& panel, bool callShow);

  ed::Vec2 contentStart_;
};
