#pragma once
// Runs asynchronous commands (streams that end by completing, failing or being cancelled) in
// numbered queue lines, one at a time per line, under the execution type of each submission.
// Commands can be swapped for replacements registered under their title. It keeps the titles
// it started and writes the latest of them next to every error, from a command or from
// anywhere else in the program (it listens to the engine's log).
//
// Main thread only. Lines live as long as the handler.
#include <map>
#include <memory>
#include <mutex>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameTicker.h"
#include "engine/rx/Subscription.h"
#include "game/services/CommandQueueProperty.h"
#include "game/services/ExecuteType.h"

class CommandHandler {
 public:
  using Command = CommandQueueProperty::Command;

  CommandHandler();  // on the current world's frame ticker
  explicit CommandHandler(ed::rx::FrameTicker& ticker);
  ~CommandHandler();
  CommandHandler(const CommandHandler&) = delete;
  CommandHandler& operator=(const CommandHandler&) = delete;

  void ExecuteCommand(Command observable, ExecuteType executeType, const std::string& CommandTitle,
                      int QueueLine = 0);
  void ExecuteCommandInFreeQueue(Command observable, ExecuteType executeType, const std::string& CommandTitle);

  void AddReplacementCommand(const std::string& ID, Command observable);
  void DropReplacementCommand(const std::string& ID, Command observable);

  void Suspend(int QueueLine = 0);
  void Resume(int QueueLine = 0);

  void OnError(const std::string& Message, bool FromCommand);

  // ---- state, for whoever wants to look
  CommandQueueProperty* line(int QueueLine);  // null when that line was never used
  std::vector<int> lineNumbers() const;       // in creation order

 private:
  CommandQueueProperty& lineOrCreate(int QueueLine);
  void startFirst(CommandQueueProperty& q);
  void removeEntry(CommandQueueProperty& q, int entryId);
  void waitForIdleLines(Command command, const std::string& title);
  Command decorate(Command command, const std::string& title, int QueueLine);
  Command decorateForLine(Command command, const std::string& title, CommandQueueProperty& q, int entryId);
  bool allLinesEmpty() const;
  std::string trace() const;

  ed::rx::FrameTicker& ticker_;
  std::vector<std::pair<int, std::unique_ptr<CommandQueueProperty>>> ActionQueueDic;
  std::stack<std::string> CommandStack;
  std::map<std::string, Command> ReplaceCommandDic;
  ed::rx::CompositeDisposable free_;  // commands outside any line, and waits for idle lines
  int nextEntryId_ = 1;
  int logSink_ = 0;
  mutable std::mutex stackMutex_;  // engine errors may be logged from another thread
};
