// Every shipped room and pop-up, drawn headless in Chinese, Japanese and English, looks like its
// committed reference image (640×360, within a small tolerance) and draws the same twice over.
// Rooms (every "game<N>/scene/<name>" template) are opened through the game scene with the
// in-level bar over them, the level's conversations and start-up offers marked as seen so that the
// room itself shows; each level's opening conversation has a reference of its own, over its first
// room ("<room>_opening_<lang>.png"). Pop-ups (every "Prefabs/public/<name>" template) open over
// the home screen. The list is read from the assets when the tests are listed, so a new room is tested
// at once, and fails until its reference is made with tools/update-references.sh.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/SimulatedAdSdk.h"
#include "engine/sdk/TestAdvertOverlay.h"
#include "game/core/GameManager.h"
#include "game/puzzles/talkLevel1_1.h"
#include "game/puzzles/talkLevelOpening.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/PanelManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUpdateCommand = "tools/update-references.sh";
constexpr int kWidth = 640, kHeight = 360;
// A pixel differs when a channel is off by more than this; an image differs when more than
// kMostDiffering of its pixels do. Small enough that a moved item or a changed word shows.
constexpr int kChannelTolerance = 40;
constexpr int kMostDiffering = kWidth * kHeight / 1000;

struct View {
  std::string templatePath;  // "game1/scene/scene1", "Prefabs/public/shopPanel"
  int level = 0;             // the room's level; 0 for a pop-up
  std::string name;
  bool opening = false;  // the level's opening conversation over this room, not the room alone

  std::string imageName() const { return templatePath + (opening ? "_opening" : ""); }
};

void PrintTo(const View& view, std::ostream* out) { *out << view.imageName(); }

std::string shippedAssets() {
  const char* dir = std::getenv("ED_ASSETS");
  return dir && *dir ? dir : ED_ASSETS_DIR;
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A level's first room carries its opening conversation.
bool opensAConversation(const View& room) {
  std::string text = fileText(fs::path(shippedAssets()) / (room.templatePath + ".json"));
  return room.name == "scene1" && (text.find("\"talkLevelOpening\"") != std::string::npos ||
                                   text.find("\"talkLevel1_1\"") != std::string::npos);
}

void collectTalkIDs(const ed::Json& node, std::vector<int>& ids) {
  if (node.isObject()) {
    const ed::Json* type = node.get("type");
    const ed::Json* talk = node.get("talkID");
    if (type && type->asString() == "talkLevelOpening" && talk) ids.push_back(int(talk->asNumber()));
    for (const auto& member : node.members()) collectTalkIDs(member.second, ids);
  } else if (node.isArray()) {
    for (const ed::Json& item : node.items()) collectTalkIDs(item, ids);
  }
}

// Stores every conversation of the level's rooms, and the offers that open over a level's start
// (the rating prompt of level 2, the remove-ads offer of level 3), as already seen, the way a
// player who has been in the level finds them.
void markLevelStartSeen(ed::World& world, int level) {
  world.prefs().setInt("EVALUATE_open_time", 3);
  world.prefs().setInt("AD_remove_time", 1);
  world.prefs().setInt(talkLevel1_1::kShownKey, 1);
  std::vector<int> ids;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(fs::path(shippedAssets()) / ("game" + std::to_string(level)) / "scene", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::string error;
    collectTalkIDs(ed::Json::parse(fileText(entry.path()), &error), ids);
  }
  for (int id : ids) world.prefs().setInt(talkLevelOpening::shownKey(id), 1);
}

std::vector<View> shippedViews() {
  std::vector<View> views;
  static const std::regex kRoom(R"(game([0-9]+)/scene/([^/]+)\.json)"), kPopup(R"(Prefabs/public/([^/]+)\.json)");
  std::error_code ec;
  for (auto& entry : fs::recursive_directory_iterator(shippedAssets(), ec)) {
    std::string rel = fs::relative(entry.path(), shippedAssets()).generic_string();
    std::smatch m;
    if (std::regex_match(rel, m, kRoom)) views.push_back({rel.substr(0, rel.size() - 5), std::stoi(m[1]), m[2]});
    else if (std::regex_match(rel, m, kPopup)) views.push_back({rel.substr(0, rel.size() - 5), 0, m[1]});
  }
  std::sort(views.begin(), views.end(), [](auto& a, auto& b) { return a.templatePath < b.templatePath; });
  std::vector<View> withOpenings;
  for (const View& view : views) {
    withOpenings.push_back(view);
    if (view.level > 0 && opensAConversation(view)) {
      withOpenings.push_back(view);
      withOpenings.back().opening = true;
    }
  }
  return withOpenings;
}

// 0xRRGGBB pixels, kWidth × kHeight.
using Frame = std::vector<uint32_t>;

// Halves the 1280×720 output by averaging each 2×2 block.
Frame halved(SDL_Surface* s) {
  Frame f(size_t(kWidth) * kHeight);
  auto at = [s](int x, int y) { return static_cast<const uint32_t*>(s->pixels)[size_t(y) * s->pitch / 4 + size_t(x)]; };
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      for (uint32_t p : {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)})
        for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
      f[size_t(y) * kWidth + x] = ((sum[2] + 2) / 4) << 16 | ((sum[1] + 2) / 4) << 8 | (sum[0] + 2) / 4;
    }
  return f;
}

void step(ed::World& world, float seconds) {
  for (float t = 0; t < seconds; t += ed::HeadlessPlatform::kFrame) world.step(ed::HeadlessPlatform::kFrame);
}

