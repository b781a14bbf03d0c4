/*
 * Measures each frame on the wall clock and on the calling thread's processor clock, and writes
 * one line for it. A frame calls beginFrame, then endPhase after input, update and draw, then
 * endFrame; each reading is a difference from one stored by an earlier call. Log lines arrive
 * through a sink, possibly from other threads, and collect under a mutex until endFrame takes
 * them.
 */
#include "app/FrameTimesFile.h"

#include <sys/resource.h>
#include <time.h>

#include "engine/log/Log.h"

namespace ed::app {
namespace {

constexpr size_t kWhatChars = 240;

int64_t nanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
double ms(int64_t ns) { return double(ns) / 1e6; }

long voluntarySwitches() {
#ifdef RUSAGE_THREAD
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
#else
  return 0;  // the browser's build counts none
#endif
}

}  // namespace

FrameTimesFile::FrameTimesFile(const std::string& path)
    : out_(path), sinkId_(Log::addSink([this](LogLevel, std::string_view line) { heard(line); })) {}

// The sink's lambda holds this object's address, so it is removed before the members it writes to
// are destroyed.
FrameTimesFile::~FrameTimesFile() { Log::removeSink(sinkId_); }

void FrameTimesFile::heard(std::string_view line) {
  std::lock_guard lock(whatMutex_);
  if (what_.size() >= kWhatChars) return;
  if (!what_.empty()) what_ += " | ";
  size_t room = kWhatChars - what_.size();
  if (line.size() > room) {
    // Cut where a character starts, so the file stays UTF-8.
    while (room > 0 && (static_cast<unsigned char>(line[room]) & 0xC0) == 0x80) --room;
    line = line.substr(0, room);
  }
  // A tab sets off the last column and a newline ends the record, so neither may come in from a
  // log line.
  for (char c : line) what_ += c == '\n' || c == '\t' ? ' ' : c;
}

void FrameTimesFile::beginFrame() {
  frameStartNs_ = phaseStartNs_ = nanoseconds(CLOCK_MONOTONIC);
  cpuStartNs_ = phaseCpuStartNs_ = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
  waitsAtStart_ = waitsAtPhase_ = voluntarySwitches();
}

void FrameTimesFile::endPhase(Phase phase) {
  int64_t now = nanoseconds(CLOCK_MONOTONIC);
  phaseMs_[int(phase)] = ms(now - phaseStartNs_);
  // The end of one phase is the start of the next, so no time is lost between them.
  phaseStartNs_ = now;
  int64_t cpu = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
  long waits = voluntarySwitches();
  if (phase == Phase::Draw) {
    drawCpuMs_ = ms(cpu - phaseCpuStartNs_);
    drawWaits_ = waits - waitsAtPhase_;
  }
  phaseCpuStartNs_ = cpu;
  waitsAtPhase_ = waits;
}

void FrameTimesFile::endFrame(const std::string& scene, bool held) {
  double wall = ms(nanoseconds(CLOCK_MONOTONIC) - frameStartNs_);
  double cpu = ms(nanoseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStartNs_);
  long waits = voluntarySwitches() - waitsAtStart_;
  std::string what;
  {
    std::lock_guard lock(whatMutex_);
    // Swapping empties the buffer for the next frame and keeps the lock short; lines logged
    // between two frames go into the later one's record.
    what.swap(what_);
  }
  out_ << wall << ' ' << cpu << ' ' << phaseMs_[0] << ' ' << phaseMs_[1] << ' ' << phaseMs_[2] << ' ' << drawCpuMs_ << ' ' << waits << ' ' << drawWaits_ << ' ' << held
       << ' ' << scriptLine_ << ' ' << (scene.empty() ? "-" : scene) << '\t' << (what.empty() ? "-" : what) << '\n';
  // Cleared so that a phase the next frame does not end prints 0 and not an old value.
  for (double& p : phaseMs_) p = 0;
  drawCpuMs_ = 0;
  drawWaits_ = 0;
}

}  // namespace ed::app
