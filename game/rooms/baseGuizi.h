#pragma once
// The base of everything in a room that can be opened, solved or used. Its template fields hold
// the whole recipe of what happens once the object is done: which scene panel to report to and
// which of its handlers to call, what to show and hide, which hotspots to show or hide for good,
// which item to give or take, which cabinet state to save, and whether to close the surrounding
// close-up. A subclass decides when it is done and calls onOpen(); 0.1 s later OtherCheck() runs
// the recipe. One that shows something first (a finished picture, an item popping in) calls
// completeAfter() with the length of that show. Either way the completion is saved as due the
// moment it is decided and cleared once the recipe has run, so a game quit or killed in between
// runs the recipe as soon as this object starts again. Before acting, a subclass asks GetCanOp()
// whether the preconditions hold.
//
// Subclasses register with ED_REGISTER(T, "baseGuizi") and describe only their own fields. A
// subclass that overrides start() calls baseGuizi::start() first (it finds the target); one that
// overrides update() replaces the per-frame retry of GetOBJ.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/GameEvent.h"

class scenePanel_common;

class baseGuizi : public ed::Component {
  ED_COMPONENT(baseGuizi)

 public:
  using EventHandler = GameEvent<>;
  static void describe(ed::ClassBuilder<baseGuizi>& c);

  // ---- template fields, in declaration order
  EventHandler OverEvent;              // raised as the last step of completion
  std::string GuiziName;               // this object's cabinet name (state saved in the target's scene)
  std::string CallObjName;             // the reporting scene panel (or, with customPath, a node path)
  std::string CallOverMethod;          // handler called on the target at completion ("Over18")
  int CallOverChange_flase_value_index = 0;  // completion clears this flag of the target; 0: none
  bool customPath = false;             // CallObjName is a path searched in the whole scene
  ed::Ref<ed::Node> CallObj;           // the target once found
  bool 完成后是否隐藏自己 = false;      // hide myself when done (and save my on/off state as off)
  ed::Ref<ed::Node> 完成后要打开的OBJ;   // shown at completion
  ed::Ref<ed::Node> 完成后要打开的OBJ2;  // shown at completion
  ed::Ref<ed::Node> 完成后要关闭的OBJ;   // hidden at completion
  bool playAudio = false;              // a sound plays when another object opens this one
  std::string openVoice;               // that sound under "music/"; empty: "music/guizi"
  bool isCheck = false;                // the object has preconditions
  std::string checkTrans1, checkTrans2, checkTrans3, checkTrans4;  // panel of precondition N
  std::string checkbool1, checkbool2, checkbool3, checkbool4;      // its flag ("isOver18")
  std::string overGetItemName;         // item given at completion
  std::string overDesotryItemName;     // item taken out of the inventory at completion
  bool GetItemDontDestory = false;     // the given item survives level changes
  std::string guiziPath;               // node under the target shown at completion (opened look)
  std::string Over_close_guiziPath;    // node under the target hidden at completion
  std::string saveOpenInfoKey;         // key of this object's saved on/off state; empty: none
  bool DefaultValue = false;           // the on/off state when nothing is saved
  std::string Overed_Dont_Open_guizi;  // hotspot numbers hidden for good at completion ("3,12")
  std::string Overed_Open_guizi;       // hotspot numbers shown for good at completion
  std::string 需要隐藏的遮挡物;          // obstructions: hotspot numbers hidden for good
  bool over_Aoto_close = false;        // close the enclosing close-up after completion
  float over_Aoto_time = 0;            // delay of that closing; 0 means 0.3

  // ---- operations
  bool GetCanOp();
  bool getbool(ed::Node* panel, const std::string& name);
  void onOpen();      // complete 0.1 s from now
  void completeAfter(float seconds);  // complete SECONDS from now
  bool completionDue();  // decided before the game last stopped, its recipe not yet run
  void OtherCheck();  // complete now
  void GetOBJ();
  void aotoClose(int id, ed::Node* node);  // timer callback: close the close-up holding NODE

  void start() override;
  void update() override;

 protected:
  scenePanel_common* targetPanel() const;  // the scene panel on CallObj, if any
  // Saves the completion as due for a subclass that runs the recipe itself after its show.
  void markCompletionDue();

 private:
  void open_(int id);
  std::string completionDueKey() const;
  bool precondition(const std::string& panelName, const std::string& flagName);
  void openObject(ed::Node* obj);
  void closeObject(ed::Node* obj);
  void hideMyself();
  void showCabinetLook(const std::string& path, bool open);
  void saveCabinetState(const std::string& name, bool open);  // in the target panel's scene
  void hideHotspotsForGood(const std::string& list, const char* fieldName);
  void showHotspotsForGood(const std::string& list);
  void startAutoClose();
};
