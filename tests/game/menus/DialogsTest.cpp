// The small dialogs: texts by language, each label's row, the introduction pages' bounds, the message box, the
// remove-ads offer's single purchase, the no-network notice and the rating panels.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/JSPanel.h"
#include "game/menus/PJPanel.h"
#include "game/menus/adShowPanel.h"
#include "game/menus/messageShow.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

using ed::SystemLanguage;

// Opens the small dialogs by prefab path, reads their labels and taps their buttons, looking at
// the preferences, the log, the opened pages and the device for the effect. There is no fixture: a
// test that needs a world builds its own, and the language tables build one per row, so a language
// or preference does not carry over. Language and preferences are set before the panel opens,
// because its labels and buttons are expected to reflect them from the start. A Ref is used where
// a tap should destroy the dialog, as it can still be tested afterwards.
TEST(Dialogs, TheRatingInvitationSpeaksEightLanguagesAndEnglishForTheRest) {
  struct Case {
    SystemLanguage language;
    const char* refuse;
  };
  // Chinese and ChineseSimplified share one text, while ChineseTraditional has its own. Spanish
  // and Unknown have none and fall back to English.
  for (Case c : {Case{SystemLanguage::German, "abschlagen"}, {SystemLanguage::Russian, "отказываться"},
                 {SystemLanguage::ChineseTraditional, "拒絕"}, {SystemLanguage::French, "refuser"},
                 {SystemLanguage::Chinese, "拒绝"}, {SystemLanguage::ChineseSimplified, "拒绝"},
                 {SystemLanguage::Japanese, "断ります"}, {SystemLanguage::Korean, "거부"},
                 {SystemLanguage::English, "Refuse"}, {SystemLanguage::Spanish, "Refuse"},
                 {SystemLanguage::Unknown, "Refuse"}})
    EXPECT_STREQ(PJPanel::textsFor(c.language).btnText1, c.refuse) << ed::languageName(c.language);

  MenuWorld w;
  // Goes through the real panel with a language from the fallback group, so the panel's own use of
  // the texts is covered as well as the table.
  w.language(SystemLanguage::Spanish);
  ed::Node* invitation = w.open("Prefabs/public/PJPanel", w.uiRoot());
  EXPECT_EQ(w.label(invitation, "bg/tex1"), "Thank you for downloading our game\n\nSincere invitation to an evaluation");
  EXPECT_EQ(w.label(invitation, "bg/goto/Text"), "Evaluation");
  w.run(0.6);
  ed::Ref<ed::Node> ref(invitation);
  ASSERT_TRUE(w.tap(invitation, "bg/goto"));
  // No time is run after the tap: this dialog goes away at once.
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.opened.size(), 1u);
  // Following the invitation does not count as having rated, unlike the rating button of the
  // video-or-rate offer, which stores hasPJ.
  EXPECT_FALSE(w.prefs().hasKey("hasPJ"));
}

TEST(Dialogs, TheCoinOffersTextsByLanguage) {
  struct Case {
    SystemLanguage language;
    const char* watch;
    const char* notReady;
  };
  // The two texts do not cover the same languages. Traditional Chinese, Japanese and German have
  // their own not-ready message but an English "Watch Video"; Spanish gets English for both.
  for (Case c : {Case{SystemLanguage::ChineseSimplified, "观看视频", "广告尚未准备好，请稍等片刻，然后再试一次"},
                 {SystemLanguage::ChineseTraditional, "Watch Video", "廣告尚未準備好，請稍等片刻，然後再試一次"},
                 {SystemLanguage::Japanese, "Watch Video", "広告が準備されていません。もう一度お試しください"},
                 {SystemLanguage::German, "Watch Video", "Werbung ist nicht fertig, bitte versuche es erneut"},
                 {SystemLanguage::Spanish, "Watch Video",
                  "Advertisement is not ready,please wait for a while and then try again."}}) {
    MenuWorld w;
    // Neither text function takes a language, so it has to be set on the world before they are
    // called.
    w.language(c.language);
    EXPECT_EQ(adShowPanel::watchVideoText(), c.watch) << ed::languageName(c.language);
    EXPECT_EQ(adShowPanel::notReadyText(), c.notReady) << ed::languageName(c.language);
  }
}

TEST(Dialogs, IntroductionPagesStayBetweenOneAndFive) {
  MenuWorld w;
  ed::Node* pages = w.open("Prefabs/public/JSPanel", w.uiRoot());
  w.run(0.5);
  // On the first page there is nothing to go back to, so the back button "last" is hidden.
  EXPECT_FALSE(w.active(pages, "root/last"));
  // Four taps lead from page 1 to page 5. The expected text is found at the offset plus the page
  // number, so page 2 reads row kPageTextOffset + 2.
  for (int page = 2; page <= 5; ++page) {
    ASSERT_TRUE(w.tap(pages, "root/next"));
    EXPECT_EQ(w.label(pages, "root/neirong"), otherInfo::getInfo(JSPanel::kPageTextOffset + page));
  }
  EXPECT_FALSE(w.active(pages, "root/next"));
  EXPECT_TRUE(w.active(pages, "root/last"));
  // Four taps back from page 5 end on page 1, where the two buttons have swapped their visibility
  // again.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(w.tap(pages, "root/last"));
  EXPECT_FALSE(w.active(pages, "root/last"));
  EXPECT_TRUE(w.active(pages, "root/next"));
  EXPECT_EQ(w.label(pages, "root/neirong"), otherInfo::getInfo(JSPanel::kPageTextOffset + 1));
}

