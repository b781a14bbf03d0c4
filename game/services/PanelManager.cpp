/*
 * Keeps opened panels on a stack and moves their nodes between two parents: the page root for what
 * is shown, and this component's node for what is parked. Load pushes; lastPanel and heidPanel
 * pop. findPanel searches both parents, so a parked panel is reused by name instead of being built
 * again. Stack entries are Refs that can die at any time, so methods that use the stack call
 * dropDeadEntries first, and a hook repeats it at the end of each frame.
 */
#include "game/services/PanelManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "game/core/GameManager.h"

ED_RESET_HOOK([] {
  PanelManager::instance.reset();
  PanelManager::obj.reset();
});

void PanelManager::describe(ed::ClassBuilder<PanelManager>&) {}
ED_REGISTER(PanelManager, "");

PanelManager* PanelManager::GetInstance() {
  // A manager already marked for destruction still resolves through the Ref, so it is tested for
  // and replaced by a new one.
  if (PanelManager* live = instance.get(); live && !live->node()->destroyPending()) return live;
  ed::Node* node = ed::World::current().createNode("PanelManager");
  node->addComponent<PanelManager>();
  // Relies on awake() having set instance while the component was being added.
  return instance.get();
}

void PanelManager::awake() {
  instance = this;
  obj = node();
  refreshPageRoot();
  // Panels that closed themselves this frame leave the stack before anyone reads it again.
  ed::Ref<PanelManager> self(this);
  pruneHook_ = world().addFrameHook(ed::FramePhase::EndOfFrame, [self] {
    if (PanelManager* live = self.get()) live->dropDeadEntries();
  });
}

void PanelManager::onDestroy() { world().removeFrameHook(pruneHook_); }

void PanelManager::refreshPageRoot() {
  ed::Node* root = pageRoot.get();
  // An inactive or dying root is looked up again. The search may find nothing, which is why users
  // of pageRoot fall back to node().
  if (!root || !root->activeInHierarchy() || root->destroyPending()) pageRoot = world().find(kPanelRoot);
}

// A destroyed panel leaves the stack with all its entries, so no entry ever reads as empty.
void PanelManager::dropDeadEntries() {
  std::erase_if(panelList, [](const ed::Ref<ed::Node>& p) { return !p || p->destroyPending(); });
}

ed::Node* PanelManager::findPanel(const std::string& name) {
  refreshPageRoot();
  // The page root comes first, so a shown panel wins over a parked one of the same name. Only
  // direct children are compared.
  for (ed::Node* holder : {pageRoot.get(), node()}) {
    if (!holder) continue;
    for (ed::Node* child : holder->children())
      if (child->name() == name && !child->destroyPending()) return child;
  }
  return nullptr;
}

ed::Node* PanelManager::Load(const std::string& path, const std::string& name, bool HeidLastPanel) {
  dropDeadEntries();
  // Counted before the push below, so n > 0 means an earlier panel exists and back() is that
  // panel.
  size_t n = panelList.size();
  if ((path + name).empty()) return nullptr;
  ed::Node* panel = findPanel(name);
  if (!panel) panel = ed::TemplateLoader::instantiate(path + name, node());
  if (!panel) return nullptr;
  refreshPageRoot();
  panel->setParent(node());
  panel->setParent(pageRoot.get() ? pageRoot.get() : node());
  panel->setAsLastSibling();
  // findPanel matches on this name, so it is what lets a later Load find the panel again.
  panel->setName(name);
  // Off and on again, so its on-show handlers run on every opening.
  panel->setActive(false);
  panel->setActive(true);
  if (n > 0 && HeidLastPanel) {
    // Parked by changing its parent alone; its active flag stays as it was. Reopening the top
    // panel must not park it: loading A twice gives the stack A, A with A still on screen.
    if (ed::Node* previous = panelList.back().get(); previous && previous != panel) previous->setParent(node());
  }
  panelList.push_back(panel);
  return panel;
}

// Nothing is pushed on panelList here, so opening a pop-up adds no step for lastPanel to go back
// through.
ed::Node* PanelManager::LoadOther(const std::string& path, ed::Node* parent) {
  if (path.empty()) return nullptr;
  ed::Node* panel = findPanel(path);
  if (!panel) panel = ed::TemplateLoader::instantiate(path, parent);
  if (!panel) return nullptr;
  panel->setParent(parent);
  panel->setActive(true);
  return panel;
}

void PanelManager::lastPanel(bool dele) {
  dropDeadEntries();
  // The bottom panel is never popped here, and the line after next needs two entries to index
  // safely.
  if (panelList.size() <= 1) return;
  ed::Node* top = panelList.back().get();
  ed::Node* below = panelList[panelList.size() - 2].get();
  refreshPageRoot();
  below->setActive(true);
  below->setParent(pageRoot.get() ? pageRoot.get() : node());
  below->setAsLastSibling();
  panelList.pop_back();
  if (top == below) return;  // the same view twice in a row: it stays on screen
  if (dele) {
    world().destroy(top);
    // The panel may sit deeper in the stack too: from B, A, B the pop leaves B, A, and destroying
    // B leaves just A.
    dropDeadEntries();
  } else {
    top->setParent(node());
    top->setActive(false);
  }
}

// Unlike lastPanel this brings nothing back from below and may empty the stack. The panel is
// parked, so Load can still find it by name.
void PanelManager::heidPanel(bool) {
  dropDeadEntries();
  if (panelList.empty()) return;
  ed::Node* top = panelList.back().get();
  panelList.pop_back();
  top->setParent(node());
  top->setActive(false);
}

ed::Node* PanelManager::GetPanel(const std::string& name) {
  if (ed::Node* panel = findPanel(name)) return panel;
  ed::Log::info("没有发现对象----" + name);
  return nullptr;
}

void PanelManager::showWaiting(int second, ed::Node* parent) {
  // Removes the earlier overlay first, since waitingPanel can track only one.
  if (ed::Node* old = waitingPanel.get()) world().destroy(old);
  waitingPanel = ed::TemplateLoader::instantiate(kWaitingTemplate, parent);
  if (ed::Node* overlay = waitingPanel.get()) overlay->setActive(true);
  // With 0 seconds no routine starts, and the overlay stays until closeWaiting() is called.
  if (second != 0) startRoutine(closeWaitingAfter(second));
}

ed::Routine PanelManager::closeWaitingAfter(int second) {
  co_await ed::WaitSeconds{double(second)};
  closeWaiting();
}

// Also valid with no overlay up: GameManager, when there is one, is told either way.
void PanelManager::closeWaiting() {
  if (ed::Node* overlay = waitingPanel.get()) world().destroy(overlay);
  waitingPanel.reset();
  if (GameManager* gm = GameManager::instance.get()) gm->closeWaiting_();
}
