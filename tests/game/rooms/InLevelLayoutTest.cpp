// Where things lie in a level, over the shipped templates: no room hotspot under the in-level
// overlay's buttons, nothing the player must read or tap under the banner advert's strip, and the
// dialogue above the overlay.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/RectGeometry.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

struct Box {
  float left, right, bottom, top;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  float area() const { return (right - left) * (top - bottom); }
  float sharedArea(const Box& o) const {
    float w = std::min(right, o.right) - std::max(left, o.left), h = std::min(top, o.top) - std::max(bottom, o.bottom);
    return w > 0 && h > 0 ? w * h : 0;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ".." << b.right << " x " << b.bottom << ".." << b.top << "]";
}

// The strip a level's banner advert takes: the bottom 90 reference pixels of the middle 728
// (the leaderboard size the banner is asked for).
constexpr Box kBanner{-364, 364, -360, -270};

Box boxOf(const ed::Node& n) {
  auto c = ed::RectGeometry::canvasCorners(n);
  Box b{c[0].x, c[0].x, c[0].y, c[0].y};
  for (const ed::Vec2& p : c) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
  }
  return b;
}

struct Placed {
  std::string path;
  Box box;
  const ed::Json* node;
};

// Every node of a template file with its box on the canvas, the root filling the canvas (rooms
// and pop-ups do), from the "rect" entries alone.
void walk(const ed::Json& node, float x, float y, const std::string& path, std::vector<Placed>& out) {
  float w = 100, h = 100;
  if (const ed::Json* rect = node.get("rect")) {
    if (const ed::Json* pos = rect->get("pos"); pos && pos->items().size() == 2)
      x += float(pos->items()[0].asNumber()), y += float(pos->items()[1].asNumber());
    if (const ed::Json* size = rect->get("size"); size && size->items().size() == 2)
      w = float(size->items()[0].asNumber()), h = float(size->items()[1].asNumber());
  }
  const ed::Json* name = node.get("name");
  std::string here = path + "/" + (name ? name->asString() : "?");
  out.push_back({here, {x - w / 2, x + w / 2, y - h / 2, y + h / 2}, &node});
  if (const ed::Json* children = node.get("children"))
    for (const ed::Json& child : children->items()) walk(child, x, y, here, out);
}

std::vector<Placed> placedNodes(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::string error;
  ed::Json root = ed::Json::parse(text, &error);
  EXPECT_TRUE(error.empty()) << file << ": " << error;
  std::vector<Placed> out;
  static std::vector<ed::Json> keep;  // the placed entries point into their document
  keep.push_back(std::move(root));
  walk(keep.back(), 0, 0, "", out);
  return out;
}

bool isHotspot(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  return name.size() > 4 && name.starts_with("btn_") &&
         std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool tappable(const ed::Json& node) {
  const ed::Json* components = node.get("components");
  if (!components) return false;
  for (const ed::Json& c : components->items()) {
    const ed::Json* type = c.get("type");
    if (!type || type->asString() != "Image") continue;
    const ed::Json* raycast = c.get("raycastTarget");
    return !raycast || raycast->asBool(true);
  }
  return false;
}

std::filesystem::path shippedRoot() { return RoomWorld::shippedRoot(); }

// The overlay's buttons and bar that stay in place in a level (the video button and the hint
// reminder come and go, and may cross a room's hotspot for a moment).
std::vector<Placed> overlayButtons(RoomWorld& w) {
  std::vector<Placed> out;
  ed::Node* ui = w.find("Canvas_ui/Root/uiPanel");
  for (const char* path : {"itemRoot", "beibao", "openBeibao", "Magnifier", "Button_help", "Button_WheelSurf",
                           "Button_setting"})
    if (ed::Node* n = ui->find(path)) out.push_back({path, boxOf(*n), nullptr});
  for (const char* drawer : {"mask/root", "mask/root2"})
    for (ed::Node* n : ui->find(drawer)->children()) out.push_back({drawer + ("/" + n->name()), boxOf(*n), nullptr});
  return out;
}

}  // namespace

TEST(InLevelLayout, NoHotspotOfAShippedRoomLiesUnderTheOverlay) {
  RoomWorld w;
  GameManager::cur_level = 1;
  w.enterLevel(false);
  std::vector<Placed> reserved = overlayButtons(w);
  ASSERT_GE(reserved.size(), 10u);
  int rooms = 0;
  for (int level = 1; level <= GameManager::Max_level; ++level) {
    std::filesystem::path dir = shippedRoot() / ("game" + std::to_string(level)) / "scene";
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      if (file.path().extension() != ".json") continue;
      ++rooms;
      for (const Placed& spot : placedNodes(file.path())) {
        if (!isHotspot(spot.path)) continue;
        for (const Placed& button : reserved)
          EXPECT_FALSE(spot.box.overlaps(button.box))
              << file.path().filename() << spot.path << " " << spot.box << " lies under the overlay's " << button.path
              << " " << button.box << ": move the hotspot (the bar keeps x > 455, the bag corner y < -285)";
      }
    }
  }
  EXPECT_GT(rooms, 10);
}