// Labels whose text row is easily mixed up with one meant for another panel.
TEST(Dialogs, EachLabelReadsWhatItsPanelIsFor) {
  struct Case {
    SystemLanguage language;
    const char* panel;
    const char* label;
    const char* text;
  };
  // The expected words are written out here and not fetched through the game's text functions; a
  // label wired to the wrong row would otherwise go unnoticed if both sides used that row.
  for (Case c : {Case{SystemLanguage::English, "Prefabs/public/moreGamePanel", "root/biaoti", "More games"},
                 {SystemLanguage::Japanese, "Prefabs/public/moreGamePanel", "root/biaoti", "ほかのゲーム"},
                 {SystemLanguage::English, "Prefabs/public/LookVedioPanel", "root/LookVedio/Text", "Watch a video"},
                 {SystemLanguage::Chinese, "Prefabs/public/LookVedioPanel", "root/LookVedio/Text", "观看视频"},
                 {SystemLanguage::English, "Prefabs/public/JSPanel", "root/biaoti", "About the game"},
                 {SystemLanguage::English, "Prefabs/public/JSPanel", "root/neirong",
                  "Each level is a room. Tap what you see, look closely, and find the door out."},
                 {SystemLanguage::English, "Prefabs/public/reStartGame", "root/quxiao/Text", "Cancel"},
                 {SystemLanguage::English, "Prefabs/public/LevelPanel", "root/ClearData/1/Text", "Replay"}}) {
    MenuWorld w;
    w.language(c.language);
    ed::Node* panel = w.open(c.panel, w.uiRoot());
    EXPECT_EQ(w.label(panel, c.label), c.text) << c.panel << " in " << ed::languageName(c.language);
  }
}

TEST(Dialogs, TheMessageBoxShowsWhatTheGameManagerAsked) {
  MenuWorld w;
  ed::Node* box = ed::TemplateLoader::instantiate("Prefabs/public/messageBox", w.uiRoot());
  // The first argument lands in the label message1 and the second in message, which is easy to
  // swap by their names.
  box->getComponent<messageShow>()->showMessage("Tips", "The AD is not ready, please try later");
  w.run(0.5);
  EXPECT_EQ(w.label(box, "root/message1"), "Tips");
  EXPECT_EQ(w.label(box, "root/message"), "The AD is not ready, please try later");
  ed::Ref<ed::Node> ref(box);
  ASSERT_TRUE(w.tap(box, "root/ok"));
  // Unlike the rating invitation, the box is given a moment to disappear before the Ref is
  // checked.
  w.run(0.3);
  EXPECT_FALSE(ref);
}

TEST(Dialogs, BuyingAdRemovalStartsOnePurchaseAndTakesTheOfferAway) {
  MenuWorld w;
  ed::Ref<ed::Node> offer = w.open("Prefabs/public/RemoveADPanel", w.uiRoot());
  EXPECT_EQ(w.label(offer.get(), "title"), langChange::GetstoreDetil3());
  ed::Node* buy = offer->find("Buy");
  ASSERT_TRUE(w.tap(buy));
  // The offer is still there and still takes this second tap, so the panel itself must remember
  // that a purchase has begun. The log shows the product once.
  ASSERT_TRUE(w.tap(buy));
  w.run(0.5);
  EXPECT_FALSE(offer);
  EXPECT_EQ(w.log.count("kiwa3_rond_ad"), 1);
}

TEST(Dialogs, TheRatingRequestIsDisabledOnceRated) {
  MenuWorld w;
  // Stored before opening: the request still appears with its usual text, but its button can no
  // longer be used.
  w.prefs().setInt("hasPJ", 1);
  ed::Node* request = w.open("Prefabs/public/EvaluatePanel", w.uiRoot());
  EXPECT_FALSE(request->find("root/pjBtn")->getComponent<ed::Button>()->interactable());
  EXPECT_EQ(w.label(request, "root/neirong1"), langChange::GetEvaluateDetil1());
}

TEST(Dialogs, LeavingFromTheNoNetworkNoticeQuits) {
  MenuWorld w;
  ed::Node* notice = w.open("Prefabs/public/NoNetPanel", w.uiRoot());
  w.run(0.5);
  EXPECT_EQ(w.label(notice, "root/taitl"), "No network connection");
  ASSERT_TRUE(w.tap(notice, "root/leaveGame"));
  // Leaving is seen as a request on the test's device, so the test program itself goes on.
  EXPECT_TRUE(w.device->quitRequested());
}

TEST(Dialogs, TheNoNetworkNoticeLiesOverAConversation) {
  MenuWorld w;
  // The conversation is opened first and under a different parent, the scene canvas's PanelRoot. A
  // tap on a covered button fails, so the successful tap below proves that the notice lies on top.
  w.open("Prefabs/public/talkPanel", w.world.find("Canvas_scene/PanelRoot"));
  ed::Node* notice = w.open("Prefabs/public/NoNetPanel", w.uiRoot());
  w.run(0.5);
  ASSERT_TRUE(w.tap(notice, "root/leaveGame"));
  EXPECT_TRUE(w.device->quitRequested());
}

TEST(Dialogs, VideoOrRateOfferDisablesWhatWasDone) {
  MenuWorld w;
  // Only the video counts as done here, so its button is disabled while the rating button stays
  // usable.
  w.prefs().setInt("lookVedio", 1);
  ed::Node* offer = w.open("Prefabs/public/LookVedioPanel", w.uiRoot());
  EXPECT_FALSE(offer->find("root/LookVedio")->getComponent<ed::Button>()->interactable());
  EXPECT_TRUE(offer->find("root/pjBtn")->getComponent<ed::Button>()->interactable());
  w.run(0.5);
  ASSERT_TRUE(w.tap(offer, "root/pjBtn"));
  // Tapping the rating button is enough to store hasPJ and opens one page.
  EXPECT_EQ(w.prefs().getInt("hasPJ"), 1);
  EXPECT_EQ(w.opened.size(), 1u);
}

}  // namespace
