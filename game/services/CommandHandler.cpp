/*
 * Runs asynchronous commands on numbered lines: the commands of one line run one after another,
 * while separate lines run side by side. A submitted command is first swapped for its replacement,
 * if its title has one, then wrapped with logging and error reporting, and either joins a line or
 * is subscribed outside them. A line drives itself through its list: adding to an empty line,
 * removing an entry or resuming calls startFirst, and a command that completes, fails or is
 * cancelled removes its own entry, which starts the next.
 */
#include "game/services/CommandHandler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/WorldTicker.h"
#include "engine/rx/Zip.h"
#include "game/services/CommandCompleteMessage.h"

using ed::Log;
using ed::LogLevel;
using ed::rx::MessageBroker;
using ed::rx::Unit;

namespace {

void ignoreValue(const Unit&) {}
void ignoreError(const std::string&) {}  // already reported by the command's decoration

}  // namespace

CommandHandler::CommandHandler() : CommandHandler(ed::rx::WorldTicker::current()) {}

CommandHandler::CommandHandler(ed::rx::FrameTicker& ticker) : ticker_(ticker) {
  // Errors from anywhere in the program are reported with the titles of the latest commands.
  // The engine's log carries no stack trace, so the message stands alone.
  logSink_ = Log::addSink([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) OnError(std::string(message), false);
  });
}

CommandHandler::~CommandHandler() {
  // The sink captures this object, so it must not outlive it.
  Log::removeSink(logSink_);
  free_.dispose();
  for (auto& [number, q] : ActionQueueDic) {
    // Disposing cancels the running command, which removes its entry; unless the line is suspended
    // first, that removal would start the next command during destruction.
    q->Suspend.setValue(true);
    q->cd.dispose();
  }
}

// ---- submitting

void CommandHandler::ExecuteCommand(Command observable, ExecuteType executeType, const std::string& CommandTitle,
                                    int QueueLine) {
  // Looked up at submission, so a replacement added later does not touch commands already queued.
  // The replacement still runs under the original title.
  if (auto it = ReplaceCommandDic.find(CommandTitle); it != ReplaceCommandDic.end()) observable = it->second;
  Command command = decorate(observable, CommandTitle, QueueLine);

  if (executeType == ExecuteType::WaitForAllActionDone) {
    waitForIdleLines(command, CommandTitle);
    return;
  }
  if (executeType == ExecuteType::FreeAction) {
    lineOrCreate(0);
    free_.add(command.subscribe(ignoreValue, ignoreError));
    return;
  }

  CommandQueueProperty& q = lineOrCreate(QueueLine);
  // The number is unique across lines, so an entry can be found again after insertions and
  // removals have shifted its position.
  int id = nextEntryId_++;
  CommandQueueProperty::Entry entry{id, decorateForLine(command, CommandTitle, q, id), std::make_shared<bool>(false)};
  auto& list = q.ActionQueue;
  switch (executeType) {
    // Dropped when the line holds any entry, running or still waiting.
    case ExecuteType::DontExecuteWhenActionExist:
      if (list.empty()) list.add(entry);
      break;
    case ExecuteType::AddToQueue:
      list.add(entry);
      break;
    // Goes right behind the head, which may be running: D added to A, B, C gives A, D, B, C.
    case ExecuteType::AddToQueueAsFirst:
      if (list.empty())
        list.add(entry);
      else
        list.insert(1, entry);
      break;
    case ExecuteType::CancelCurrentAndAddToQueueAsFirst:
      // Suspended so that cancelling does not start the next waiting command. With A running and
      // B, C waiting, submitting D removes A, gives D, B, C, and then starts D. A line that was
      // already suspended is resumed by this too.
      q.Suspend.setValue(true);
      q.cd.clear();  // the running command is cancelled and leaves the line
      if (list.empty())
        list.add(entry);
      else
        list.insert(0, entry);
      q.Suspend.setValue(false);  // starts the new head
      break;
    default:
      break;  // not an execution type: dropped
  }
}

void CommandHandler::ExecuteCommandInFreeQueue(Command observable, ExecuteType executeType,
                                               const std::string& CommandTitle) {
  // Takes the first idle line in order of creation, not the lowest number; a suspended line does
  // not count as idle.
  for (auto& [number, q] : ActionQueueDic) {
    if (q->ActionQueue.empty() && !q->Suspend.value()) {
      ExecuteCommand(observable, executeType, CommandTitle, number);
      return;
    }
  }
  // No idle line: a new one above the highest. With no line at all, line 0.
  int next = 0;
  for (auto& [number, q] : ActionQueueDic) next = std::max(next, number + 1);
  ExecuteCommand(observable, executeType, CommandTitle, next);
}

// ---- replacements

void CommandHandler::AddReplacementCommand(const std::string& ID, Command observable) {
  auto it = ReplaceCommandDic.find(ID);
  if (it == ReplaceCommandDic.end()) {
    ReplaceCommandDic.emplace(ID, observable);
    return;
  }
  // Both run, and the replacement ends once each has delivered.
  it->second = ed::rx::zip(it->second, observable).select([](const std::pair<Unit, Unit>&) { return Unit{}; });
}

// Removes everything combined under the ID, whichever command is passed.
void CommandHandler::DropReplacementCommand(const std::string& ID, Command) { ReplaceCommandDic.erase(ID); }

