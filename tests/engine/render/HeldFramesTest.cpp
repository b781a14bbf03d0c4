// A frame that needs a picture the workers have not decoded yet keeps the last frame on screen
// until they have, then is drawn whole with what changed meanwhile; the hold ends at its limit;
// the first frame and a screenshot draw every picture; quitting during a hold is clean. The picture's file is a pipe
// nobody writes to until the test says: a disk that does not answer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/ui/PresentationFixture.h"
#include "tests/support/SolidPng.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

using Clock = std::chrono::steady_clock;

// A picture on a disk that does not answer: whoever reads its file (a worker, or the drawing
// thread) waits until release(), then reads the picture. Its path is found and measured while it is
// a file; then the file is a pipe, and on release the picture is put back in its place and the
// reader waiting on the pipe is sent its bytes.
class SlowPicture {
 public:
  SlowPicture(const TempAssets& assets, const std::string& sprite, std::string bytes)
      : file_(assets.path() + "/" + sprite + ".png"), pipe_(file_ + ".pipe"), bytes_(std::move(bytes)) {
    assets.write(sprite + ".png", bytes_);
    Resources::pictureSize(sprite);  // found and measured now, as before any decoding
    std::filesystem::remove(file_);
    EXPECT_EQ(mkfifo(pipe_.c_str(), 0600), 0) << std::strerror(errno);
    EXPECT_EQ(link(pipe_.c_str(), file_.c_str()), 0) << std::strerror(errno);
  }
  // The picture must have been read (or nothing be left to read it) by now.
  ~SlowPicture() {
    stopped_ = true;
    if (releasing_.joinable()) releasing_.join();
  }
  void release(std::chrono::milliseconds after = {}) {
    releasing_ = std::thread([this, after] {
      std::this_thread::sleep_for(after);
      std::string fresh = file_ + ".fresh";
      std::ofstream(fresh, std::ios::binary) << bytes_;
      std::filesystem::rename(fresh, file_);  // a reader from now on reads the file
      while (!stopped_) {
        int fd = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);  // fails while nobody waits on it
        if (fd >= 0) {
          EXPECT_EQ(write(fd, bytes_.data(), bytes_.size()), ssize_t(bytes_.size()));
          close(fd);
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }

 private:
  std::string file_, pipe_, bytes_;
  std::atomic<bool> stopped_ = false;
  std::thread releasing_;
};

class HeldFramesTest : public DrawnPresentationFixture {
 protected:
  HeldFramesTest() {
    box("ground", {0, 0}, {1280, 720})->getComponent<Image>()->color = {0, 0, 1, 1};
    lamp_ = box("lamp", {300, 0}, {40, 40})->getComponent<Image>();
    lamp_->color = {0, 1, 0, 1};
  }
  uint32_t at(Vec2 p) const {
    SDL_Surface* s = platform_.surface();
    Vec2 px = RectGeometry::canvasToTopLeft(p);
    return static_cast<uint32_t*>(s->pixels)[size_t(px.y) * s->pitch / 4 + size_t(px.x)] & 0xFFFFFF;
  }
  PictureCache& pictures() { return platform_.renderer()->pictures(); }
  void showRed() { box("red", {-200, 0}, {40, 40})->getComponent<Image>()->setSprite("pics/red"); }
  // Presents frames until one is drawn (5 s at most).
  void presentUntilDrawn() {
    auto start = Clock::now();
    do platform_.present(world_);
    while (platform_.holding() && Clock::now() - start < std::chrono::seconds(5));
  }
  bool sameAsAWholeRedraw() {
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(whole);
    bool same = true;
    {
      Renderer fresh(sdl);
      fresh.prepare(world_);
      fresh.draw(Renderer::letterbox(whole->w, whole->h), true);
      SDL_RenderPresent(sdl);
      SDL_Surface* shown = platform_.surface();
      for (int y = 0; y < whole->h && same; ++y)
        same = std::memcmp(static_cast<char*>(shown->pixels) + size_t(y) * shown->pitch,
                           static_cast<char*>(whole->pixels) + size_t(y) * whole->pitch, size_t(whole->w) * 4) == 0;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(whole);
    return same;
  }

  TempAssets assets_;
  SlowPicture red_{assets_, "pics/red", solidPng(40, 40, 0xFFFF0000)};
  Image* lamp_ = nullptr;
};

TEST_F(HeldFramesTest, AFrameNeedingAPictureTheWorkersAreDecodingIsHeldThenDrawnWholeWithWhatChangedMeanwhile) {
  platform_.present(world_);
  ASSERT_FALSE(platform_.holding());
  showRed();
  lamp_->color = {1, 1, 0, 1};
  platform_.present(world_);
  EXPECT_TRUE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0x0000FFu) << "the last frame is kept";
  EXPECT_EQ(at({300, 0}), 0x00FF00u);
  red_.release();
  presentUntilDrawn();
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  EXPECT_EQ(at({300, 0}), 0xFFFF00u) << "what changed during the hold is drawn with it";
  EXPECT_TRUE(sameAsAWholeRedraw());
  EXPECT_EQ(pictures().bytesInUse(), 40u * 40 * 4) << "the picture once, nothing decoded twice or left over";
}

// The picture comes long after the limit: the hold ends at the limit, and the frame drawn then
// waits for the picture (as a frame without workers would) rather than be drawn without it.
TEST_F(HeldFramesTest, AHoldEndsAtItsLimit) {
  platform_.present(world_);
  showRed();
  constexpr auto kSlowDisk = std::chrono::milliseconds(600);
  auto start = Clock::now();
  red_.release(kSlowDisk);
  auto since = [&] { return Clock::now() - start; };
  Clock::duration drawnFrom{};
  do {
    drawnFrom = since();
    platform_.present(world_);
  } while (platform_.holding() && since() < std::chrono::seconds(5));
  EXPECT_FALSE(platform_.holding());
  EXPECT_GE(drawnFrom, std::chrono::milliseconds(Renderer::kHoldLimitMs)) << "held until the limit";
  EXPECT_LT(drawnFrom, kSlowDisk - std::chrono::milliseconds(100)) << "and no longer";
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
}

TEST_F(HeldFramesTest, AViewWhosePicturesWereDecodedAheadHasTheirTexturesMadeOverAFewFrames) {
  constexpr size_t kRoomBytes = 1280 * 720 * 4;  // a full-screen picture
  std::vector<PictureUse> rooms;
  for (uint32_t i = 0; i < 4; ++i) {
    std::string sprite = "pics/room" + std::to_string(i);
    assets_.write(sprite + ".png", solidPng(1280, 720, 0xFF000000 | (0x20 * (i + 1))));
    rooms.push_back({sprite, {}});
  }
  pictures().decodeAhead(rooms);
  auto start = Clock::now();
  while (pictures().bytesInUse() < rooms.size() * kRoomBytes && Clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  platform_.present(world_);
  for (size_t i = 0; i < rooms.size(); ++i)
    box("room" + std::to_string(i), {0, 0}, {1280, 720})->getComponent<Image>()->setSprite(rooms[i].sprite);
  static_assert(2 * kRoomBytes < PictureCache::kTextureBytesPerFrame && 3 * kRoomBytes > PictureCache::kTextureBytesPerFrame);
  platform_.present(world_);
  EXPECT_TRUE(platform_.holding()) << "three made, the fourth left for the next frame";
  platform_.present(world_);
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({0, 0}), 0x000080u) << "the top one";
  EXPECT_EQ(pictures().bytesInUse(), rooms.size() * kRoomBytes) << "each made once";
}

// With nothing on the output yet there is nothing to keep showing: a program drawing one frame
// draws it.
TEST_F(HeldFramesTest, TheFirstFrameIsNotHeld) {
  showRed();
  red_.release(std::chrono::milliseconds(2 * Renderer::kHoldLimitMs));
  platform_.present(world_);
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
}

TEST_F(HeldFramesTest, AScreenshotDrawsEveryPicture) {
  platform_.present(world_);
  showRed();
  platform_.present(world_);
  ASSERT_TRUE(platform_.holding());
  red_.release();
  platform_.drawNow(world_);
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
}

TEST(HeldFrames, QuittingDuringAHoldIsClean) {
  WorldOptions options;
  options.flags["headless"] = "1";
  auto world = std::make_unique<World>(options);
  auto platform = std::make_unique<HeadlessPlatform>();
  platform->attach(*world);
  TempAssets assets;
  SlowPicture red(assets, "pics/red", solidPng(40, 40, 0xFFFF0000));
  Node* canvas = world->createNode("Canvas");
  canvas->addComponent<Canvas>();
  Node* picture = world->createNode("red", canvas);
  picture->rect.size = {40, 40};
  platform->present(*world);
  picture->addComponent<Image>()->setSprite("pics/red");
  platform->present(*world);
  EXPECT_TRUE(platform->holding());
  red.release();
  platform->detach(*world);
  platform.reset();  // a worker ends what it began, what is queued is let go
  world.reset();
}

}  // namespace
}  // namespace ed::test
