#pragma once
// Everything the timer service updates: a task sits in one class-wide list (start order) and one
// map by id from start until stop. Ids run 1, 2, 3 … over a program run and are never reused.
// The map owns the tasks; a pass keeps the task it is running alive and steps over tasks that are
// removed while it runs, so callbacks may start and cancel tasks freely.
#include <memory>
#include <unordered_map>

class Task : public std::enable_shared_from_this<Task> {
 public:
  virtual ~Task() = default;

  static inline Task* s_begin = nullptr;
  static inline Task* s_last = nullptr;
  static inline std::unordered_map<int, std::shared_ptr<Task>> s_tasks;
  static inline int s_lastID = 0;

  // Lists this task (made with std::make_shared), calls onStart and answers its id.
  int start();
  void stop();
  static void remove(Task* task);
  static void remove(int taskID);
  static void updateAll();
  int id() const { return _id; }

  // True while a pass runs (timers read the fixed-step clock then).
  static bool passRunning() { return s_passRunning; }

 protected:
  Task() = default;
  virtual void onUpdate() {}
  virtual void onStart() {}
  virtual void onStop() {}

  Task* _prev = nullptr;
  Task* _next = nullptr;
  int _id = 0;

 private:
  static void link(Task* task);
  static void unlink(Task* task);
  static void clearAll();
  static inline Task* s_passNext = nullptr;  // the successor the running pass visits next
  static inline bool s_passRunning = false;
  friend struct TaskReset;
};
