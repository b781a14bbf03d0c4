#pragma once
// The home screen: starts the game (or offers to start over once every level is finished),
// opens the store, coin shop, sound, about, remove-ads and more-games entries, restores
// purchases, shows the coin balance and plays the main music. It also starts the game-info
// request and the purchase manager. Lives as long as the home scene; `instance` keeps pointing
// at it afterwards, so callers test it for liveness.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class homePanel : public ed::Component {
  ED_COMPONENT(homePanel)

 public:
  static inline ed::Ref<homePanel> instance;
  // The game-info switch: on when the game-info answer carried both its flags set to 1. Starts
  // off in every run and survives scene changes.
  static inline bool isOpen = false;

  // From the template
  ed::Ref<ed::Node> start_btn, removeAd_btn, reBuy_btn, MoreGame_btn, dianZan_btn, root;
  // Found by path at start
  ed::Ref<ed::Node> voice_btn, about_btn, shop_Btn, jieshao_btn, addGold_btn;
  ed::Ref<ed::Node> weiboBtn, facebookBtn;   // template
  ed::Ref<ed::Text> text1;                   // template: the restore button's label
  ed::Ref<ed::Text> goldText;

  static void describe(ed::ClassBuilder<homePanel>& c);

  void start() override;
  void onDestroy() override;

  void Click(ed::Node* node);
  void upDataGold();
  void show();
  void hied();
  void storeIsInitOk();
  void callbc(bool isOk);
  // Asks the more-games manager for the maker's list; callbc opens the list once it is there.
  void listMoreGames();
  void initInventory();

  ed::Routine UploadConfig();
  ed::Routine playMainMusic();

 private:
  void findNodes();
  void bindButtons();
  void openPanel(const std::string& path);
  int moreGamesCall_ = 0;  // our handler at the more-games manager, removed when we go
};
