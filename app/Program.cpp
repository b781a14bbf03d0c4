/*
 * Turns the parsed settings into one run: a content tool that returns its own exit status, or the
 * game. For the game, runGame prepares the data directory, log and frame times file, open creates
 * the platform and the first world, and frame is then called in a loop or by the script driver.
 * The platform outlives a world: restart replaces only the world and attaches the same platform to
 * the new one.
 */
#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/ContentLint.h"
#include "app/FrameTimesFile.h"
#include "app/SchemaExport.h"
#include "app/ScriptDriver.h"
#include "app/solver/SolveCommand.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SdkServices.h"
#include "engine/sdk/SimulatedStore.h"
#include "game/content/TablesCommand.h"

namespace ed::app {
namespace fs = std::filesystem;

namespace {

// A fresh start in a directory the player named: the game's own saved files go, nothing else in
// the directory is touched (it may be any folder).
void forgetSavedData(const std::string& dir) {
  // The suffixed names are the side files SQLite keeps next to a database, so they go together
  // with the main file. A file that is not there is no error, and a failed removal is ignored
  // through ec.
  std::string prefs = Preferences::kFileName;
  std::error_code ec;
  for (const std::string& name : {prefs, prefs + "-wal", prefs + "-shm", prefs + "-journal",
                                  std::string(sdk::SimulatedStore::kOwnedFileName)})
    fs::remove(fs::path(dir) / name, ec);
}

}  // namespace

Program::Program(int argc, char** argv) : settings_(Settings::parse(argc, argv)), argc_(argc), argv_(argv) {}
Program::Program(Settings settings) : settings_(std::move(settings)), argc_(0), argv_(nullptr) {}
Program::~Program() { stopWorld(); }

// Help is answered before a settings error is looked at. A bad setting or an unknown command
// returns 2 with the usage on stderr; an empty command means the game.
int Program::run() {
  if (settings_.help) {
    std::printf("%s", Settings::usage().c_str());
    return 0;
  }
  if (!settings_.error.empty()) {
    std::fprintf(stderr, "%s\n%s", settings_.error.c_str(), Settings::usage().c_str());
    return 2;
  }
  // Set before the commands are dispatched, so the tools and the game share one resource root.
  Resources::setRoot(settings_.assetsDir);
  if (settings_.command == "lint") return ContentLint(settings_.assetsDir, settings_.commandArgs).run();
  if (settings_.command == "schema") return SchemaExport::run();
  if (settings_.command == "solve") return SolveCommand::run(settings_.commandArgs, settings_.assetsDir);
  if (settings_.command == "tables") return TablesCommand::run(argc_ - 1, argv_ + 1);
  if (!settings_.command.empty()) {
    std::fprintf(stderr, "unknown command %s\n%s", settings_.command.c_str(), Settings::usage().c_str());
    return 2;
  }
  return runGame();
}

int Program::runGame() {
  // A class whose base is misspelt would run without its inherited fields and handlers.
  if (auto problems = Registry::instance().problems(); !problems.empty()) {
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    return 1;
  }
  // A fresh start without a named directory gets a randomly numbered one under the system's
  // temporary folder, deleted after the run. With a named directory only the game's own files are
  // removed and the directory stays.
  bool scratchData = settings_.freshData && !settings_.dataDirGiven;
  if (scratchData) {
    std::random_device rd;
    settings_.dataDir = (fs::temp_directory_path() / ("eightdoors-" + std::to_string(rd()))).string();
  } else if (settings_.freshData) {
    forgetSavedData(settings_.dataDir);
  }
  std::error_code ec;
  fs::create_directories(settings_.dataDir, ec);
  Log::setFile(settings_.dataDir + "/eightdoors.log");
  // Must exist before open, because startWorld checks it to set the "every-frame" flag; what is
  // logged during startup then lands in the first frame's record.
  if (!settings_.frameTimes.empty()) {
    frameTimes_ = std::make_unique<FrameTimesFile>(settings_.frameTimes);
    if (!frameTimes_->ok()) {
      Log::error("cannot write the frame times to " + settings_.frameTimes);
      return 1;
    }
  }
  if (!open()) return 1;
  int status = 0;
  if (!settings_.scriptFile.empty()) {
    status = ScriptDriver(*this).run(settings_.scriptFile);
  } else {
    // A negative count runs until frame returns false; a count of 3 plays n = 0, 1 and 2 unless
    // the platform ends the run sooner.
    for (long n = 0; settings_.frames < 0 || n < settings_.frames; ++n)
      if (!frame()) break;
  }
  // The world is let go before its data directory may be deleted.
  stopWorld();
  if (scratchData) fs::remove_all(settings_.dataDir, ec);
  return status;
}

bool Program::open() {
  platform_ = Platform::create(settings_.platformName());
  if (!platform_) {
    Log::error("no " + settings_.platformName() + " platform in this build");
    return false;
  }
  if (!startWorld()) {
    Log::error(settings_.headless ? "the headless platform could not start" : "the game window could not be opened");
    return false;
  }
  return true;
}

// Shared by open and restart, so each new world gets the same options, seed and start scene. The
// order matters: the platform is attached and the SDK services installed before the subsystem
// setups run, and the scene loads last, when all of these are in place.
bool Program::startWorld() {
  WorldOptions options;
  options.dataDir = settings_.dataDir;
  options.assetsDir = settings_.assetsDir;
  options.seed = settings_.seed;
  if (settings_.headless) options.flags["headless"] = "1";
  if (!settings_.scriptFile.empty()) options.flags["script"] = "1";  // headless draws only for screenshots
  if (settings_.offline) options.flags["offline"] = "1";
  if (settings_.noServers) options.flags["no-servers"] = "1";
  if (!settings_.lang.empty()) options.flags["lang"] = settings_.lang;
  if (!settings_.remoteBase.empty()) options.flags["remote-base"] = settings_.remoteBase;
  if (!settings_.adFill.empty()) options.flags["ad-fill"] = settings_.adFill;
  if (!settings_.recordFile.empty()) options.flags["record"] = settings_.recordFile;
  if (frameTimes_) options.flags["every-frame"] = "1";  // a scripted run draws every frame too
  world_ = std::make_unique<World>(options);
  if (platform_ && !platform_->attach(*world_)) return false;
  // The build's ad SDK and store (SdkServices), before any subsystem's setup reaches for them.
  sdk::SdkServices::install(*world_);
  WorldSetup::runAll(*world_);
  world_->loadScene(settings_.scene);
  return true;
}

// Detaches the platform while the world still exists, then destroys it. Without a world it does
// nothing, so the destructor can call it again after runGame has.
void Program::stopWorld() {
  if (!world_) return;
  if (platform_) platform_->detach(*world_);
  world_.reset();
}

// The data directory is not prepared again, so what the previous world saved there is still
// present even in a run that asked for fresh data.
bool Program::restart() {
  stopWorld();
  return startWorld();
}

// Returns false as soon as the platform's events ask to stop; that frame is neither stepped nor
// drawn and writes no frame times record.
bool Program::frame(float dt, const std::function<void()>& input) {
  using Phase = FrameTimesFile::Phase;
  if (frameTimes_) frameTimes_->beginFrame();
  std::string scene = world_->sceneName();  // the scene the frame runs in, before it loads another
  if (platform_ && !platform_->pumpEvents(*world_)) return false;
  if (input) input();
  if (frameTimes_) frameTimes_->endPhase(Phase::Input);
  // A positive dt wins, then the platform's own delta; without a platform the step is 1/60 of a
  // second.
  world_->step(dt > 0 ? dt : platform_ ? platform_->frameDelta() : 1.0f / 60);
  if (frameTimes_) frameTimes_->endPhase(Phase::Update);
  if (platform_) platform_->present(*world_);
  if (frameTimes_) {
    // The drawing phase is closed only after present returns, so any waiting done in there counts
    // as drawing time.
    frameTimes_->endPhase(Phase::Draw);
    frameTimes_->endFrame(scene, platform_ && platform_->holding());
  }
  return true;
}

}  // namespace ed::app
