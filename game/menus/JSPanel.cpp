/*
 * Keeps a current page number and redraws text and arrows from it after a tap. All three buttons
 * share one handler, which changes the number freely and leaves the bounds to showPage().
 */
#include "game/menus/JSPanel.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/menus/PanelKit.h"

void JSPanel::describe(ed::ClassBuilder<JSPanel>& c) {
  c.field("pageCount", &JSPanel::pageCount).handler("onClick", &JSPanel::onClick);
}
ED_REGISTER(JSPanel, "");

void JSPanel::start() {
  Last_btn = PanelKit::child(this, node(), "root/last");
  Next_btn = PanelKit::child(this, node(), "root/next");
  root = PanelKit::child(this, node(), "root");
  close_btn1 = PanelKit::child(this, node(), "root/close");
  TitleText = PanelKit::text(this, node(), "root/biaoti");
  contentText = PanelKit::text(this, node(), "root/neirong");
  PanelKit::popIn(this, root.get());
  for (ed::Node* button : {Last_btn.get(), Next_btn.get(), close_btn1.get()}) PanelKit::bindByName(this, button, "onClick");
  PanelKit::setText(TitleText.get(), otherInfo::getInfo(kTitleTextID));
  // Page 1 reads row 21, page 5 row 25.
  PanelKit::setText(contentText.get(), otherInfo::getInfo(nowPage + kPageTextOffset));
  // The panel opens on page 1, which has nothing before it.
  PanelKit::setActive(Last_btn.get(), false);
}

void JSPanel::onClick(ed::Node* node) {
  if (!node || closing_) return;
  PanelKit::buttonSound();
  if (node == Last_btn.get()) {
    --nowPage;
  } else if (node == Next_btn.get()) {
    ++nowPage;
  } else if (node == close_btn1.get()) {
    closing_ = true;
    PanelKit::closeAndDestroy(this, root.get());
  }
  // Also runs after a close tap, where the page is unchanged and the same text is set again.
  showPage();
}

void JSPanel::showPage() {
  // pageCount can be set from a template, so the inner max keeps the upper bound at 1 or more, as
  // clamp needs. With 5 pages, a step to 6 falls back to 5.
  nowPage = std::clamp(nowPage, 1, std::max(1, pageCount));
  if (nowPage == 1) {
    PanelKit::setActive(Last_btn.get(), false);
    PanelKit::setActive(Next_btn.get(), true);
  } else {
    // On page 5 of 5 the next arrow goes away; on page 4 both arrows show.
    PanelKit::setActive(Next_btn.get(), nowPage != pageCount);
    PanelKit::setActive(Last_btn.get(), true);
  }
  PanelKit::setText(contentText.get(), otherInfo::getInfo(nowPage + kPageTextOffset));
}