// Adverts that answer at once, on the main thread, and never fill: the shipped ad SDK answers on
// the wall clock from a thread of its own, so on a loaded machine its answer could land before
// the shot or after it, and a pop-up that shows whether a video is ready would differ between runs.
void attachSettledAds(ed::World& world) {
  ed::sdk::AdSimulationSettings settings;
  settings.initDelaySeconds = 0;
  settings.loadDelaySeconds = 0;
  settings.fillRate = 0;
  ed::sdk::SimulatedAdSdk::attach(world, std::make_shared<ed::sdk::SimulatedAdSdk>(
                                             settings, std::make_unique<ed::sdk::TestAdvertOverlay>(world),
                                             ed::sdk::SimulatedAdSdk::Delivery::MainThread));
}

// The view as a player first sees it in LANG, on fresh data (but for the conversations of a
// room), drawn at 1280×720. An empty frame
// when it could not be opened.
Frame draw(const View& view, const std::string& lang, std::vector<uint32_t>* fullSize) {
  ed::Resources::setRoot(shippedAssets());
  ed::WorldOptions options;
  options.assetsDir = shippedAssets();
  options.seed = 1;  // shuffled puzzles shuffle the same way every time
  options.flags = {{"headless", "1"}, {"script", "1"}, {"lang", lang}, {"ad-fill", "0"}};
  ed::World world(options);
  ed::HeadlessPlatform platform;
  if (!platform.attach(world)) return {};
  attachSettledAds(world);
  ed::WorldSetup::runAll(world);
  if (view.level > 0) {
    if (!view.opening) markLevelStartSeen(world, view.level);
    GameManager::cur_level = view.level;
    world.loadScene("gameScene");
    step(world, 1.5f);
    if (view.name != "scene1" && gameSceneManager::instance) gameSceneManager::instance->showPanel(view.name, true);
  } else {
    world.loadScene("home");
    step(world, 1.5f);
    if (PanelManager::GetInstance())
      PanelManager::GetInstance()->LoadOther(view.templatePath, world.find("Canvas_ui/Root"));
  }
  step(world, 1.5f);  // pop-ins, fades and typed texts come to rest
  platform.drawNow(world);
  SDL_Surface* s = platform.surface();
  if (fullSize) {
    fullSize->assign(size_t(s->w) * s->h, 0);
    for (int y = 0; y < s->h; ++y)
      std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch), s->w,
                  fullSize->data() + size_t(y) * s->w);
  }
  Frame f = halved(s);
  platform.detach(world);
  return f;
}

// Written with five bits a channel (off by at most 7, well inside the tolerance), which makes the
// committed images about half as large.
bool save(const Frame& f, const fs::path& file) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  auto coarse = [](uint32_t p) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) out |= (std::min(((p >> shift) & 0xFFu) + 4, 0xFFu) & 0xF8u) << shift;
    return out;
  };
  for (int y = 0; y < kHeight; ++y)
    std::transform(f.data() + size_t(y) * kWidth, f.data() + size_t(y + 1) * kWidth,
                   reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch), coarse);
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Frame> load(const fs::path& file) {
  SDL_Surface* read = IMG_Load(file.string().c_str());
  if (!read) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(read);
  if (!s) return std::nullopt;
  std::optional<Frame> f;
  if (s->w == kWidth && s->h == kHeight) {
    f.emplace(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch), kWidth,
                  f->data() + size_t(y) * kWidth);
  }
  SDL_FreeSurface(s);
  return f;
}

int differingPixels(const Frame& a, const Frame& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16})
      if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > kChannelTolerance) {
        ++n;
        break;
      }
  return n;
}

class ReferenceImage : public ::testing::TestWithParam<View> {
 protected:
  void TearDown() override { FcFini(); }  // the font lookup's caches, which the leak checker would report
};

TEST_P(ReferenceImage, LooksLikeItsReferenceInEveryLanguage) {
  const View& view = GetParam();
  const char* update = std::getenv("ED_UPDATE_REFERENCES");
  bool updating = update != nullptr;
  // "all": also the images that a change within the tolerance left behind (a word changed on a
  // small button under a pop-up's veil), so that none shows what the game no longer draws.
  bool rewriteEveryChange = updating && std::string(update) == "all";
  for (const char* lang : {"zh", "ja", "en"}) {
    SCOPED_TRACE(view.imageName() + " in " + lang);
    std::vector<uint32_t> first, second;
    Frame shot = draw(view, lang, &first);
    ASSERT_FALSE(shot.empty()) << "the headless platform did not start";
    draw(view, lang, &second);
    ASSERT_TRUE(first == second) << view.imageName() << " draws differently from run to run in " << lang;

    fs::path reference = fs::path(ED_REFERENCE_DIR) / (view.imageName() + "_" + lang + ".png");
    std::optional<Frame> expected = load(reference);
    int differing = expected ? differingPixels(shot, *expected) : kWidth * kHeight;
    if (differing <= kMostDiffering && !(rewriteEveryChange && differing > 0)) continue;
    if (updating) {
      EXPECT_TRUE(save(shot, reference)) << "cannot write " << reference;
      continue;
    }
    fs::path actual = fs::path(ED_REFERENCE_ACTUAL_DIR) / (view.imageName() + "_" + lang + ".png");
    save(shot, actual);
    if (!expected)
      ADD_FAILURE() << "no reference image for " << view.imageName() << " in " << lang << " (" << reference
                    << "): make it with " << kUpdateCommand << ", look at it, and commit it";
    else
      ADD_FAILURE() << view.imageName() << " in " << lang << " differs from its reference in " << differing
                    << " pixels (at most " << kMostDiffering << "); drawn now: " << actual
                    << "; if the change is meant, run " << kUpdateCommand << " and commit the new image";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReferenceImage, ::testing::ValuesIn(shippedViews()), [](const auto& info) {
  std::string name = info.param.imageName();
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
