#pragma once
// A full-screen view of a level (a room, a wall, a drawer seen close up). It binds the view's
// hotspots "btn_1" … "btn_21" to open their target panels, restores everything the player
// changed in it when it is created (and finishes what its close-ups left due at a quit), keeps
// its completion flags (stored) and event flags (held by the live panel), and answers the
// handlers interactables call by name: Over18, UseItem3, ChangeValueToFlase, openDoor, …
//
// A template may leave out any hotspot, placement group or root node: what is missing is simply
// absent.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/GameEvent.h"

class scenePanel_common : public ed::Component {
  ED_COMPONENT(scenePanel_common)

 public:
  using EventHandler = GameEvent<bool>;
  static void describe(ed::ClassBuilder<scenePanel_common>& c);
  // The views the hotspots open (named, or by the s<scene>_guizi<n> convention).
  std::vector<std::string> targets();

  int Cur_scene = 0;  // the panel's scene number within the level
  ed::Ref<ed::Node> btn_1, btn_2, btn_3, btn_4, btn_5, btn_6, btn_7, btn_8, btn_9, btn_10, btn_11,
      btn_12, btn_13, btn_14, btn_15, btn_16, btn_17, btn_18, btn_19, btn_20, btn_21;
  ed::Ref<ed::Node> sceneOBJ1, sceneOBJ2, sceneOBJ3, sceneOBJ4, sceneOBJ5, sceneOBJ6, sceneOBJ7,
      sceneOBJ8;
  ed::Ref<ed::Node> showOBJ;
  ed::Ref<ed::Node> maskObj;
  // Target panel of hotspot N; str9 empty means "back"; str21 is unused (21 passes the level).
  std::string str1, str2, str3, str4, str5, str6, str7, str8, str9, str10, str11, str12, str13,
      str14, str15, str16, str17, str18, str19, str20, str21;
  bool isOver1 = false, isOver2 = false, isOver3 = false, isOver4 = false, isOver5 = false,
       isOver6 = false, isOver10 = false, isOver11 = false, isOver12 = false, isOver13 = false,
       isOver14 = false, isOver15 = false, isOver16 = false, isOver17 = false, isOver18 = false,
       isOver19 = false, isOver20 = false, isOver21 = false;
  bool eventOver1 = false, eventOver2 = false, eventOver3 = false, eventOver4 = false,
       eventOver5 = false;
  std::string noEventList;  // hotspot numbers whose tap binding is removed at creation ("3,12")
  int nextLevel = 0;        // level handed to the game manager by hotspot 21
  EventHandler valueChange1, valueChange2, valueChange3, valueChange4, valueChange5, valueChange6,
      valueChange10, valueChange11, valueChange12, valueChange13, valueChange14, valueChange15,
      valueChange16, valueChange17, valueChange18, valueChange19, valueChange20, valueChange21;

  // ---- handlers called by name
  void Over1() { over(1); }
  void Over2() { over(2); }
  void Over3() { over(3); }
  void Over4() { over(4); }
  void Over5() { over(5); }
  void Over6() { over(6); }
  void Over10() { over(10); }
  void Over11() { over(11); }
  void Over12() { over(12); }
  void Over13() { over(13); }
  void Over14() { over(14); }
  void Over15() { over(15); }
  void Over16() { over(16); }
  void Over17() { over(17); }
  void Over18() { over(18); }
  void Over19() { over(19); }
  void Over20() { over(20); }
  void Over21() { over(21); }
  void OverEvent1() { eventOver1 = true; }
  void OverEvent2() { eventOver2 = true; }
  void OverEvent3() { eventOver3 = true; }
  void OverEvent4() { eventOver4 = true; }
  void OverEvent5() { eventOver5 = true; }
  void ChangeValueToFlase(int index);
  void UseItem1(const std::string& name);
  void UseItem2(const std::string& name) { useItem(sceneOBJ2, name); }
  void UseItem3(const std::string& name) { useItem(sceneOBJ3, name); }
  void UseItem4(const std::string& name) { useItem(sceneOBJ4, name); }
  void UseItem5(const std::string& name) { useItem(sceneOBJ5, name); }
  void UseItem6(const std::string& name) { useItem(sceneOBJ6, name); }
  void UseItem7(const std::string& name) { useItem(sceneOBJ7, name); }
  void UseItem8(const std::string& name) { useItem(sceneOBJ8, name); }
  void openDoor();
  void openMask();

  // ---- flags read directly
  bool GetOver1() const { return isOver1; }
  bool GetOver2() const { return isOver2; }
  bool GetOver3() const { return isOver3; }
  bool GetOver4() const { return isOver4; }
  bool GetOver5() const { return isOver5; }
  bool GetOver6() const { return isOver6; }
  bool GetOver10() const { return isOver10; }
  bool GetOver11() const { return isOver11; }
  bool GetOver12() const { return isOver12; }
  bool GetOver13() const { return isOver13; }
  bool GetOver14() const { return isOver14; }
  bool GetOver15() const { return isOver15; }
  bool GetOver16() const { return isOver16; }
  bool GetOver17() const { return isOver17; }
  bool GetOver18() const { return isOver18; }
  bool GetOver19() const { return isOver19; }
  bool GetOver20() const { return isOver20; }
  bool GetOver21() const { return isOver21; }
  bool GetOverEvent1() const { return eventOver1; }
  bool GetOverEvent2() const { return eventOver2; }
  bool GetOverEvent3() const { return eventOver3; }
  bool GetOverEvent4() const { return eventOver4; }
  bool GetOverEvent5() const { return eventOver5; }

  // Flags by name, as interactable templates hold them: "isOver18", "eventOver2". Null for a
  // name outside the flag vocabulary (there are no completion flags 7, 8 and 9).
  const bool* flagByName(const std::string& name) const;

  // ---- operations called directly
  void changeValueEvent(int index, bool value);
  void changeOpenGuizi(const std::string& list);
  void changeDontOpenGuizi(const std::string& list);
  void heidShowOBJ(const std::string& list);
  void Click(ed::Node* node);

  void onEnable() override;
  void start() override;

 private:
  ed::Ref<ed::Node>& hotspot(int n);
  std::string& targetName(int n);
  std::string targetOf(int n);
  bool* completionFlag(int n);
  EventHandler* completionEvent(int n);
  ed::Ref<ed::Node>& placementGroup(int n);

  void over(int n);
  void useItem(const ed::Ref<ed::Node>& group, const std::string& name);
  void heidMask(int id, ed::Node* mask);
  void fadeIn();

  void findNodes();
  void defaultTargetNames();
  void bindHotspots();
  void restoreSavedState();
  void restoreCompletionFlags();
  void restoreOpenedCabinets();
  void restorePlacedItems();
  void restoreLooseItems();
  void restoreHotspotLists();
  void restoreInventory();
  void unbindNoEventList();
  void setHotspots(const std::string& list, bool shown);
};
