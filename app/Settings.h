#pragma once
// What the command line asks of this run.
#include <optional>
#include <string>
#include <vector>

namespace ed::app {

struct Settings {
  std::string command;          // "", "lint", "schema", "tables", "solve"
  std::vector<std::string> commandArgs;
  bool headless = false;        // no window (a script runs headless)
  std::string platform;         // "sdl" (the window), "headless" (drawn for screenshots) or "null"
                                // (nothing drawn); "": the window, or headless without one
  std::string scriptFile;       // "-" for standard input
  std::string recordFile;
  std::string dataDir;          // default: $XDG_DATA_HOME/eightdoors
  bool dataDirGiven = false;    // --data-dir was on the command line
  bool freshData = false;       // start with no saved data: in --data-dir when given (kept), else in a
                                // scratch directory removed at the end (walkthrough tests)
  std::string assetsDir;
  std::string scene = "home";
  long frames = -1;             // headless: stop after N frames
  std::string lang;             // force a system language ("zh", "ja", "en", …)
  bool offline = false;         // a device without network: every request fails at once
  bool noServers = false;       // a network where no server answers: requests fail at once, none is sent
  uint64_t seed = 0;
  std::string remoteBase;       // overrides the three server base addresses
  std::string adFill;           // the test adverts' fill rate for this run (0 … 1)
  std::string frameTimes;       // headless: draw every frame and write each one's time here
  bool paced = false;           // a script's frames begin 1/60 s apart on the wall clock, as on a display
  bool help = false;
  std::string error;            // set when the command line is malformed

  std::string platformName() const;

  static Settings parse(int argc, char** argv);
  static std::string defaultDataDir();
  static std::string usage();
};

}  // namespace ed::app
