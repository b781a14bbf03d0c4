// A frame that needs a picture the workers have not decoded yet keeps the last frame on screen
// until they have, then is drawn whole with what changed meanwhile; the hold ends at its limit,
// the drawing thread then decoding what no worker began; a screenshot never waits; quitting
// during a hold is clean. The workers are kept busy by pictures whose files are pipes nobody
// writes to yet: a disk that does not answer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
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

// Pictures named ahead whose files block the worker that reads them until released, more of them
// than there are workers. Their sizes are read while they are still files; the pipes that replace
// them then answer with nothing, so they end up refused.
class StuckPictures {
 public:
  explicit StuckPictures(const TempAssets& assets) {
    for (int i = 0; i < kCount; ++i) {
      uses_.push_back({"pics/stuck" + std::to_string(i), {}});
      pipes_.push_back(assets.path() + "/" + uses_.back().sprite + ".png");
      assets.write(uses_.back().sprite + ".png", solidPng(8, 8, 0xFF000000));
    }
    for (size_t i = 0; i < pipes_.size(); ++i) {
      Resources::pictureSize(uses_[i].sprite);  // found and measured now, as before any decoding
      std::filesystem::remove(pipes_[i]);
      EXPECT_EQ(mkfifo(pipes_[i].c_str(), 0600), 0) << std::strerror(errno);
    }
  }
  // Waits until every pipe was answered (the workers go on to the ones still queued).
  ~StuckPictures() {
    if (releasing_.joinable()) releasing_.join();
  }
  // Named ahead, they take every worker: a moment for the workers to begin them.
  void occupy(PictureCache& pictures) {
    pictures.decodeAhead(uses_);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // Answers each reader as it comes to its pipe, until every one was answered or
  // stopAnswering() says.
  void release() {
    releasing_ = std::thread([this] {
      std::vector<bool> answered(pipes_.size());
      auto giveUp = Clock::now() + std::chrono::seconds(10);
      for (size_t left = pipes_.size(); left > 0 && !stopped_ && Clock::now() < giveUp;) {
        for (size_t i = 0; i < pipes_.size(); ++i) {
          if (answered[i]) continue;
          int fd = open(pipes_[i].c_str(), O_WRONLY | O_NONBLOCK);  // fails while nobody reads it
          if (fd >= 0) close(fd), answered[i] = true, --left;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  // Once nothing reads any more (the workers are gone), the pipes left are not waited for.
  void stopAnswering() { stopped_ = true; }

 private:
  static constexpr int kCount = 4;  // more than the most workers a machine gets
  std::vector<PictureUse> uses_;
  std::vector<std::string> pipes_;
  std::atomic<bool> stopped_ = false;
  std::thread releasing_;
};

class HeldFramesTest : public DrawnPresentationFixture {
 protected:
  HeldFramesTest() {
    box("ground", {0, 0}, {1280, 720})->getComponent<Image>()->color = {0, 0, 1, 1};
    lamp_ = box("lamp", {300, 0}, {40, 40})->getComponent<Image>();
    lamp_->color = {0, 1, 0, 1};
    assets_.write("pics/red.png", solidPng(40, 40, 0xFFFF0000));
  }
  uint32_t at(Vec2 p) const {
    SDL_Surface* s = platform_.surface();
    Vec2 px = RectGeometry::canvasToTopLeft(p);
    return static_cast<uint32_t*>(s->pixels)[size_t(px.y) * s->pitch / 4 + size_t(px.x)] & 0xFFFFFF;
  }
  PictureCache& pictures() { return platform_.renderer()->pictures(); }
  void showRed() { box("red", {-200, 0}, {40, 40})->getComponent<Image>()->setSprite("pics/red"); }
  // Presents frames until one is drawn; the milliseconds it took.
  double presentUntilDrawn() {
    auto start = Clock::now();
    do platform_.present(world_);
    while (platform_.holding() && Clock::now() - start < std::chrono::seconds(5));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
  Image* lamp_ = nullptr;
};

TEST_F(HeldFramesTest, AFrameNeedingAPictureTheWorkersAreDecodingIsHeldThenDrawnWholeWithWhatChangedMeanwhile) {
  platform_.present(world_);
  ASSERT_FALSE(platform_.holding());
  StuckPictures stuck(assets_);
  stuck.occupy(pictures());
  showRed();
  lamp_->color = {1, 1, 0, 1};
  platform_.present(world_);
  EXPECT_TRUE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0x0000FFu) << "the last frame is kept";
  EXPECT_EQ(at({300, 0}), 0x00FF00u);
  stuck.release();
  presentUntilDrawn();
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  EXPECT_EQ(at({300, 0}), 0xFFFF00u) << "what changed during the hold is drawn with it";
  EXPECT_TRUE(sameAsAWholeRedraw());
  EXPECT_EQ(pictures().bytesInUse(), 40u * 40 * 4) << "the picture once, nothing decoded twice or left over";
}

TEST_F(HeldFramesTest, AHoldEndsAtItsLimitAndTheDrawingThreadDecodesWhatNoWorkerBegan) {
  StuckPictures stuck(assets_);
  stuck.occupy(pictures());
  showRed();
  double ms = presentUntilDrawn();
  EXPECT_FALSE(platform_.holding()) << "the workers never came to it";
  EXPECT_GE(ms, double(Renderer::kHoldLimitMs));
  EXPECT_LT(ms, 2000.0);
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  stuck.release();
}

TEST_F(HeldFramesTest, AScreenshotDrawsEveryPictureAtOnce) {
  StuckPictures stuck(assets_);
  stuck.occupy(pictures());
  showRed();
  platform_.present(world_);
  ASSERT_TRUE(platform_.holding());
  platform_.drawNow(world_);
  EXPECT_FALSE(platform_.holding());
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  stuck.release();
}

TEST(HeldFrames, QuittingDuringAHoldIsClean) {
  TempAssets assets;
  assets.write("pics/red.png", solidPng(40, 40, 0xFFFF0000));
  StuckPictures stuck(assets);
  {
    WorldOptions options;
    options.flags["headless"] = "1";
    World world(options);
    HeadlessPlatform platform;
    platform.attach(world);
    Node* canvas = world.createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* red = world.createNode("red", canvas);
    red->rect.size = {40, 40};
    red->addComponent<Image>()->setSprite("pics/red");
    stuck.occupy(platform.renderer()->pictures());
    platform.present(world);
    EXPECT_TRUE(platform.holding());
    stuck.release();  // the workers end what they began; what is queued is let go
    platform.detach(world);
  }
  stuck.stopAnswering();
}

}  // namespace
}  // namespace ed::test
