// The refusal of a room: a wrong item on a spot, a locked cabinet or an unmet precondition shakes
// what shows the spot, plays "music/wrong" and changes nothing; a look with nothing selected is
// left alone.
#include <map>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/ui/Image.h"
#include "game/rooms/WrongShake.h"
#include "game/services/addMusicManager.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// Counts how often each clip is started and leaves the rest to NullAudio, so the game runs as it
// would with silent audio.
class CountingAudio : public ed::NullAudio {
 public:
  using NullAudio::NullAudio;
  Voice play(const std::string& clip, bool loop, float volume) override {
    ++starts[clip];
    return NullAudio::play(clip, loop, volume);
  }
  std::map<std::string, int> starts;
};

// scene1 supplies the flags that the lock and the door wait for, and receives their completions as
// isOver5 and isOver6.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }],
  "children": [{ "name": "openGuiziRoot" }] })";

// A close-up with a picture of its own, holding an invisible lock (a placement spot taking
// "key" once scene1 has flag 2) and an invisible cabinet door locked until flag 3.
const char* kCloseUp = R"({ "name": "desk", "rect": { "pos": [0, 0], "size": [1280, 720] },
  "components": [{ "type": "Image", "sprite": "game1/desk" }, { "type": "guiziContl", "CallObjName": "scene1" }],
  "children": [
    { "name": "lock", "rect": { "pos": [-300, 0], "size": [200, 200] },
      "components": [{ "type": "putItem_op", "useItems": "key", "CallObjName": "scene1", "CallOverMethod": "Over5",
                       "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver2" }],
      "children": [
        { "name": "click", "rect": { "size": [200, 200] }, "components": [{ "type": "Image", "color": [1, 1, 1, 0] }] },
        { "name": "itemRoot", "children": [{ "name": "key", "active": false }] } ] },
    { "name": "door", "rect": { "pos": [300, 0], "size": [200, 200] },
      "components": [{ "type": "open_guizi", "CallObjName": "scene1", "CallOverMethod": "Over6",
                       "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver3" }],
      "children": [{ "name": "click", "rect": { "size": [200, 200] }, "components": [{ "type": "Image", "color": [1, 1, 1, 0] }] }] },
    { "name": "return", "rect": { "pos": [-540, -300] }, "components": [{ "type": "Image" }] } ] })";

// Opens the desk with key and cup in the bar and neither flag set, so the lock refuses both items
// and the door stays locked.
struct Desk {
  RoomWorld w;
  CountingAudio* audio = nullptr;
  Desk() {
    auto counting = std::make_shared<CountingAudio>(w.world);
    // Only borrowed: the world's service keeps the object alive after the local pointer is gone.
    audio = counting.get();
    // Registered under the base type, the one game code asks for, and before the music component
    // and the panels exist.
    w.world.setService<ed::AudioService>(counting);
    w.world.createNode("Audio")->addComponent<addMusicManager>();
    w.panel("scene1", kScene1);
    w.panel("desk", kCloseUp);
    w.enterLevel();
    for (const char* item : {"key", "cup"}) gameSceneManager::instance->getItem(nullptr, item, false);
    w.open("desk");
  }
  ed::Node* desk() { return w.view("desk"); }
  // A clip that was not started yet reads as 0, because the map creates the missing entry.
  int wrongs() { return audio->starts[WrongShake::kSound]; }
  // Runs no extra time after the tap, so the tests can measure the shake almost from its first
  // frame.
  void tapWith(const std::string& item, const std::string& area) {
    if (!item.empty()) w.select(item);
    w.tap(area);
  }
};

}  // namespace

TEST(WrongShake, EveryRefusalShakesTheCloseUpOnceAndLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    const char* item;
    const char* area;
  };
  // The door needs no item, so tapping it with nothing selected is already a refusal, unlike the
  // same tap on the lock.
  for (const Case& c : {Case{"a wrong item on the lock", "cup", "desk/lock/click"},
                        Case{"the right item while the lock is not ready", "key", "desk/lock/click"},
                        Case{"a locked cabinet door", "", "desk/door/click"}}) {
    SCOPED_TRACE(c.what);
    Desk d;
    float rest = d.desk()->rect.position.x;
    d.tapWith(c.item, c.area);
    // A quarter of the way in the shake is still running. The desk moves, not the lock or the
    // door, because their own images are fully transparent.
    d.w.run(WrongShake::kSeconds / 4);
    EXPECT_NE(d.desk()->rect.position.x, rest) << "shaking";
    EXPECT_EQ(d.wrongs(), 1);
    d.w.run(WrongShake::kSeconds);
    // Compared exactly, with no tolerance: the shake has to put the stored position back, not
    // merely end close to it.
    EXPECT_EQ(d.desk()->rect.position.x, rest) << "back where it was";
    EXPECT_EQ(uiManager::instance->itemListName, (std::vector<std::string>{"key", "cup"}));
    EXPECT_FALSE(d.w.store().GetPutItemState("key", 1));
    EXPECT_FALSE(d.w.scene("scene1")->isOver5);
    EXPECT_FALSE(d.w.scene("scene1")->isOver6);
  }
}

TEST(WrongShake, ALookWithNothingSelectedIsNoRefusal) {
  Desk d;
  float rest = d.desk()->rect.position.x;
  // The lock is not ready here either, but without a selected item its precondition does not lead
  // to a refusal.
  d.w.tap("desk/lock/click");
  d.w.run(WrongShake::kSeconds / 4);
  EXPECT_EQ(d.desk()->rect.position.x, rest);
  EXPECT_EQ(d.wrongs(), 0);
}

TEST(WrongShake, QuickRefusalsOverlapAndStillEndAtRest) {
  Desk d;
  float rest = d.desk()->rect.position.x;
  d.w.tap("desk/door/click");
  d.w.run(WrongShake::kSeconds / 3);
  // The second refusal comes while the first shake still has the desk displaced. It must not take
  // that displaced position for the rest position, or the desk would end up shifted.
  d.w.tap("desk/door/click");
  d.w.run(WrongShake::kSeconds / 3);
  EXPECT_EQ(d.wrongs(), 2);
  // The second shake began a third of its length ago, so a full length more outlasts both.
  d.w.run(WrongShake::kSeconds);
  EXPECT_EQ(d.desk()->rect.position.x, rest);
}

TEST(WrongShake, ASpotThatDrawsItsOwnPictureShakesAlone) {
  // A bare world is enough, since shown() is asked only about nodes and their images.
  ed::World world{ed::WorldOptions{}};
  ed::Node* panel = world.createNode("panel");
  panel->addComponent<ed::Image>()->sprite = "game1/desk";
  ed::Node* spot = world.createNode("spot", panel);
  ed::Node* look = world.createNode("look", spot);
  look->addComponent<ed::Image>()->sprite = "game1/lock";
  // The spot has no image itself; its child's picture counts as its own, and the answer is the
  // spot, not the child. With that child hidden, the search moves up to the panel.
  EXPECT_EQ(WrongShake::shown(spot), spot);
  look->setActive(false);
  EXPECT_EQ(WrongShake::shown(spot), panel) << "a hidden picture does not count";
}
