#include "game/services/Task.h"

#include "engine/core/World.h"

// The list and the id counter belong to one program run.
struct TaskReset {
  static void run() { Task::clearAll(); }
};
ED_RESET_HOOK([] { TaskReset::run(); });

void Task::clearAll() {
  for (Task* t = s_begin; t;) {
    Task* next = t->_next;
    t->_prev = t->_next = nullptr;
    t = next;
  }
  s_begin = s_last = s_passNext = nullptr;
  s_passRunning = false;
  s_tasks.clear();
  s_lastID = 0;
}

int Task::start() {
  _id = ++s_lastID;
  link(this);
  s_tasks[_id] = shared_from_this();
  onStart();
  return _id;
}

void Task::stop() {
  auto keep = shared_from_this();  // onStop still runs on a task the map no longer holds
  remove(this);
  onStop();
}

void Task::link(Task* task) {
  task->_prev = s_last;
  task->_next = nullptr;
  if (s_last)
    s_last->_next = task;
  else
    s_begin = task;
  s_last = task;
}

void Task::unlink(Task* task) {
  bool listed = task->_prev || task->_next || s_begin == task;
  if (!listed) return;
  // A pass about to visit this task goes on with the one after it instead.
  if (s_passNext == task) s_passNext = task->_next;
  if (task->_prev)
    task->_prev->_next = task->_next;
  else
    s_begin = task->_next;
  if (task->_next)
    task->_next->_prev = task->_prev;
  else
    s_last = task->_prev;
  task->_prev = task->_next = nullptr;
}

void Task::remove(Task* task) {
  if (!task) return;
  unlink(task);
  auto it = s_tasks.find(task->_id);
  if (it != s_tasks.end() && it->second.get() == task) s_tasks.erase(it);
}

void Task::remove(int taskID) {
  auto it = s_tasks.find(taskID);
  if (it != s_tasks.end()) remove(it->second.get());
}

void Task::updateAll() {
  if (s_tasks.empty()) return;
  s_passRunning = true;
  Task* current = s_begin;
  while (current) {
    s_passNext = current->_next;
    std::shared_ptr<Task> keep = current->shared_from_this();  // alive while its callback runs
    current->onUpdate();
    current = s_passNext;
  }
  s_passNext = nullptr;
  s_passRunning = false;
}
