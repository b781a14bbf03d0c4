/*
 * Runs the rating invitation from pop-in to goodbye. start looks up the buttons and the frame,
 * grows the frame to full size, binds the three buttons to one handler and fills the labels from
 * the language table. Click then tells the buttons apart by node: two of them just destroy the
 * panel, the third also passes control to GameManager.
 */
#include "game/menus/PJPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

namespace {

using ed::SystemLanguage;

struct Row {
  SystemLanguage language;
  PJPanel::Texts texts;
};

// Chinese and ChineseSimplified are separate enum values with the same texts, so a change to one
// row belongs in the other too.
const Row kRows[] = {
    {SystemLanguage::German,
     {"Vielen Dank für das Herunterladen unserer Spiele\n\nEine aufrichtige Einladung zu bewerten",
      "Es wurde Ignorieren bewertet", "abschlagen", "bewerten"}},
    {SystemLanguage::Russian,
     {"Благодарим Вас за загрузку наших игр\n\nИскреннее приглашение оценить", "Это было оценено Игнорируйте",
      "отказываться", "оценивать"}},
    {SystemLanguage::ChineseTraditional, {"感謝您下載我們的遊戲\n\n誠懇的邀請給個評價", "已評價請忽略", "拒絕", "評價"}},
    {SystemLanguage::French,
     {"Merci de télécharger nos jeux\n\nUne invitation sincère à évaluer", "Il a été évalué Ignorer", "refuser",
      "évaluer"}},
    {SystemLanguage::Chinese, {"感谢您下载我们的游戏\n\n诚恳的邀请给个评价", "已评价请忽略", "拒绝", "评价"}},
    {SystemLanguage::ChineseSimplified, {"感谢您下载我们的游戏\n\n诚恳的邀请给个评价", "已评价请忽略", "拒绝", "评价"}},
    {SystemLanguage::Japanese,
     {"私たちのゲームをダウンロードしていただき、ありがとうございます\n\n評価する誠実な招待状",
      "無視することが評価されました", "断ります", "評価します"}},
    {SystemLanguage::Korean, {"우리의 게임을 다운로드 해 주셔서 감사합니다\n\n성실한 초대 평가할", "무시이 평가되었다", "거부", "평가"}},
};

const PJPanel::Texts kOther = {"Thank you for downloading our game\n\nSincere invitation to an evaluation",
                               "Has been rated please ignore", "Refuse", "Evaluation"};

}  // namespace

void PJPanel::describe(ed::ClassBuilder<PJPanel>& c) {
  // The handler name must stay equal to the "Click" string in start, because the buttons are bound
  // by name and the compiler cannot check the match.
  c.field("tex1", &PJPanel::tex1)
      .field("tex2", &PJPanel::tex2)
      .field("btnText1", &PJPanel::btnText1)
      .field("btnText2", &PJPanel::btnText2)
      .handler("Click", &PJPanel::Click);
}
ED_REGISTER(PJPanel, "");

// Scans the table in order and returns the first match. The reference points into static data, so
// it stays valid after the panel is gone.
const PJPanel::Texts& PJPanel::textsFor(ed::SystemLanguage language) {
  for (const Row& row : kRows)
    if (row.language == language) return row.texts;
  return kOther;
}

void PJPanel::start() {
  jujue_btn = PanelKit::child(this, node(), "bg/jujue");
  pj_btn = PanelKit::child(this, node(), "bg/goto");
  close_btn = PanelKit::child(this, node(), "bg/close");
  // Grows the frame from whatever scale the template gave it; the tween is owned by this
  // component.
  if (ed::Node* bg = PanelKit::child(this, node(), "bg")) world().tweens().scale(bg, 1.0f, kPopSeconds).setOwner(this);
  for (ed::Node* button : {jujue_btn.get(), pj_btn.get(), close_btn.get()}) PanelKit::bindByName(this, button, "Click");
  const Texts& texts = textsFor(PanelKit::language());
  PanelKit::setText(tex1.get(), texts.tex1);
  PanelKit::setText(tex2.get(), texts.tex2);
  PanelKit::setText(btnText1.get(), texts.btnText1);
  PanelKit::setText(btnText2.get(), texts.btnText2);
}

void PJPanel::Click(ed::Node* node) {
  if (!node || this->node()->destroyPending()) return;  // a second tap in the closing frame
  PanelKit::buttonSound();
  if (node == close_btn.get() || node == jujue_btn.get()) {
    world().destroy(this->node());
  } else if (node == pj_btn.get()) {
    // The panel is marked for destruction before the rating starts, so a further tap is stopped by
    // the destroyPending check above.
    world().destroy(this->node());
    GameManager::GetInstance()->goToPJ();
  }
}
