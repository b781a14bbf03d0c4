#pragma once
// Draws the world's canvases with an SDL renderer (the window's GPU or software renderer, or a
// software renderer on a surface headless): images, texts and outlines in drawing order, clipped
// by scroll views, into the letterboxed canvas area of the output. Keeps the picture and text
// caches of that renderer. A frame whose pictures the workers are still decoding (a view opening)
// may be held for a moment instead of decoding them on the drawing thread (drawUnlessHeld). A
// frame redraws only what changed since the last one (FrameDamage): a software renderer's output
// keeps the last frame; any other renderer draws into a frame texture of its own that is copied
// to the output. When the device loses what that texture held (or every texture), the platform
// says so (outputLost) and the next frame is drawn whole.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/DrawOrder.h"

namespace ed {

class Font;
class Graphic;
class Image;
class Outline;
class Text;
class World;

class Renderer {
 public:
  // FONTREQUEST: "" for the game's font (in the face for FONTFAMILY), else a font file or a
  // fontconfig pattern.
  Renderer(SDL_Renderer* renderer, const std::string& fontRequest = "",
           const std::string& fontFamily = FontLibrary::kDefaultFamily);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The canvas area inside an output of OUTPUTW × OUTPUTH pixels: as large as fits, centred.
  static SDL_Rect letterbox(int outputWidth, int outputHeight);

  // Collects what the world shows now; signature() and draw() use it.
  void prepare(World& world);
  // A fingerprint of what prepare() found: equal fingerprints draw equal frames.
  uint64_t signature() const;
  // Draws the prepared frame into VIEWPORT, the rest of the output black, every picture in it
  // (screenshots). WHOLE: redraws every pixel, not only what changed since the last frame (the two
  // draw the same pixels).
  void draw(SDL_Rect viewport, bool whole = false);
  // Draws the prepared frame as draw() does, unless pictures it shows are still being decoded on
  // the workers: then it draws nothing and answers false, the output keeping the last frame drawn,
  // for up to kHoldLimitMs of such frames in a row, after which the frame is drawn with the
  // drawing thread decoding what no worker has begun. What changed meanwhile is drawn with it.
  // A frame is held only while the output holds the last one.
  bool drawUnlessHeld(SDL_Rect viewport);
  // A view opening is shown a few frames late rather than stalling a frame; a disk too slow for
  // this is waited for as if there were no workers.
  static constexpr uint64_t kHoldLimitMs = 100;

  // SDL's notice that the output lost what it held: SDL_RENDER_TARGETS_RESET (what target
  // textures held, the kept frame among them) or SDL_RENDER_DEVICE_RESET (every texture: the
  // pictures and texts are made again as they are next drawn). The next frame is drawn whole.
  // False when E is no such notice.
  bool outputLost(const SDL_Event& e);

  // The platform's pixels the renderer draws into, where it draws in software: blends are then
  // done there by our own loops, to the byte what SDL draws.
  void drawInto(SoftwareCanvas::Pixels pixels) { canvas_.drawInto(std::move(pixels)); }

  PictureCache& pictures() { return pictures_; }
  FontLibrary& fonts() { return fonts_; }

 private:
  void drawItem(const DrawItem& item);
  Coverage measure(const DrawItem& item);
  void aim(SDL_Rect viewport);
  bool fetchPictures();
  void drawFetched(bool whole);
  PixelBox reach(const DrawItem& item, const LocalRect& box) const;
  SDL_FRect bounds(const LocalRect& box, const Affine& m) const;
  SDL_Texture* scaledCopy(PictureCache::Picture& picture, const LocalRect& box, const Affine& m);
  Vec2 drawnPixels(const DrawItem& item, const LocalRect& box) const;
  void drawWhole(SDL_Texture* target);
  void clearTarget();
  size_t keptUnder() const;
  bool worthKeeping(size_t count) const;
  bool keepUnder(size_t count, SDL_Texture* target);
  void drawDamaged(const PixelBox& damage);
  // Of the first COUNT items, those the others among them hide inside LIMIT (hidden_).
  void findHidden(const PixelBox& limit, size_t count = SIZE_MAX);
  bool targetFrameTexture();
  bool outputSized(SDL_Texture*& texture);
  void forgetUnder();  // the kept texture no longer holds the frame's first items
  void drawImage(const DrawItem& item, const Image& image, const Outline* outline);
  void drawText(const DrawItem& item, const Text& text, const Outline* outline);
  TextCache::Text* textTexture(const Text& text, const LocalRect& box, bool silhouette);
  // UV: the part of the texture, 0…1 from its top-left; nullptr for all of it. OPAQUE: the
  // texture has no transparent pixel. INK: the texels that show (nullptr: not known); the rest
  // are transparent and need not be drawn.
  void drawQuad(SDL_Texture* texture, const LocalRect& local, const Affine& toCanvas, Color color, const SDL_FRect* uv = nullptr,
                bool opaque = false, const SDL_Rect* ink = nullptr);
  static std::optional<SDL_Rect> shownPart(SDL_Texture* texture, const SDL_Rect& shown, float& minX, float& minY, float& maxX,
                                           float& maxY);
  void drawBitmapText(const DrawItem& item, const Text& text, const Font& font);
  PixelBox clipPixels(const ClipRect& clip) const;
  void setClip(const PixelBox& clip);
  SDL_FPoint toPixels(Vec2 canvas) const;
  void endFrame();
  void dropTextures();  // the texts' and the kept frame's

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  TextRenderer textRenderer_;
  PictureCache pictures_;
  TextCache texts_;
  SoftwareCanvas canvas_;
  std::vector<DrawItem> items_;
  SDL_Rect viewport_{0, 0, 1280, 720};
  float pixelsPerUnit_ = 1;
  PixelBox currentClip_;
  bool clipping_ = false;
  uint64_t frame_ = 1;
  std::vector<const Node*> nodes_;  // of items_, and what each looks like
  std::vector<uint64_t> prints_;
  std::vector<Coverage> coverage_;  // what each item covers
  std::vector<char> hidden_;  // under a later item's opaque pixels where the frame draws
  std::vector<PixelBox> hiding_;  // findHidden's: what the items after the one it looks at hide
  FrameDamage damage_;
  PixelBox itemClip_, drawClip_;  // of the item being drawn or measured
  Coverage item_;  // what the item being drawn or measured covers
  bool measuring_ = false;  // drawing computes item_ only
  bool keepsOutput_ = false;  // the output holds the last frame (a software renderer's surface)
  SDL_Texture* frameTexture_ = nullptr;  // where frames are kept otherwise
  std::vector<const Node*> lastNodes_;  // the last frame drawn's nodes_ and prints_
  std::vector<uint64_t> lastPrints_;
  // The first items of a frame drawn over black, kept while later ones change every frame (a
  // pop-up easing in, its mask fading, over a room): UNDERNODES_ and UNDERPRINTS_ are theirs.
  SDL_Texture* under_ = nullptr;
  std::vector<const Node*> underNodes_;
  std::vector<uint64_t> underPrints_;
  std::optional<std::chrono::steady_clock::time_point> heldSince_;  // the first frame of a hold
};

}  // namespace ed
