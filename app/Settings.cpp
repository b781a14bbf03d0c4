/*
 * Turns the command line and a few environment variables into one Settings value. parse() sets
 * defaults first, lets options override them, and then settles the choices that depend on each
 * other: script, platform and headless. It does not print or exit; a malformed command line is
 * reported through error, which the caller has to check before using the rest.
 */
#include "app/Settings.h"

#include <cstdlib>

namespace ed::app {

// A variable that is set but empty counts as unset. With neither, the folder is relative to the
// working directory.
std::string Settings::defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/eightdoors";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/eightdoors";
  return "eightdoors-data";
}

std::string Settings::usage() {
  return "usage: eightdoors [--headless] [--platform sdl|headless|null] [--script FILE|- [--paced]]\n"
         "                  [--record FILE] [--data-dir DIR] [--fresh-data]\n"
         "                  [--assets DIR] [--scene NAME] [--frames N] [--lang CODE] [--offline]\n"
         "                  [--no-servers] [--seed N] [--remote-base URL] [--ad-fill RATE] [--frame-times FILE]\n"
         "       eightdoors lint [TEMPLATE…] | schema | tables PATH\n"
         "       eightdoors solve LEVEL|--all [--max-states N] [--max-seconds S] [--out DIR]\n"
         "  --paced: each frame of the script begins no earlier than 1/60 s after the one before on the\n"
         "           wall clock, as on a display (game time and the script's lines mean the same)\n";
}

// A named platform wins over the headless flag.
std::string Settings::platformName() const { return !platform.empty() ? platform : headless ? "headless" : "sdl"; }

Settings Settings::parse(int argc, char** argv) {
  Settings s;
  s.dataDir = defaultDataDir();
  // The environment comes before the built-in folder, and --assets, read later, replaces either.
  if (const char* assets = std::getenv("ED_ASSETS"); assets && *assets) s.assetsDir = assets;
#ifdef ED_ASSETS_DIR
  if (s.assetsDir.empty()) s.assetsDir = ED_ASSETS_DIR;
#endif
  int i = 1;
  if (argc > 1 && argv[1][0] != '-') {
    s.command = argv[1];
    i = 2;
  }
  // Takes the next argument and moves i past it, so the loop does not read it as an option. It may
  // begin with a dash, which "--script -" relies on.
  auto value = [&](const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= argc) {
      s.error = flag + " needs a value";
      return std::nullopt;
    }
    return std::string(argv[++i]);
  };
  for (; i < argc && s.error.empty(); ++i) {
    std::string a = argv[i];
    // Known options are matched before the rest goes to the subcommand: in "solve 3 --seed 5" the
    // seed is set here and only 3 reaches commandArgs.
    if (a == "--help" || a == "-h") s.help = true;
    else if (a == "--headless") s.headless = true;
    else if (a == "--fresh-data") s.freshData = true;
    else if (a == "--offline") s.offline = true;
    else if (a == "--paced") s.paced = true;
    else if (a == "--no-servers") s.noServers = true;
    else if (a == "--script") s.scriptFile = value(a).value_or("");
    else if (a == "--record") s.recordFile = value(a).value_or("");
    else if (a == "--platform") s.platform = value(a).value_or("");
    else if (a == "--data-dir") {
      s.dataDir = value(a).value_or("");
      s.dataDirGiven = true;
    }
    else if (a == "--assets") s.assetsDir = value(a).value_or("");
    else if (a == "--scene") s.scene = value(a).value_or("home");
    else if (a == "--lang") s.lang = value(a).value_or("");
    else if (a == "--remote-base") s.remoteBase = value(a).value_or("");
    else if (a == "--ad-fill") s.adFill = value(a).value_or("");
    else if (a == "--frame-times") s.frameTimes = value(a).value_or("");
    else if (a == "--frames") s.frames = std::atol(value(a).value_or("-1").c_str());
    else if (a == "--seed") s.seed = std::strtoull(value(a).value_or("0").c_str(), nullptr, 10);
    else if (!s.command.empty()) s.commandArgs.push_back(a);  // the subcommand reads its own options
    else s.error = "unknown option " + a;
  }
  if (!s.scriptFile.empty()) s.headless = true;
  else if (s.paced && s.error.empty()) s.error = "--paced paces a script's frames: it needs --script";
  if (!s.platform.empty() && s.platform != "sdl" && s.platform != "headless" && s.platform != "null")
    s.error = "unknown platform " + s.platform + " (sdl, headless or null)";
  // Makes the flag agree with the platform: "--platform null" sets it, and "--script FILE
  // --platform sdl" clears it again, so that script plays in the window.
  s.headless = s.platformName() != "sdl";
  return s;
}

}  // namespace ed::app
