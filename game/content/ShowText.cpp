/*
 * Shows an item's name by cloning a pattern label under a root node. Both nodes are looked up in
 * start, which must run before anything can be shown; the old label is removed before a new one is
 * made.
 */
#include "game/content/ShowText.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "game/content/readItemData.h"

void ShowText::describe(ed::ClassBuilder<ShowText>& c) {
  c.handler("showText", &ShowText::showText).handler("heidText", &ShowText::heidText);
}
ED_REGISTER(ShowText, "");
ED_RESET_HOOK([] { ShowText::instance = nullptr; });

void ShowText::start() {
  instance = this;
  itemNameShow = node()->find("item");
  root = node()->find("root");
}

void ShowText::showText(const std::string& itemName) {
  // Comes before the checks, so even when the pattern is missing or cloning fails, no outdated
  // name stays on screen.
  heidText();
  ed::Node* pattern = itemNameShow.get();
  ed::Node* parent = root.get();
  if (!pattern || !parent) {
    ed::Log::warning("ShowText: children \"item\" and \"root\" are needed to show " + itemName);
    return;
  }
  ed::Node* label = ed::TemplateLoader::clone(pattern, parent);
  if (!label) return;
  label->rect = pattern->rect;
  // The clone is switched on by itself, so the pattern can stay hidden.
  label->setActive(true);
  if (ed::Text* text = label->getComponent<ed::Text>()) text->text = readItemData::getInfo(itemName);
}

// At once, so a label shown right after never sits beside the old one.
void ShowText::heidText() {
  // The loop below relies on each child leaving root during the call; a deferred destroy would
  // keep the count up and never end it.
  ed::Node* parent = root.get();
  if (!parent) return;
  while (parent->childCount() > 0) world().destroyImmediate(parent->child(parent->childCount() - 1));
}
