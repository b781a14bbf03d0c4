#pragma once
// The steps both in-level overlays (uiManager and its earlier variant HomeuiManager) take the
// same way: sliding the inventory bar in and out, closing the settings drawer, filling a slot
// and clearing the selection marks, giving an item up from the saved inventory.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/services/NewEventInterface.h"

class OverlayKit {
 public:
  static constexpr float kBarMoveSeconds = 0.5f;
  static constexpr float kBarShownX = 524, kBarHiddenX = 655;
  static constexpr float kDrawerMoveSeconds = 0.5f;
  static constexpr float kDrawerClosedX = -550, kDrawer2ClosedY = 338;

  // The bar and the buttons around it: "huiqu" hides the bar, the bag "beibao" shows it, and
  // "openBeibao" stands for the bag while the bar is out.
  struct Bar {
    ed::Ref<ed::Node> bar, huiqu, beibao, openBeibao;
  };

  // Slides the bar away when it is shown, else into view, and swaps the bag buttons.
  static void toggleBar(ed::Component& owner, const Bar& nodes);
  // Moves both drawers out of view; the settings button comes back once the first one is away.
  static void closeDrawers(ed::Component& owner, const ed::Ref<ed::Node>& drawer, const ed::Ref<ed::Node>& drawer2,
                           const ed::Ref<ed::Node>& settingButton);

  // Names SLOT after ITEM_NAME and shows the item's picture (the stand-in, logged, when it has
  // none); a tap on the slot goes to ON_TAP.
  static void fillSlot(ed::Node* slot, const std::string& itemName, callBC onTap);
  static void clearMarks(ed::Node* content);
  // Takes ITEM_NAME out of the saved inventory, whichever of the two lists holds it.
  static void removeFromStore(const std::string& itemName);
};
