#pragma once
// The engine's log: info / warning / error lines delivered to every sink. The game's exact log
// lines are part of its behaviour, so tests read them back through LogCapture.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ed {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view message) { write(LogLevel::Info, message); }
  static void warning(std::string_view message) { write(LogLevel::Warning, message); }
  static void error(std::string_view message) { write(LogLevel::Error, message); }
  static void write(LogLevel level, std::string_view message);

  // Sinks are identified by the number addSink returns.
  static int addSink(Sink sink);
  static void removeSink(int id);

  static void setStderrEnabled(bool on);
  // Appends every line to FILE (opened once, flushed per line); an empty path closes it.
  static bool setFile(const std::string& path);

  static const char* levelName(LogLevel level);
};

// Records every line written while it lives; tests assert on the game's exact lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines() const;
  bool contains(std::string_view text) const;  // substring of any line
  int count(std::string_view text) const;      // lines containing text
  int errors() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sinkId_;
};

}  // namespace ed
