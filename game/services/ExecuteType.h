#pragma once
// How a submission to the command queue is run.
enum class ExecuteType {
  DontExecuteWhenActionExist = 0,         // queue it only when the line is empty, else drop it
  AddToQueue = 1,                         // append to the line
  AddToQueueAsFirst = 2,                  // right after the running command
  CancelCurrentAndAddToQueueAsFirst = 3,  // cancel the running command and start this one now
  FreeAction = 4,                         // start at once, outside any line
  WaitForAllActionDone = 5,               // start on the first frame every line is empty
};
