/*
 * Checks the order in which CommandHandler starts, cancels and announces commands. A submitted
 * command writes to a shared journal when it starts and then stays open until the test calls
 * finish or fail, so queueing can be observed step by step without real time. Completion messages
 * arrive through the default MessageBroker and land in the same journal, which makes their order
 * relative to starts part of what is compared. Commands that wait for idle lines also need ticks
 * of the frame ticker.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/rx/FrameTicker.h"
#include "engine/rx/MessageBroker.h"
#include "game/services/CommandCompleteMessage.h"
#include "game/services/CommandHandler.h"

using namespace ed;
using namespace ed::rx;
using Command = CommandHandler::Command;

namespace {

// Commands that the test finishes by hand; the journal shows starts, cancels and messages.
struct CommandHandlerTest : ::testing::Test {
  FrameTicker ticker;
  std::unique_ptr<CommandHandler> handler;
  std::vector<std::string> journal;
  std::map<std::string, Observer<Unit>> running;
  // Names are added before the observer is told, and they stay for the rest of the test.
  std::set<std::string> ended;
  Subscription messages;

  void SetUp() override {
    // The default broker is shared by the whole program, so it is emptied before and after each
    // test.
    MessageBroker::Default().clear();
    handler = std::make_unique<CommandHandler>(ticker);
    messages = MessageBroker::Default().receive<CommandCompleteMessage>().subscribe(
        [this](const CommandCompleteMessage& m) { journal.push_back("message " + m.CommandTitle); });
  }
  void TearDown() override {
    // Cancel callbacks write to journal and read ended. Both are declared after handler and would
    // be destroyed before it, so the handler has to go here, while they still exist.
    handler.reset();
    MessageBroker::Default().clear();
  }

  Command make(const std::string& name) {
    // The body runs when the handler starts the command, not when make is called, so a command
    // that is dropped or still queued leaves no trace in the journal.
    return Command::create([this, name](Observer<Unit> o) {
      journal.push_back("start " + name);
      running[name] = o;
      return Subscription([this, name] {
        // This callback can also run after a normal end; only a name not yet in ended counts as a
        // cancel.
        if (!ended.count(name)) journal.push_back("cancel " + name);
      });
    });
  }
  void finish(const std::string& name) {
    ended.insert(name);
    // A copy, because next() may start another command, and one of the same name would overwrite
    // the map entry. at() throws if the command was never started.
    auto o = running.at(name);
    o.next(Unit{});
    o.completed();
  }
  void fail(const std::string& name, const std::string& error) {
    ended.insert(name);
    running.at(name).error(error);
  }
  void submit(const std::string& name, ExecuteType type, int line = 0) {
    handler->ExecuteCommand(make(name), type, name, line);
  }
  using Journal = std::vector<std::string>;
};

}  // namespace

TEST_F(CommandHandlerTest, AddToQueueRunsOneAfterAnotherAndAnnouncesEachCompletion) {
  LogCapture log;
  submit("A", ExecuteType::AddToQueue);
  submit("B", ExecuteType::AddToQueue);
  submit("C", ExecuteType::AddToQueue);
  EXPECT_EQ(journal, Journal{"start A"});
  finish("A");
  finish("B");
  finish("C");
  // The successor starts before the message of the finished command goes out, hence "start B"
  // ahead of "message A".
  EXPECT_EQ(journal, (Journal{"start A", "start B", "message A", "start C", "message B", "message C"}));
  EXPECT_TRUE(handler->line(0)->ActionQueue.empty());
  EXPECT_TRUE(log.contains("AStart -> QueueLine: 0"));
  EXPECT_TRUE(log.contains("AEnd"));
  // Each title is glued in front of "Start", so this one text matches A, B and C.
  EXPECT_EQ(log.count("Start -> QueueLine: 0"), 3);
}

TEST_F(CommandHandlerTest, AsFirstGoesRightBehindTheRunningCommand) {
  submit("A", ExecuteType::AddToQueue);
  submit("B", ExecuteType::AddToQueue);
  submit("N", ExecuteType::AddToQueueAsFirst);
  finish("A");
  finish("N");
  EXPECT_EQ(journal, (Journal{"start A", "start N", "message A", "start B", "message N"}));
}

TEST_F(CommandHandlerTest, CancelCurrentCancelsTheRunningOneAndStartsAtOnce) {
  submit("A", ExecuteType::AddToQueue);
  submit("B", ExecuteType::AddToQueue);
  // C takes the place of A and B keeps waiting behind it.
  submit("C", ExecuteType::CancelCurrentAndAddToQueueAsFirst);
  EXPECT_EQ(journal, (Journal{"start A", "cancel A", "start C"}));
  finish("C");
  EXPECT_EQ(journal.back(), "message C");
  EXPECT_EQ(journal[journal.size() - 2], "start B");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "message A"), 0) << "a cancelled command never completes";
}

TEST_F(CommandHandlerTest, DontExecuteWhenActionExistDropsIntoABusyLineOnly) {
  submit("A", ExecuteType::DontExecuteWhenActionExist);
  // B is dropped for good, not queued: finishing A does not start it, while C finds the line
  // empty.
  submit("B", ExecuteType::DontExecuteWhenActionExist);
  finish("A");
  submit("C", ExecuteType::DontExecuteWhenActionExist);
  EXPECT_EQ(journal, (Journal{"start A", "message A", "start C"}));
}

TEST_F(CommandHandlerTest, ASuspendedLineStartsNothingUntilResumed) {
  handler->Suspend(2);
  submit("A", ExecuteType::AddToQueue, 2);
  submit("B", ExecuteType::AddToQueue, 2);
  EXPECT_TRUE(journal.empty());
  handler->Resume(2);
  EXPECT_EQ(journal, Journal{"start A"});
  handler->Suspend(2);
  handler->Resume(2);
  EXPECT_EQ(journal, Journal{"start A"}) << "resuming does not start the running head twice";
  handler->Suspend(2);
  finish("A");
  EXPECT_EQ(journal, (Journal{"start A", "message A"})) << "suspended: B waits";
  handler->Resume(2);
  EXPECT_EQ(journal.back(), "start B");
}

TEST_F(CommandHandlerTest, FreeQueueUsesAnIdleLineOrOpensOneAboveTheHighest) {
  submit("A", ExecuteType::AddToQueue, 0);
  submit("B", ExecuteType::AddToQueue, 3);
  handler->ExecuteCommandInFreeQueue(make("C"), ExecuteType::AddToQueue, "C");
  EXPECT_EQ(handler->lineNumbers(), (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(handler->line(4)->ActionQueue.count(), 1);
  finish("B");
  handler->ExecuteCommandInFreeQueue(make("D"), ExecuteType::AddToQueue, "D");
  EXPECT_EQ(handler->line(3)->ActionQueue.count(), 1) << "line 3 was idle again";
}

TEST_F(CommandHandlerTest, FreeActionsRunAtOnceAndWaitersStartOnTheFirstIdleFrame) {
  submit("A", ExecuteType::AddToQueue);
  submit("F", ExecuteType::FreeAction);
  submit("W", ExecuteType::WaitForAllActionDone);
  EXPECT_EQ(journal, (Journal{"start A", "start F"}));
  finish("F");
  ticker.tick(1);
  EXPECT_EQ(journal.size(), 2u) << "a free command is in no line and announces nothing";
  finish("A");
  EXPECT_EQ(journal.back(), "message A");
  ticker.tick(2);
  // The waiter's message follows its start at once, before finish("W").
  EXPECT_EQ(journal, (Journal{"start A", "start F", "message A", "start W", "message W"}));
  finish("W");
  EXPECT_EQ(journal.back(), "message W") << "the waiter's end announces nothing more";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "message W"), 1);
}

TEST_F(CommandHandlerTest, ReplacementsStandInAndAreZippedWhenThereAreTwo) {
  handler->AddReplacementCommand("Open", make("R1"));
  handler->AddReplacementCommand("Open", make("R2"));
  handler->ExecuteCommand(make("Original"), ExecuteType::AddToQueue, "Open");
  EXPECT_EQ(journal, (Journal{"start R1", "start R2"}));
  finish("R1");
  EXPECT_EQ(journal.size(), 2u) << "ends only when both have delivered";
  finish("R2");
  EXPECT_EQ(journal.back(), "message Open");

  // The command passed here is neither R1 nor R2, yet afterwards the original runs: replacements
  // are dropped by title.
  handler->DropReplacementCommand("Open", make("unused"));
  handler->ExecuteCommand(make("Original"), ExecuteType::AddToQueue, "Open");
  EXPECT_EQ(journal.back(), "start Original");
}

TEST_F(CommandHandlerTest, ErrorsAreReportedWithTheLatestTitles) {
  LogCapture log;
  for (const char* name : {"t1", "t2", "t3", "t4"}) {
    submit(name, ExecuteType::FreeAction);
    finish(name);
  }
  submit("A", ExecuteType::AddToQueue);
  submit("B", ExecuteType::AddToQueue);
  fail("A", "boom");
  // B is already queued but missing from the trace, so titles are recorded at the start of a
  // command, newest first.
  EXPECT_TRUE(log.contains("ActionTrace:A <- t4 <- t3 <- t2 <- t1\nboom"));
  EXPECT_EQ(journal.back(), "start B") << "a failed command leaves its line; the next one starts";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "message A"), 0);

  log.clear();
  Log::error("NullReference in panel");
  // The trace holds five titles: B's start pushed t1 out.
  EXPECT_TRUE(log.contains("Exception occurs out of Command.\nActionTrace:B <- A <- t4 <- t3 <- t2\nNullReference in panel"));
  Log::warning("only a warning");
  EXPECT_EQ(log.count("ActionTrace:"), 1);
}
