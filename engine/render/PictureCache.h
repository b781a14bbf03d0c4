#pragma once
// Pictures as textures of one renderer: PNG decoded once straight into the pixel format drawing
// uses (PngReader), JPEG bytes from the network decoded and converted once, so no frame converts
// pixels. A picture authored
// as SVG is drawn from its build-time rendering: the one at its own size, or the one at twice it
// when it is drawn larger (a dense screen, or a template that enlarges it). Broken, empty or
// oversized pictures are refused before decoding with one log line each and draw as nothing.
// Textures not drawn for a while are let go once the cache passes its memory budget, least
// recently used first. Decoding happens on PictureDecoder's workers where it can: the pictures a
// frame is about to draw all at once (fetch: the frame may be held until they are decoded), and
// the pictures the game said players are about to see (decodeAhead) while the ones decoded and
// not yet drawn fit in half of the budget.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/PictureDecoder.h"
#include "engine/resources/PicturesAhead.h"

namespace ed {

class Image;

class PictureCache : public PicturesAhead {
 public:
  static constexpr int kMaxSide = 4096;                  // pixels on either side
  static constexpr int64_t kMaxPixels = 4096LL * 2048;   // about 32 MB decoded
  static constexpr size_t kDefaultBudget = 48u << 20;  // about 13 full-screen rooms
  // Every picture texture has this format: the one the window and the headless surface draw in.
  static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

  struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Texture* silhouette = nullptr;  // white copy for outlines, made on first use
    int width = 0, height = 0;
    bool opaque = false;  // no pixel lets anything through: drawn without blending
    SDL_Rect ink{0, 0, 0, 0};  // the part that shows (PictureDecoder::Decoded::ink)
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    uint64_t madeIn = 0;  // the frame whose fetches or drawing made the texture
    std::string file;  // where it was read from ("" for bytes), for the outline's copy
    // The picture scaled to SCALEDW × SCALEDH output pixels, as a software renderer's filtered
    // copy scales it (scaledCopy), and the size it was last asked for.
    SDL_Texture* scaled = nullptr;
    int scaledW = 0, scaledH = 0;
    uint64_t scaledUsed = 0;
    int askedW = 0, askedH = 0;
    uint64_t askedIn = 0;
  };

  explicit PictureCache(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudget);
  ~PictureCache() override;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Where a picture comes from: a resource path, or bytes under a key of their own.
  struct Source {
    std::string key;
    std::string sprite;
    std::shared_ptr<const std::string> bytes;
    static Source of(const Image& image);
    static Source path(const std::string& sprite) { return {sprite, sprite, nullptr}; }
  };

  // The picture, for drawing DRAWPIXELS large on the output; nullptr: draw nothing.
  Picture* get(const Source& source, Vec2 drawPixels);
  // Before the fetches of a frame (drawn or held).
  void beginFetches() { texturedBytes_ = 0; }
  // Starts decoding the picture get() will be asked for, on a worker, unless it is at hand; true
  // while a worker is still to decode it, or while its texture is still to be made and this
  // frame's fetches made their share (kTextureBytesPerFrame): a frame may wait for that rather
  // than decode it or make every texture at once.
  bool fetch(const Source& source, Vec2 drawPixels);
  // Making a texture of decoded pixels maps, clears and writes as many bytes again on the drawing
  // thread: a view whose pictures were all decoded ahead has them made over a few frames (two
  // full-screen pictures each), not in one.
  static constexpr size_t kTextureBytesPerFrame = 8u << 20;
  // Pictures named ahead are decoded for drawing at PIXELSPERUNIT output pixels a canvas unit.
  void decodeAhead(const std::vector<PictureUse>& pictures) override;
  void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
  SDL_Texture* silhouette(const Source& source, Picture& picture);
  // A software renderer scales a filtered copy into a buffer of the copy's size every time it
  // draws it (a pop-up's mask stretched over the canvas, a room drawn larger): PICTURE scaled to
  // W × H output pixels once, to be copied one texel to a pixel, when the last frame drew it at
  // that size too, or AT ONCE; nullptr otherwise: the picture is drawn scaled. A pop-up easing in
  // changes size every frame and is drawn scaled until it settles. Copied so, it draws the pixels
  // the scaled copy draws, and a copy cut by a clip draws the pixels the whole one puts there (a
  // scaled copy cut short samples from the part it keeps). nullptr too where the picture's
  // pixels cannot be read.
  SDL_Texture* scaledCopy(Picture& picture, int w, int h, bool atOnce);
  // 2 when a picture of NATIVE size drawn DRAWPIXELS large needs its rendering at twice its size.
  static int scaleFor(Vec2 native, Vec2 drawPixels);

  void endFrame();
  // Textures and the pictures decoded ahead and not drawn yet.
  size_t bytesInUse() const { return bytes_ + decoder_.bytesHeld(); }
  size_t size() const { return pictures_.size(); }
  void clear();
  // The renderer lost every texture (its device was reset): each picture is decoded again when it
  // is next drawn; what was refused stays refused and what is being decoded ahead is kept.
  void texturesLost();

 private:
  struct Authored {
    bool svg = false;
    Vec2 native;
  };
  struct Wanted {
    std::string key;   // the sprite, "@2x" for its larger rendering; the bytes' own key
    std::string file;  // "" for bytes
  };
  // What to load for SOURCE drawn DRAWPIXELS large; nothing when it is refused. STANDIN: a
  // rendering at hand may be drawn for a while at a size the other one is for.
  std::optional<Wanted> wanted(const Source& source, Vec2 drawPixels, bool standIn = true);
  Picture* load(const Wanted& wanted, const Source& source);
  Picture* made(const Wanted& wanted, const Source& source);  // load()ed, or refused from now on
  void release(Picture& p);
  void releaseScaled(Picture& p);
  SDL_Texture* makeScaled(Picture& p, int w, int h);
  SDL_Texture* reusedTexture(int w, int h);
  void decodeMoreAhead();
  void dropUnneededFetches();
  std::unordered_set<std::string> namedAhead() const;  // the keys of the list ahead
  struct Ahead {
    std::string key, file, sprite;
    size_t bytes;
  };

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
  std::unordered_map<std::string, Picture> pictures_;
  std::unordered_map<std::string, bool> refused_;       // keys that failed: not tried again
  std::unordered_map<std::string, Authored> authored_;  // sprite path → what its source is
  std::optional<Ahead> aheadOf(const PictureUse& use);
  std::vector<Ahead> ahead_;  // decodeAhead's pictures, first ones first
  std::unordered_map<std::string, std::optional<Ahead>> aheadKnown_;
  // Fetched for the frames since the last one drawn: kept from the drops of the list ahead, and
  // let go once drawn frames no longer need them.
  std::unordered_set<std::string> fetched_;
  size_t texturedBytes_ = 0;  // made by this frame's fetches
  float pixelsPerUnit_ = 1;
  PictureDecoder decoder_;
};

}  // namespace ed
