#pragma once
// --frame-times: one line per frame, so a slow frame can be told apart from one the scheduler
// took the processor from, and traced to what ran in it:
//   WALL_MS CPU_MS INPUT_MS UPDATE_MS DRAW_MS DRAW_CPU_MS WAITS DRAW_WAITS HELD LINE SCENE<TAB>WHAT
// CPU_MS is the main thread's own processor time (the decoding workers' is not in it); the three
// phases are wall time, DRAW_CPU_MS the drawing phase's processor time; WAITS counts the times the main thread went to sleep (on a picture a
// worker is decoding, a lock, a file), so wall time off the processor with no wait was the
// scheduler's; DRAW_WAITS are those of the drawing phase, where the main thread sleeps only on
// the decoding workers (a picture one of them has begun, or their queue's lock); HELD is 1 for a
// frame not drawn, the one on screen kept while the workers decode the pictures of the next;
// LINE is the number of the script line the frame was played for (0 before the first), so a late
// frame is found in the walkthrough that played it;
// WHAT is the frame's log lines joined by " | " (cut short), "-" if none.
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace ed::app {

class FrameTimesFile {
 public:
  enum class Phase { Input, Update, Draw };

  explicit FrameTimesFile(const std::string& path);
  ~FrameTimesFile();
  FrameTimesFile(const FrameTimesFile&) = delete;
  FrameTimesFile& operator=(const FrameTimesFile&) = delete;
  bool ok() const { return bool(out_); }

  void beginFrame();
  void endPhase(Phase phase);
  void endFrame(const std::string& scene, bool held);
  // The script line the frames from now on are played for.
  void setScriptLine(int number) { scriptLine_ = number; }

 private:
  void heard(std::string_view line);

  std::ofstream out_;
  int sinkId_;
  int64_t frameStartNs_ = 0, phaseStartNs_ = 0, cpuStartNs_ = 0, phaseCpuStartNs_ = 0;
  double drawCpuMs_ = 0;
  int scriptLine_ = 0;
  long waitsAtStart_ = 0, waitsAtPhase_ = 0, drawWaits_ = 0;
  double phaseMs_[3] = {};
  std::mutex whatMutex_;  // the decoding workers log too
  std::string what_;
};

}  // namespace ed::app
