/*
 * Sends each line to stderr, to an optional file and to the registered sinks, all kept in one
 * mutex-guarded state. A write prints under the lock, then calls the sinks outside it. LogCapture
 * is such a sink: it registers itself for its own lifetime and stores copies of the lines under a
 * second mutex.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <map>

namespace ed {
namespace {

struct LogState {
  std::mutex mutex;  // the ad SDK's thread may log too
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool toStderr = true;
  std::FILE* file = nullptr;
};

// Built on first use, so a static initialiser in another file can already log.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view message) {
  auto& s = state();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(message.size()), message.data());
    if (s.file) {
      std::fprintf(s.file, "[%s] %.*s\n", levelName(level), int(message.size()), message.data());
      std::fflush(s.file);
    }
    // The sinks run from a copy once the lock is released: the mutex is not recursive, so a sink
    // that adds or removes sinks would otherwise deadlock.
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, message);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::setStderrEnabled(bool on) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

// The old file is closed before the new one is opened, so a failed open returns false and leaves
// file output off.
bool Log::setFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  return path.empty() || s.file != nullptr;
}

LogCapture::LogCapture() {
  sinkId_ = Log::addSink([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: "a a" searched for "a" adds 1. An empty text matches every line.
int LogCapture::count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::errors() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.level == LogLevel::Error) ++n;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace ed
