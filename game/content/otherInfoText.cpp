/*
 * Copies the table text for textID into the Text on the same node; without a Text it logs an
 * error, and an id the table lacks leaves the label empty.
 */
#include "game/content/otherInfoText.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"

void otherInfoText::describe(ed::ClassBuilder<otherInfoText>& c) { c.field("textID", &otherInfoText::textID); }
ED_REGISTER(otherInfoText, "");

void otherInfoText::start() {
  auto* label = node()->getComponent<ed::Text>();
  if (!label) {
    ed::Log::error("otherInfoText on " + node()->name() + " has no Text to fill");
    return;
  }
  label->text = otherInfo::getInfo(textID);
}
