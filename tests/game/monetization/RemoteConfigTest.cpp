/*
 * Checks the small pieces behind the remotely controlled settings: the time stamp added to a
 * request, the reading of five level numbers, their download and the request that turns a switch
 * on. The first two are plain functions of their input. The downloads run in a RemoteWorld, where
 * a test waits first for the request to reach the server and then for its result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"
#include "game/monetization/AdLevelConfig.h"
#include "game/monetization/CacheStamp.h"
#include "game/monetization/GameInfoRequest.h"
#include "game/monetization/adShowLevel.h"
#include "tests/game/monetization/RemoteWorld.h"

using ed::test::RemoteWorld;

TEST(CacheStamp, YearMinutesDayTwelveHourMinutesSeconds) {
  struct Case {
    ed::LocalDateTime t;
    const char* stamp;
  };
  // The minutes stand where a month would be expected, and again after the hour. 22 December 2026,
  // 14:07:09 becomes 2026, 07, 22, 02, 07, 09. Hours run from 12 to 11, so 00:30 gives 12.
  for (Case c : {Case{{2026, 12, 22, 14, 7, 9}, "20260722020709"}, Case{{2026, 3, 5, 0, 30, 0}, "20263005123000"},
                 Case{{2027, 1, 9, 12, 0, 59}, "20270009120059"}, Case{{2027, 1, 9, 23, 59, 1}, "20275909115901"}})
    EXPECT_EQ(CacheStamp::Format(c.t), c.stamp);
}

TEST(adShowLevel, TakesExactlyFiveIntegersFromTheFirstLine) {
  struct Case {
    const char* body;
    const char* values;
  };
  // The line is taken whole or not at all: one bad field leaves the starting values 1,2,1,2,3.
  // Blanks around a number and a single sign are accepted, and +2 is stored as 2. 99999999999 is
  // too large for a 32-bit integer, and an empty first line is refused even when a good one
  // follows.
  for (Case c : {Case{"1,2,3,4,5", "1,2,3,4,5"}, Case{" -1 ,+2 ,\t3,4 , 5\r\nsecond line", "-1,2,3,4,5"},
                 Case{"5,4,3,2,1\n", "5,4,3,2,1"}, Case{"1,2,3,4", "1,2,1,2,3"}, Case{"1,2,3,4,5,6", "1,2,1,2,3"},
                 Case{"1,2,x,4,5", "1,2,1,2,3"}, Case{"1,2,3.5,4,5", "1,2,1,2,3"}, Case{"1,,3,4,5", "1,2,1,2,3"},
                 Case{"1,2,3,4,99999999999", "1,2,1,2,3"}, Case{"+-1,2,3,4,5", "1,2,1,2,3"},
                 Case{"1 2,2,3,4,5", "1,2,1,2,3"}, Case{"", "1,2,1,2,3"}, Case{"\n1,2,3,4,5", "1,2,1,2,3"}}) {
    adShowLevel record;
    bool taken = record.UpdateFromConfig(c.body);
    EXPECT_EQ(record.Joined(), c.values) << c.body;
    // Works only as long as no accepted body equals the starting values.
    EXPECT_EQ(taken, std::string(c.values) != "1,2,1,2,3") << c.body;
  }
}

TEST(AdLevelConfig, DownloadsFromTheDoubleSlashPathAndLogsTheRecord) {
  struct Case {
    std::optional<std::string> document;  // none: the server answers 404
    std::string values;
  };
  for (const Case& c : {Case{"1,2,3,4,5\n", "1,2,3,4,5"}, Case{"7,8,9,10\n", "1,2,1,2,3"},
                        Case{"1,2,3,4,5\r\n", "1,2,3,4,5"}, Case{std::nullopt, "1,2,1,2,3"}}) {
    RemoteWorld w;
    if (c.document) w.server.serve("/ads//613.txt", *c.document);
    auto* config = w.world->createNode("GameManager")->addComponent<AdLevelConfig>();
    ASSERT_EQ(AdLevelConfig::Of(config), config);
    config->StartDownload();
    ASSERT_TRUE(w.until([&] { return !w.server.requests().empty(); }));
    bool answered = w.until([&] { return w.log.contains("请求到的真实配置") || w.log.contains("HTTP 404"); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(config->record.Joined(), c.values);
    // The stamp has 14 digits: four for the year and two for each of the five other parts.
    EXPECT_TRUE(std::regex_match(w.server.requests().at(0), std::regex(R"(/ads//613\.txt\?v=\d{14})")))
        << w.server.requests().at(0);
    // A refused document is logged as well, with the values still in force: "7,8,9,10" leads to
    // 1,2,1,2,3. Only a failed request writes no such line.
    if (c.document)
      EXPECT_TRUE(w.log.contains("请求到的真实配置 == " + c.values));
    else
      EXPECT_FALSE(w.log.contains("请求到的真实配置"));
  }
}

TEST(AdLevelConfig, ChineseLevelsPutOvraFirst) {
  RemoteWorld w;
  auto* config = w.world->createNode("GameManager")->addComponent<AdLevelConfig>();
  // Replaces the starting values 1,2,1,2,3 without a download.
  config->UseChineseLevels();
  EXPECT_EQ(config->record.Joined(), "1,2,2,3,1");
}

TEST(GameInfoRequest, TurnsTheSwitchOnOnlyWhenStateAndCommentAreBothOne) {
  struct Case {
    std::optional<std::string> answer;  // none: 404
    // An empty optional means the callback never ran, which differs from a call with false.
    std::optional<bool> isOpen;         // none: left as it was
  };
  // Only the failed request reports false. An answer that arrives but does not hold two ones
  // leaves the switch untouched.
  for (const Case& c : {Case{R"({"state":1,"comment":1})", true}, Case{R"({"state":1,"comment":0})", std::nullopt},
                        Case{R"({"comment":1})", std::nullopt}, Case{"<html>busy</html>", std::nullopt},
                        Case{R"([1,1])", std::nullopt}, Case{std::nullopt, false}}) {
    RemoteWorld w;
    if (c.answer) w.server.serve("/getgameinfo.php", *c.answer);
    std::optional<bool> isOpen;
    auto* owner = w.world->createNode("homePanel")->addComponent<AdLevelConfig>();  // any component runs it
    owner->startRoutine(GameInfoRequest::UploadConfig([&](bool on) { isOpen = on; }));
    ASSERT_TRUE(w.until([&] { return !w.server.requests().empty(); }));
    // The finished transfer does not mean that the routine has read it; that happens in a later
    // step, hence the extra steps below.
    ASSERT_TRUE(w.until([&] { return ed::net::HttpRequest::clientOf(*w.world).pending() == 0; }));
    for (int i = 0; i < 3; ++i) w.world->step(1.0f / 30);  // the routine reads the answer
    EXPECT_EQ(isOpen, c.isOpen) << c.answer.value_or("404");
    EXPECT_EQ(w.server.requests().at(0), "/getgameinfo.php?gameid=613");
  }
}
