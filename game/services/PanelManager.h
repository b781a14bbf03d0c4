#pragma once
// The panel stack of one scene: opens room views from templates on top of each other, parks the
// previous view off screen under its own node so "back" shows it exactly as it was, reuses a
// view seen before, and places free-standing pop-ups under a parent the caller picks. Built anew
// in every scene (its node belongs to the scene and takes the parked panels with it).
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ed {
class Node;
}

class PanelManager : public ed::Component {
  ED_COMPONENT(PanelManager)

 public:
  static inline const std::string kPanelRoot = "Canvas_scene/PanelRoot";
  static inline const std::string kWaitingTemplate = "Prefabs/public/waiting";

  static inline ed::Ref<PanelManager> instance;
  static inline ed::Ref<ed::Node> obj;  // the service's node; panels parked here are off screen

  ed::Ref<ed::Node> pageRoot;
  std::vector<ed::Ref<ed::Node>> panelList;  // bottom first; the last entry is on screen
  ed::Ref<ed::Node> waitingPanel;

  static PanelManager* GetInstance();
  static void describe(ed::ClassBuilder<PanelManager>& c);
  void awake() override;
  void onDestroy() override;

  ed::Node* Load(const std::string& path, const std::string& name, bool HeidLastPanel = true);
  ed::Node* LoadOther(const std::string& path, ed::Node* parent);
  void lastPanel(bool dele = false);
  void heidPanel(bool dele = false);
  ed::Node* GetPanel(const std::string& name);
  void showWaiting(int second, ed::Node* parent);
  void closeWaiting();

 private:
  ed::Node* findPanel(const std::string& name);
  void refreshPageRoot();
  void dropDeadEntries();
  ed::Routine closeWaitingAfter(int second);

  int pruneHook_ = 0;
};
