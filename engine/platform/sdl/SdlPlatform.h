#pragma once
// The window platform: a resizable SDL window showing the 1280×720 canvas letterboxed, drawn by
// the GPU renderer with vsync (or SDL's software renderer when there is no GPU), mouse and touch
// input, text input with IME composition, SDL2_mixer sound, focus changes for the device.
// Frames are capped at 60 per second; while nothing on screen changes the loop sleeps in the
// event wait, ticking the game ten times a second, and draws nothing.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/Math.h"

namespace ed {

class EventSystem;
class Renderer;
class SdlAudio;

class SdlPlatform : public Platform {
 public:
  static constexpr double kActiveFrame = 1.0 / 60;
  static constexpr double kIdleFrame = 0.1;

  SdlPlatform();
  ~SdlPlatform() override;

  bool usable() const { return window_ && sdlRenderer_; }

  bool attach(World& world) override;
  void detach(World& world) override;
  bool pumpEvents(World& world) override;
  void present(World& world) override;
  bool holding() const override { return holding_; }
  float frameDelta() override;

  bool screenshot(World& world, const std::string& file);

 private:
  void handle(World& world, const SDL_Event& e);
  void pointer(World& world, int id, int type, Vec2 windowPoint);
  Vec2 windowToCanvas(Vec2 windowPoint) const;
  bool insideCanvas(Vec2 windowPoint) const;
  void updateMapping(World& world);
  void updateTextInput(World& world);
  int fingerPointer(SDL_FingerID finger, bool assign);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  SDL_Rect viewport_{0, 0, 1280, 720};
  float windowScale_ = 1;  // output pixels per window coordinate (high-DPI screens)
  uint64_t lastSignature_ = 0;
  bool mustDraw_ = true;
  bool holding_ = false;
  bool active_ = true;
  bool textInputOn_ = false;
  bool mouseDown_ = false;
  uint64_t lastFrame_ = 0;
  float delta_ = 1.0f / 60;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace ed