TEST(InLevelLayout, TheBannerStripCoversNoLabelOrButtonOfALevel) {
  RoomWorld w;
  GameManager::cur_level = 1;
  w.enterLevel(false);
  for (ed::Node* n : {w.find("Canvas_ui/Root/uiPanel/itemName/item"), w.find("Canvas_ui/Root/uiPanel/Magnifier")})
    EXPECT_FALSE(boxOf(*n).overlaps(kBanner)) << n->name() << " " << boxOf(*n);

  // The pop-ups a level can open; the level select, restart and more-games list are home's,
  // where no banner shows.
  for (const auto& file : std::filesystem::directory_iterator(shippedRoot() / "Prefabs/public")) {
    std::string name = file.path().stem().string();
    if (file.path().extension() != ".json" || name == "LevelPanel" || name == "reStartGame" || name == "moreGamePanel")
      continue;
    for (const Placed& p : placedNodes(file.path())) {
      bool control = tappable(*p.node) && p.box.right - p.box.left < 700 && p.box.top - p.box.bottom < 300;
      bool readable = p.path.ends_with("/info") || p.path.ends_with("/pbj");
      if (control || readable) {
        EXPECT_FALSE(p.box.overlaps(kBanner)) << name << p.path << " " << p.box;
      }
    }
  }
}

// Selecting an item in the bar shows its name and often opens its close-up too ("Event_*" views,
// and the magnifier's look): the name stays off every picture those views show.
TEST(InLevelLayout, TheItemNameCoversNoPictureOfAnItemCloseUp) {
  RoomWorld w;
  GameManager::cur_level = 1;
  w.enterLevel(false);
  Box name = boxOf(*w.find("Canvas_ui/Root/uiPanel/itemName/item"));
  std::vector<std::filesystem::path> closeUps{shippedRoot() / "Prefabs/itemShow.json"};
  for (const auto& file : std::filesystem::recursive_directory_iterator(shippedRoot()))
    if (file.path().extension() == ".json" && file.path().stem().string().starts_with("Event_"))
      closeUps.push_back(file.path());
  ASSERT_GE(closeUps.size(), 10u);
  auto isPicture = [](const ed::Json& node) {
    const ed::Json* components = node.get("components");
    if (!components) return false;
    return std::any_of(components->items().begin(), components->items().end(),
                       [](const ed::Json& c) { return c.get("sprite") != nullptr; });
  };
  for (const auto& file : closeUps) {
    for (const Placed& p : placedNodes(file)) {
      bool backdrop = p.box.right - p.box.left >= 1280;
      if (isPicture(*p.node) && !backdrop) {
        EXPECT_FALSE(p.box.overlaps(name)) << file.filename() << p.path << " " << p.box << " lies under the item's name " << name;
      }
    }
  }
}

// In the rooms and close-ups a control may reach into the strip at its edge (the next-wall arrow's
// corner, an item lying low in a drawer), but never so far that the banner hides most of it.
TEST(InLevelLayout, TheBannerStripHidesAtMostAnEdgeOfARoomsControls) {
  int controls = 0;
  for (int level = 1; level <= GameManager::Max_level; ++level) {
    std::filesystem::path dir = shippedRoot() / ("game" + std::to_string(level)) / "scene";
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      if (file.path().extension() != ".json") continue;
      for (const Placed& p : placedNodes(file.path())) {
        if (!tappable(*p.node) || p.box.right - p.box.left >= 700 || p.box.top - p.box.bottom >= 300) continue;
        ++controls;
        EXPECT_LE(p.box.sharedArea(kBanner), p.box.area() / 2)
            << file.path().filename() << p.path << " " << p.box << " lies mostly under the banner strip " << kBanner;
      }
    }
  }
  EXPECT_GT(controls, 50);
}

TEST(InLevelLayout, TheDialogueTakesTapsAboveTheOverlay) {
  RoomWorld w;
  GameManager::cur_level = 1;
  for (const char* file : {"Prefabs/public/talkPanel.json"}) w.assets.write(file, RoomWorld::shipped(file));
  w.enterLevel(false);
  ed::Node* panel = ed::TemplateLoader::instantiate("Prefabs/public/talkPanel", w.find("Canvas_scene/PanelRoot"));
  w.frame();
  ed::Node* back = panel->find("return");
  Box both = boxOf(*back), settings = boxOf(*w.find("Canvas_ui/Root/uiPanel/Button_setting"));
  ASSERT_TRUE(both.overlaps(settings)) << "the case this test is for";
  ed::Vec2 shared{(std::max(both.left, settings.left) + std::min(both.right, settings.right)) / 2,
                  (std::max(both.bottom, settings.bottom) + std::min(both.top, settings.top)) / 2};
  EXPECT_EQ(w.events->raycast(shared), back) << "the back button, not the settings button under it";
  EXPECT_EQ(w.events->raycast({0, 0}), panel) << "the veil keeps taps from the room and the overlay";
}
