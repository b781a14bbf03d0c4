#pragma once
// What the placement spots share: the player selects an item in the bar and taps the spot; an
// accepted item is reported to the spot's scene panel by name, stored as placed in that panel's
// scene and, unless the spot keeps it, consumed. The variants differ in what they accept, what
// they show and when they are complete.
#include <functional>
#include <initializer_list>
#include <string>

#include "game/rooms/baseGuizi.h"

class putItemSpot : public baseGuizi {
  ED_COMPONENT(putItemSpot)

 public:
  static void describe(ed::ClassBuilder<putItemSpot>& c);

  ed::Ref<ed::Node> click_btn;    // the tap area "click"
  std::string callUseItemMethod;  // handler called on the target with the placed item's name
  bool 不销毁道具 = false;         // the item stays in the inventory after placing
  bool isOver = false;            // complete: further taps do nothing
  EventHandler cantOPEvent;       // an accepted item was offered but the preconditions do not hold
  EventHandler clickEvent;        // tapped with no accepted item selected

  void start() override;
  virtual void Click(ed::Node* node) = 0;

 protected:
  // What one accepted item of putItem_op_3 / putItem_op_more does once placed.
  struct Recipe {
    const std::string& dontOpen;  // hotspots hidden for good
    const std::string& open;      // hotspots shown for good
    ed::Ref<ed::Node> object;     // shown
    const std::string& cabinet;   // cabinet look shown under the target
  };
  struct RecipeFor {
    const std::string& item;
    Recipe recipe;
  };
  // A tap on the tap area places the selected item with the recipe of the first entry naming
  // it; a tap with any other item (or none) raises clickEvent.
  void placeByRecipe(ed::Node* tapped, std::initializer_list<RecipeFor> recipes);
  // Places NAME with RECIPE and completes (0.1 s later); the tap has been checked already.
  void placeWithRecipe(const std::string& name, const Recipe& recipe);

  // True when NAME is one of USE_ITEMS (a substring test) and the preconditions hold; otherwise
  // refuses the tap (clickEvent) or the operation (cantOPEvent) and answers false.
  bool accepts(const std::string& name, const std::string& useItems);
  // True when the preconditions hold; otherwise shakes the spot and raises cantOPEvent.
  bool canOperate();
  // A tap with NAME selected ("" for none) that the spot does not take: a wrong item shakes the
  // spot; either way clickEvent is raised.
  void refuse(const std::string& name);
  // Shows SHOWN for the accepted NAME (popping it in when ANIMATE), reports the placing,
  // completes when IS_COMPLETE says so (after the pop-in when animated) and consumes the item.
  void showPlaced(const std::string& name, ed::Node* shown, bool animate, const std::function<bool()>& isComplete);

  void bindTap(ed::Node* area);
  std::string selectedItem() const;  // "" when nothing is selected
  void playTapSound();
  // Reports the placing to the target and stores it in the target's scene. False (logged) when
  // the target named in the template is not there.
  bool reportPlacement(const std::string& name);
  void callUseItem(const std::string& name);
  void storePlaced(const std::string& name);
  void consume(const std::string& name);
  void popIn(ed::Node* item);
  void completeNow();
  void completeAfterPopIn();
};
