/*
 * Runs the games list, its pictures and the panel against a test server held by RemoteWorld. The
 * manager reads the list into urlList, fetches a picture for each row into iconInfo and only then
 * answers those who asked, so the tests wait for an answer before they look at either map. The
 * panel test asks for the list first, so that the panel opens with the rows already there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Node.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "game/core/GameConnections.h"
#include "game/monetization/MoreGameManager.h"
#include "game/monetization/moreGamePanel.h"
#include "tests/game/monetization/RemoteWorld.h"

using ed::test::RemoteWorld;

namespace {

// A component that asks for the list, as the home screen does, and notes the answers.
struct Asker {
  std::vector<bool> answers;
  ed::Component* owner;
  // Handed out by DownLoadConfig and needed later to stop listening through deleCall.
  int id;
  Asker(RemoteWorld& w, const char* name) {
    owner = w.world->createNode(name)->addComponent<moreGamePanel>();
    owner->setEnabled(false);  // only a holder here, not a panel
    // The callback captures this, so an Asker must not be moved or copied while the manager can
    // still call it.
    id = MoreGameManager::GetInstance()->DownLoadConfig(owner, [this](bool ok) { answers.push_back(ok); });
  }
};

// The fields are address, index and a number. Rows 1, 2 and 3 survive: the extra field on row 2 is
// ignored, and row 3 is read although the line before it was dropped. The others go because their
// third field is 613, a field is missing, index 2 is already taken, the address is not http or
// https, or "07" is not a plain number.
const char* kList =
    "https://example.org/attic|1|614\r\n"
    "https://example.org/lighthouse|2|615|extra field\n"
    "https://example.org/ourselves|4|613\n"
    "https://example.org/clock|3|616\n"
    "short|9\n"
    "https://example.org/again|2|617\n"
    "javascript:alert(1)|5|618\n"
    "https://example.org/zero|07|619\n"
    "\n";

// A real picture of the game's own, larger than the strip shows.
std::string realPicture() {
  // Without ED_ASSETS, or with the file missing, the text stays empty. The test is then marked as
  // failed here but goes on.
  const char* shipped = std::getenv("ED_ASSETS");
  std::string picture = shipped ? ed::Resources::readFile(std::string(shipped) + "/gallery/dusk.png").value_or("") : "";
  EXPECT_FALSE(picture.empty()) << "the shipped picture gallery/dusk.png";
  return picture;
}

void serveGames(RemoteWorld& w) {
  // The double slash is part of the path the manager asks for. Pictures are requested by the index
  // in a row's second field, so row 1 leads to 1.JPG.
  w.server.serve("/pemka//config.txt", kList);
  // A PNG behind a .JPG name: the test later expects a JPEG in iconInfo, so the manager has to
  // decode the picture and encode it anew.
  w.server.serve("/pemka/1.JPG", realPicture(), 200, "image/png");
  w.server.serve("/pemka/3.JPG", "this is not a picture", 200, "image/jpeg");  // 2.JPG: 404
}

}  // namespace

TEST(MoreGameManager, ReadsTheListSkipsBadLinesAndCountsFailedPictures) {
  RemoteWorld w;
  serveGames(w);
  Asker home(w, "homePanel");
  // The pointer is set by now, because Asker's constructor has called GetInstance.
  auto* m = MoreGameManager::instance.get();
  ASSERT_TRUE(w.until([&] { return !home.answers.empty(); }));
  EXPECT_EQ(home.answers, std::vector<bool>{true});
  EXPECT_EQ(m->urlList, (std::map<std::string, std::string>{{"1", "https://example.org/attic"},
                                                           {"2", "https://example.org/lighthouse"},
                                                           {"3", "https://example.org/clock"}}));
  // Rows 2 and 3 have an entry without a picture. Failed pictures must be counted as done, or the
  // answer would never come.
  ASSERT_EQ(m->iconInfo.size(), 3u);
  ASSERT_TRUE(m->iconInfo.at(1));
  auto thumbnail = ed::PictureHeader::jpegSize(*m->iconInfo.at(1));
  ASSERT_TRUE(thumbnail) << "a JPEG thumbnail is kept, not the download";
  EXPECT_LE(thumbnail->x, MoreGameManager::kThumbnailWidth);
  EXPECT_LE(thumbnail->y, MoreGameManager::kThumbnailHeight);
  EXPECT_FALSE(m->iconInfo.at(2)) << "404";
  EXPECT_FALSE(m->iconInfo.at(3)) << "not a picture";
  EXPECT_TRUE(m->isHaveInfo);
  EXPECT_TRUE(w.log.contains("https://example.org/attic|1|614")) << "carriage returns are removed";
  for (const char* skipped : {"fewer than three fields", "listed twice", "not http or https", "not a plain number"})
    EXPECT_TRUE(w.log.contains(skipped)) << skipped;
  EXPECT_EQ(w.world->find("MoreGameManager"), m->node());

  // Asking again answers at once, to everyone still listening, without a new download.
  auto requests = w.server.requests().size();
  // The constructor itself asks, so the answer is there when it returns and no waiting is needed.
  Asker later(w, "other");
  EXPECT_EQ(later.answers, std::vector<bool>{true});
  EXPECT_EQ(home.answers, (std::vector<bool>{true, true}));
  // The two ways to stop listening: home signs off with its id, later simply has its node
  // destroyed. The step lets the destruction take effect before the third ask.
  m->deleCall(home.id);
  w.world->destroy(later.owner->node());
  w.world->step(0.1f);
  Asker third(w, "third");
  EXPECT_EQ(home.answers.size(), 2u);
  EXPECT_EQ(later.answers.size(), 1u) << "a destroyed listener is skipped";
  EXPECT_EQ(w.server.requests().size(), requests);
}

TEST(MoreGameManager, AFailedListAnswersFalseAndTheNextAskTriesAgain) {
  // Nothing is served yet, so the request for the list fails.
  RemoteWorld w;
  Asker home(w, "homePanel");
  Asker twice(w, "again");  // asked while the download runs: one request only
  ASSERT_TRUE(w.until([&] { return !home.answers.empty(); }));
  EXPECT_EQ(home.answers, std::vector<bool>{false});
  EXPECT_EQ(twice.answers, std::vector<bool>{false});
  // Both askers share this single request, and a failed list leads to no picture requests.
  EXPECT_EQ(w.server.requests().size(), 1u);
  EXPECT_FALSE(MoreGameManager::instance->isHaveInfo);
  EXPECT_TRUE(MoreGameManager::instance->urlList.empty());

  serveGames(w);
  // This ask brings a callback of its own that does nothing. The second answer reaches home
  // because its first registration outlived the failure.
  MoreGameManager::instance->DownLoadConfig(home.owner, [](bool) {});
  ASSERT_TRUE(w.until([&] { return home.answers.size() == 2; }));
  EXPECT_EQ(home.answers.back(), true);
}

TEST(moreGamePanel, ShowsOneRowPerGameOnAStripOf604UnitsEach) {
  RemoteWorld w;
  serveGames(w);
  Asker home(w, "homePanel");
  ASSERT_TRUE(w.until([&] { return !home.answers.empty(); }));

  const char* shipped = std::getenv("ED_ASSETS");
  // Must be set before the template is instantiated, since the prefab is read from below this
  // root.
  ed::Resources::setRoot(shipped ? shipped : ED_ASSETS_DIR);
  std::vector<std::string> opened;
  // Collects the addresses instead of opening them; returning true reports success.
  GameConnections::device().setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ed::Node* panel = ed::TemplateLoader::instantiate("Prefabs/public/moreGamePanel", nullptr);
  ASSERT_NE(panel, nullptr);
  w.world->step(0.5f);
  ed::Node* content = panel->find("root/Scroll View/Viewport/Content");
  ASSERT_NE(content, nullptr);
  // Three rows of 604 units each: 3 × 604 = 1812.
  EXPECT_EQ(content->rect.size.x, 1812);
  ASSERT_EQ(content->children().size(), 3u);
  EXPECT_EQ(panel->find("root")->rect.scale.x, 1) << "popped in";
  // The node inside each row is named after the game's index, so "1" sits in the first row and "2"
  // in the second.
  ed::Node* first = content->children()[0]->find("1");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->getComponent<ed::Image>()->hasPictureBytes());
  // A row whose picture failed still appears, only without picture bytes.
  EXPECT_FALSE(content->children()[1]->find("2")->getComponent<ed::Image>()->hasPictureBytes());
  EXPECT_TRUE(content->children()[2]->activeSelf());

  auto* logic = panel->getComponent<moreGamePanel>();
  // Click gets the picture node, Click1 the button below it. Both must lead to the address of
  // their own row: index 1 to attic, index 3 to clock.
  logic->Click(first);
  logic->Click1(content->children()[2]->find("3/goto"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/attic", "https://example.org/clock"}));

  logic->onClick(panel->find("root/close"));
  w.world->step(0.5f);
  w.world->step(0.1f);
  EXPECT_EQ(w.world->find("moreGamePanel"), nullptr) << "closed and destroyed";
}

// A list of hundreds of games with pictures of megabytes: a bounded strip, a few transfers at a
// time, a bounded sum of bytes, and a small thumbnail kept of each picture.
TEST(MoreGameManager, WhatTheServerSendsIsBoundedInRowsTransfersAndBytes) {
  RemoteWorld w;
  std::string list;
  // Row 13 gets index 13 and the number 713. No row can produce 613, so none is dropped for its
  // number and only the limit shortens the list.
  for (int i = 1; i <= 200; ++i) list += "https://example.org/game" + std::to_string(i) + "|" + std::to_string(i) + "|7" + std::to_string(i) + "\n";
  w.server.serve("/pemka//config.txt", list);
  std::string picture = realPicture();
  for (int i = 1; i <= 3; ++i) w.server.serve("/pemka/" + std::to_string(i) + ".JPG", picture, 200, "image/png");
  // Each of these bodies is 1800 × 1024 = 1,843,200 bytes, so a few of them soon use up the
  // budget.
  for (int i = 4; i <= 200; ++i) w.server.serveHuge("/pemka/" + std::to_string(i) + ".JPG", 1800u << 10, false);

  Asker home(w, "homePanel");
  int mostAtOnce = 0;
  ASSERT_TRUE(w.until([&] {
    // Sampled every time the condition is checked, which makes it the highest number of transfers
    // seen and not only the last.
    mostAtOnce = std::max(mostAtOnce, w.world->service<ed::net::HttpClient>()->pending());
    return !home.answers.empty();
  }, 60));
  auto* m = MoreGameManager::instance.get();
  EXPECT_EQ(m->urlList.size(), MoreGameManager::kMaxGames);
  EXPECT_TRUE(w.log.contains("more than 50 games"));
  EXPECT_LE(mostAtOnce, MoreGameManager::kParallelPictures);
  ASSERT_EQ(m->iconInfo.size(), MoreGameManager::kMaxGames) << "every row counts, with or without a picture";
  size_t kept = 0, bigOnes = 0;
  // An entry without a picture adds nothing to the sum.
  for (auto& [index, thumb] : m->iconInfo) kept += thumb ? thumb->size() : 0;
  // "/pemka/" is 7 characters long, so "/pemka/12.JPG" is read from the 12 on. The .JPG test comes
  // first and keeps the list's own path out, and numbers below 4 are the small real pictures.
  for (const std::string& path : w.server.requests())
    bigOnes += path.find(".JPG") != std::string::npos && std::atoi(path.c_str() + 7) >= 4;
  EXPECT_LT(kept, 200u << 10) << "thumbnails only";
  // Transfers already under way when the budget runs out still finish.
  EXPECT_LE(bigOnes * (1800u << 10), MoreGameManager::kPictureBudgetBytes + MoreGameManager::kParallelPictures * (1800u << 10));
  EXPECT_TRUE(w.log.contains("shows without one"));
}