// ---- suspend and resume

void CommandHandler::Suspend(int QueueLine) { lineOrCreate(QueueLine).Suspend.setValue(true); }

void CommandHandler::Resume(int QueueLine) { lineOrCreate(QueueLine).Suspend.setValue(false); }

// ---- lines

CommandQueueProperty& CommandHandler::lineOrCreate(int QueueLine) {
  if (auto* q = line(QueueLine)) return *q;
  // Held by pointer, so references to the line, here and in the command callbacks, stay valid when
  // more lines are added.
  auto owned = std::make_unique<CommandQueueProperty>();
  CommandQueueProperty& q = *owned;
  ActionQueueDic.emplace_back(QueueLine, std::move(owned));
  // The line's own subjects hold these rules, so they live and die with the line.
  q.ActionQueue.observeAdd().subscribe([this, &q](const auto&) {
    // A count of 1 means the new entry is the head; later ones wait for a removal.
    if (!q.Suspend.value() && q.ActionQueue.count() == 1) startFirst(q);
  });
  q.ActionQueue.observeRemove().subscribe([this, &q](const auto&) {
    if (!q.Suspend.value() && q.ActionQueue.count() > 0) startFirst(q);
  });
  q.Suspend.observeChanges().subscribe([this, &q](bool suspended) {
    if (!suspended && q.ActionQueue.count() > 0) startFirst(q);
  });
  return q;
}

CommandQueueProperty* CommandHandler::line(int QueueLine) {
  for (auto& [number, q] : ActionQueueDic)
    if (number == QueueLine) return q.get();
  return nullptr;
}

std::vector<int> CommandHandler::lineNumbers() const {
  std::vector<int> numbers;
  for (auto& [number, q] : ActionQueueDic) numbers.push_back(number);
  return numbers;
}

void CommandHandler::startFirst(CommandQueueProperty& q) {
  // A head that already runs is not started a second time (a resume while it runs).
  auto head = q.ActionQueue[0];
  if (*head.started) return;
  *head.started = true;
  // The head is a copy sharing its started flag with the listed entry, so it survives a command
  // that completes while being subscribed and removes itself from the list.
  q.cd.add(head.command.subscribe(ignoreValue, ignoreError));
}

// An id no longer in the line is ignored.
void CommandHandler::removeEntry(CommandQueueProperty& q, int entryId) {
  for (int i = 0; i < q.ActionQueue.count(); ++i) {
    if (q.ActionQueue[i].id == entryId) {
      q.ActionQueue.removeAt(i);
      return;
    }
  }
}

// True when there are no lines at all; entries held in a suspended line count as work left.
bool CommandHandler::allLinesEmpty() const {
  return std::all_of(ActionQueueDic.begin(), ActionQueueDic.end(),
                     [](const auto& line) { return line.second->ActionQueue.empty(); });
}

void CommandHandler::waitForIdleLines(Command command, const std::string& title) {
  free_.add(ticker_.everyValueChanged<bool>([this] { return allLinesEmpty(); })
                .where([](bool idle) { return idle; })
                .first()
                .subscribe([this, command, title](bool) {
                  // Runs outside the lines, so it neither blocks commands queued later nor keeps
                  // other waiting commands from starting.
                  free_.add(command.subscribe(ignoreValue, ignoreError));
                  MessageBroker::Default().publish(CommandCompleteMessage{title});
                }));
}

// ---- decorations

CommandHandler::Command CommandHandler::decorate(Command command, const std::string& title, int QueueLine) {
  return command.doOnError([this](const std::string& error) { OnError(error, true); })
      .doOnSubscribe([this, title, QueueLine] {
        Log::warning(title + "Start -> QueueLine: " + std::to_string(QueueLine));
        std::lock_guard lock(stackMutex_);
        CommandStack.push(title);
      })
      .doOnCompleted([title] { Log::warning(title + "End"); });
}

CommandHandler::Command CommandHandler::decorateForLine(Command command, const std::string& title,
                                                        CommandQueueProperty& q, int entryId) {
  return command
      .doOnCompleted([this, &q, entryId, title] {
        // Removed before the message goes out, so its receivers find the line without this command
        // and the next one possibly started. Failed or cancelled commands leave the line without a
        // message.
        removeEntry(q, entryId);
        MessageBroker::Default().publish(CommandCompleteMessage{title});
      })
      .doOnError([this, &q, entryId](const std::string&) { removeEntry(q, entryId); })
      .doOnCancel([this, &q, entryId] { removeEntry(q, entryId); });
}

// ---- errors

void CommandHandler::OnError(const std::string& Message, bool FromCommand) {
  // Written as info: an error line would come straight back through the log listener.
  Log::info(std::string(FromCommand ? "ActionTrace:" : "Exception occurs out of Command.\nActionTrace:") + trace() +
            "\n" + Message);
}

std::string CommandHandler::trace() const {
  std::lock_guard lock(stackMutex_);
  // Popped on a copy, so the history stays intact. Titles come newest first, at most five: after A
  // to F have started, the result is "F <- E <- D <- C <- B".
  auto titles = CommandStack;
  std::string joined;
  for (int i = 0; i < 5 && !titles.empty(); ++i, titles.pop()) joined += (i ? " <- " : "") + titles.top();
  return joined;
}
