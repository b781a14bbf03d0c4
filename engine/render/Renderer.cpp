#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace ed {
namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

class Fingerprint {
 public:
  template <class T>
  void add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  }
  void add(const std::string& s) {
    add(s.size());
    for (char c : s) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

template <class T>
const T* enabled(const Node& n) {
  const T* c = n.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const std::string& fontRequest, const std::string& fontFamily)
    : renderer_(renderer), fonts_(fontRequest, fontFamily), textRenderer_(fonts_), pictures_(renderer), canvas_(renderer) {
  SDL_RendererInfo info;
  keepsOutput_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() { dropTextures(); }  // while the renderer the textures belong to is still there

void Renderer::dropTextures() {
  texts_.clear();
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  if (under_) SDL_DestroyTexture(under_);
  frameTexture_ = under_ = nullptr;
  forgetUnder();
}

bool Renderer::outputLost(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET) {
    Log::info("render: the drawing targets were reset: the next frame is drawn whole");
  } else if (e.type == SDL_RENDER_DEVICE_RESET) {
    // The textures are of a device that is gone; destroying them only lets SDL's records go.
    Log::info("render: the rendering device was reset: pictures and texts are made again");
    dropTextures();
    pictures_.texturesLost();
  } else {
    return false;
  }
  damage_.forget();
  forgetUnder();
  return true;
}

SDL_Rect Renderer::letterbox(int w, int h) {
  float scale = std::min(float(w) / Canvas::kReferenceWidth, float(h) / Canvas::kReferenceHeight);
  int cw = std::max(1, int(std::lround(Canvas::kReferenceWidth * scale)));
  int ch = std::max(1, int(std::lround(Canvas::kReferenceHeight * scale)));
  return {(w - cw) / 2, (h - ch) / 2, cw, ch};
}

void Renderer::prepare(World& world) {
  DrawOrder::collect(world, items_);
  nodes_.resize(items_.size());
  prints_.resize(items_.size());
  const Node* previous = nullptr;
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& item = items_[i];
    const Node& n = *item.node;
    Fingerprint f;
    f.add(&n);
    f.add(previous);  // a node drawn in another order covers or is covered differently
    f.add(item.toCanvas);
    f.add(item.clip);
    f.add(n.rect.size);
    f.add(n.rect.pivot);
    for (auto& c : n.components()) {
      if (!c->enabled()) continue;
      if (auto* g = dynamic_cast<const Graphic*>(c.get())) f.add(g->drawnColor());
      if (auto* im = dynamic_cast<const Image*>(c.get())) f.add(im->pictureKey()), f.add(im->preserveAspect);
      if (auto* t = dynamic_cast<const Text*>(c.get())) {
        f.add(t->text), f.add(t->fontSize), f.add(t->alignment), f.add(t->wrap), f.add(t->richText);
        f.add(t->lineSpacing), f.add(t->bold), f.add(t->font);
      }
      if (auto* o = dynamic_cast<const Outline*>(c.get())) f.add(o->effectColor), f.add(o->effectDistance);
    }
    nodes_[i] = previous = &n;
    prints_[i] = f.value();
  }
}

uint64_t Renderer::signature() const {
  Fingerprint f;
  for (uint64_t p : prints_) f.add(p);
  return f.value();
}

// Frames kept in a texture when the output does not keep them; false when that cannot be had
// and every frame is drawn whole.
bool Renderer::targetFrameTexture() {
  if (outputSized(frameTexture_)) damage_.forget();
  if (frameTexture_ && SDL_SetRenderTarget(renderer_, frameTexture_) == 0) return true;
  damage_.forget();
  return false;
}

// Makes TEXTURE (a render target) the output's size again if it is not; true when it was made
// anew, nothing of what it held kept (or could not be made: TEXTURE is then nullptr).
bool Renderer::outputSized(SDL_Texture*& texture) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  int tw = -1, th = -1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw == w && th == h) return false;
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, PictureCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  return true;
}

void Renderer::forgetUnder() { underNodes_.clear(), underPrints_.clear(); }

void Renderer::aim(SDL_Rect viewport) {
  if (std::memcmp(&viewport, &viewport_, sizeof viewport) != 0) damage_.forget(), forgetUnder();
  viewport_ = viewport;
  pixelsPerUnit_ = float(viewport.w) / Canvas::kReferenceWidth;
  pictures_.setPixelsPerUnit(pixelsPerUnit_);
}

void Renderer::draw(SDL_Rect viewport, bool whole) {
  aim(viewport);
  fetchPictures();
  drawFetched(whole);
}

bool Renderer::drawUnlessHeld(SDL_Rect viewport) {
  aim(viewport);
  // Only a frame the output holds can be kept on screen: the first frame, and the first after the
  // output was lost or resized, are drawn whatever they wait for.
  if (fetchPictures() && damage_.known()) {
    auto now = std::chrono::steady_clock::now();
    if (!heldSince_) heldSince_ = now;
    if (now - *heldSince_ < std::chrono::milliseconds(kHoldLimitMs)) return false;
  }
  heldSince_.reset();
  drawFetched(false);
  return true;
}

void Renderer::drawFetched(bool whole) {
  bool framed = !keepsOutput_ && targetFrameTexture();
  clipping_ = false;
  std::optional<PixelBox> damage;
  if (damage_.known() && !whole && (keepsOutput_ || framed))
    damage = damage_.update(nodes_, prints_, [this](size_t i) { return measure(items_[i]); }, coverage_);
  PixelBox all{viewport_.x, viewport_.y, viewport_.x + viewport_.w, viewport_.y + viewport_.h};
  // Past about half the canvas, drawing the damage costs what drawing everything does.
  if (!damage || damage->area() * 2 > all.area()) drawWhole(framed ? frameTexture_ : nullptr);
  else if (!damage->empty()) drawDamaged(damage->intersect(all));
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (framed) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
  }
  lastNodes_ = nodes_;
  lastPrints_ = prints_;
  endFrame();
}

void Renderer::clearTarget() {
  clipping_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

// TARGET: where the frame is drawn (nullptr: the output).
void Renderer::drawWhole(SDL_Texture* target) {
  drawClip_ = {viewport_.x, viewport_.y, viewport_.x + viewport_.w, viewport_.y + viewport_.h};
  coverage_.resize(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) coverage_[i] = measure(items_[i]);
  size_t from = keptUnder();
  if (from == 0) {
    size_t stable = 0;
    while (stable < items_.size() && stable < lastNodes_.size() && nodes_[stable] == lastNodes_[stable] &&
           prints_[stable] == lastPrints_[stable])
      ++stable;
    if (worthKeeping(stable) && keepUnder(stable, target)) from = stable;
  }
  if (from > 0) {
    SDL_SetTextureBlendMode(under_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, under_, nullptr, nullptr);
    clipping_ = false;
  } else {
    clearTarget();
  }
  findHidden(drawClip_);
  for (size_t i = from; i < items_.size(); ++i)
    if (!hidden_[i]) drawItem(items_[i]);
  damage_.drewWhole(nodes_, prints_, coverage_);
}

// How many of the frame's first items the kept texture holds, drawn as they are now; 0 if none.
size_t Renderer::keptUnder() const {
  if (!under_ || underPrints_.empty() || underPrints_.size() >= items_.size()) return 0;
  for (size_t i = 0; i < underPrints_.size(); ++i)
    if (nodes_[i] != underNodes_[i] || prints_[i] != underPrints_[i]) return 0;
  return underPrints_.size();
}

// The first COUNT items, unchanged since the last frame while later ones change, are worth
// keeping drawn when they draw more than one and a half canvases of pixels: copying them costs
// about what drawing one opaque room does.
bool Renderer::worthKeeping(size_t count) const {
  if (count == 0 || count >= items_.size()) return false;
  long long drawn = 0;
  for (size_t i = 0; i < count; ++i) drawn += coverage_[i].bounds.intersect(drawClip_).area();
  return drawn * 2 > drawClip_.area() * 3;
}

// Draws the first COUNT items over black into the kept texture, then aims at TARGET again.
bool Renderer::keepUnder(size_t count, SDL_Texture* target) {
  forgetUnder();
  outputSized(under_);
  if (!under_ || SDL_SetRenderTarget(renderer_, under_) != 0) {
    SDL_SetRenderTarget(renderer_, target);
    return false;
  }
  clearTarget();
  findHidden(drawClip_, count);
  for (size_t i = 0; i < count; ++i)
    if (!hidden_[i]) drawItem(items_[i]);
  bool aimed = SDL_SetRenderTarget(renderer_, target) == 0;
  clipping_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!aimed) return false;
  underNodes_.assign(nodes_.begin(), nodes_.begin() + long(count));
  underPrints_.assign(prints_.begin(), prints_.begin() + long(count));
  return true;
}

// An item whose pixels inside LIMIT a later one paints over with opaque pixels is not drawn: a
// pop-up's or close-up's background hides the room's layers under it, which would otherwise be
// blended there every frame it eases in.
void Renderer::findHidden(const PixelBox& limit, size_t count) {
  count = std::min(count, items_.size());
  hidden_.assign(items_.size(), false);
  hiding_.clear();
  for (size_t i = count; i-- > 0;) {
    PixelBox shown = coverage_[i].bounds.intersect(limit);
    hidden_[i] = !shown.empty() && std::any_of(hiding_.begin(), hiding_.end(), [&](const PixelBox& h) { return h.contains(shown); });
    const PixelBox& hides = coverage_[i].hides.intersect(limit);
    if (!hidden_[i] && !hides.empty()) hiding_.push_back(hides);
  }
}

// Only the items that reach into the damaged box and are not hidden there, clipped to it, over
// black.
void Renderer::drawDamaged(const PixelBox& damage) {
  drawClip_ = damage;
  SDL_Rect r{damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top};
  SDL_RenderSetClipRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &r);
  findHidden(damage);
  for (size_t i = 0; i < items_.size(); ++i)
    if (coverage_[i].bounds.overlaps(damage) && !hidden_[i]) drawItem(items_[i]);
}

Coverage Renderer::measure(const DrawItem& item) {
  measuring_ = true;
  item_ = {};
  drawItem(item);
  measuring_ = false;
  return item_;
}

void Renderer::drawItem(const DrawItem& item) {
  const Node& n = *item.node;
  const Image* image = enabled<Image>(n);
  const Text* text = enabled<Text>(n);
  if (!image && !text) return;
  if (item.clip.empty() || item.toCanvas.determinant() == 0) return;
  itemClip_ = clipPixels(item.clip);
  if (!measuring_) {
    PixelBox clip = itemClip_.intersect(drawClip_);
    if (clip.empty()) return;
    setClip(clip);
  }
  const Outline* outline = enabled<Outline>(n);
  if (image) drawImage(item, *image, outline);
  if (text) drawText(item, *text, outline);
}

SDL_FPoint Renderer::toPixels(Vec2 c) const {
  return {float(viewport_.x) + (c.x + Canvas::kReferenceWidth / 2) * pixelsPerUnit_,
          float(viewport_.y) + (Canvas::kReferenceHeight / 2 - c.y) * pixelsPerUnit_};
}

// Nothing is drawn outside the canvas: in a window of another shape the bands beside it stay
// black, whatever waits off screen (parked views, portraits, a bar slid away).
PixelBox Renderer::clipPixels(const ClipRect& unclipped) const {
  constexpr ClipRect kCanvas{-Canvas::kReferenceWidth / 2, -Canvas::kReferenceHeight / 2, Canvas::kReferenceWidth / 2,
                             Canvas::kReferenceHeight / 2};
  ClipRect clip = unclipped.intersect(kCanvas);
  SDL_FPoint tl = toPixels({clip.left, clip.top}), br = toPixels({clip.right, clip.bottom});
  return {int(std::floor(tl.x)), int(std::floor(tl.y)), int(std::ceil(br.x)), int(std::ceil(br.y))};
}

void Renderer::setClip(const PixelBox& clip) {
  if (clipping_ && std::memcmp(&clip, &currentClip_, sizeof clip) == 0) return;
  SDL_Rect r{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
  SDL_RenderSetClipRect(renderer_, &r);
  currentClip_ = clip;
  clipping_ = true;
}

// A textured (or, without TEXTURE, plain) quad over LOCAL in the node's space. Unrotated quads
// and quarter turns take the renderer's fast copy; other rotated or skewed ones are drawn as two
// triangles.
void Renderer::drawQuad(SDL_Texture* texture, const LocalRect& local, const Affine& m, Color color, const SDL_FRect* uv,
                        bool opaque, const SDL_Rect* ink) {
  if (color.a <= 0) return;
  if (texture && ink && (ink->w <= 0 || ink->h <= 0)) return;  // every pixel transparent: nothing changes
  SDL_FPoint p[4] = {toPixels(m.apply({local.left, local.bottom})), toPixels(m.apply({local.right, local.bottom})),
                     toPixels(m.apply({local.right, local.top})), toPixels(m.apply({local.left, local.top}))};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const SDL_FPoint& q : p) minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  bool axisAligned = m.b == 0 && m.c == 0;
  std::optional<SDL_Rect> part = texture && ink && !uv && axisAligned && m.a > 0 && m.d > 0
                                     ? shownPart(texture, *ink, minX, minY, maxX, maxY)
                                     : std::nullopt;
  // A pixel of margin for the edge pixels a filtered or triangle edge touches.
  PixelBox covered{int(std::floor(minX)) - 1, int(std::floor(minY)) - 1, int(std::ceil(maxX)) + 1, int(std::ceil(maxY)) + 1};
  item_.bounds = item_.bounds.unite(covered.intersect(itemClip_));
  // What a quad copied over what is under it hides for certain: the pixels whose centres it
  // covers, but for one at the far sides, where a renderer that cuts its corner and size to whole
  // pixels apiece may end a pixel short.
  bool replaces = texture ? opaque && color.a >= 1 : channel(color.a) == 255;
  if (replaces && axisAligned) {
    PixelBox hides = PixelBox{int(std::ceil(minX)), int(std::ceil(minY)), int(std::floor(maxX)) - 1, int(std::floor(maxY)) - 1}.intersect(itemClip_);
    if (hides.area() > item_.hides.area()) item_.hides = hides;
  }
  if (measuring_) return;
  // Opaque pictures are copied, not blended: the software renderer is several times faster so.
  if (texture) SDL_SetTextureBlendMode(texture, opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FRect whole{0, 0, 1, 1};
  if (!uv) uv = &whole;
  SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  // A quarter turn maps the local axes onto the screen's swapped; the rotation's sine and cosine
  // leave a rounding error where an exact 0 belongs.
  float along = std::max(std::fabs(m.b), std::fabs(m.c)) * 1e-5f;
  bool quarterTurn = std::fabs(m.a) <= along && std::fabs(m.d) <= along && m.b != 0 && m.c != 0;
  if ((m.b == 0 && m.c == 0) || (quarterTurn && texture)) {
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    if (!texture) {
      if (c.a < 255 && canvas_.blendFill(dst, c)) return;
      SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    int flip = 0;
    double angle = 0;
    if (quarterTurn) {
      // The copy turns the unturned rectangle about its centre, clockwise on screen: local x
      // (+b upwards on the canvas) ends up pointing up at 270°, down at 90°; local y pointing the
      // same way round as x would be mirrored, undone by flipping the picture vertically first.
      angle = m.b > 0 ? 270 : 90;
      if ((m.b > 0) == (m.c > 0)) flip = SDL_FLIP_VERTICAL;
      float w = dst.h, h = dst.w;  // the unturned rectangle
      dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
    } else {
      flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv->x * float(tw))), int(std::lround(uv->y * float(th))), int(std::lround(uv->w * float(tw))),
                 int(std::lround(uv->h * float(th)))};
    const SDL_Rect* from = part ? &*part : uv == &whole ? nullptr : &src;
    if (flip || angle != 0) SDL_RenderCopyExF(renderer_, texture, from, &dst, angle, nullptr, SDL_RendererFlip(flip));
    else if (!canvas_.blendCopy(texture, from, dst)) SDL_RenderCopyF(renderer_, texture, from, &dst);
    return;
  }
  SDL_Vertex v[4];
  float u0 = uv->x, u1 = uv->x + uv->w, v0 = uv->y, v1 = uv->y + uv->h;
  const SDL_FPoint coords[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  for (int i = 0; i < 4; ++i) v[i] = {p[i], c, coords[i]};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
  else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// The part SHOWN of TEXTURE, when a copy over MINX…MAXX, MINY…MAXY puts its texels one to an
// output pixel: the bounds then become the part's pixels and the part alone is copied. A software
// renderer cuts the corner and size of a copy to whole pixels apiece and copies unscaled only
// when the size so cut is the texture's, each texel to the pixel the whole copy puts it on; a
// corner a hair past a whole pixel stands where every renderer puts it. A copy scaled or turned
// samples from the sides of the part it is given, so it is drawn whole.
std::optional<SDL_Rect> Renderer::shownPart(SDL_Texture* texture, const SDL_Rect& shown, float& minX, float& minY,
                                            float& maxX, float& maxY) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (int(maxX - minX) != tw || int(maxY - minY) != th) return std::nullopt;
  int x = int(minX), y = int(minY);
  if (std::fabs(minX - float(x)) > 1e-3f || std::fabs(minY - float(y)) > 1e-3f) return std::nullopt;
  if (shown.x == 0 && shown.y == 0 && shown.w == tw && shown.h == th) return std::nullopt;
  minX = float(x + shown.x), minY = float(y + shown.y);
  maxX = minX + float(shown.w), maxY = minY + float(shown.h);
  return shown;
}

Vec2 Renderer::drawnPixels(const DrawItem& item, const LocalRect& box) const {
  Vec2 scale = item.toCanvas.axisScale();
  return {(box.right - box.left) * scale.x * pixelsPerUnit_, (box.top - box.bottom) * scale.y * pixelsPerUnit_};
}

// The pictures the frame shows that are not decoded yet are decoded side by side on the workers,
// not one after another as drawing meets them; true while a worker is still to decode one (or
// textures are still to be made). What waits off the canvas is not asked for: it is not drawn.
bool Renderer::fetchPictures() {
  pictures_.beginFetches();
  bool decoding = false;
  for (const DrawItem& item : items_) {
    const Image* image = enabled<Image>(*item.node);
    if (!image || image->pictureKey().empty() || item.clip.empty() || item.toCanvas.determinant() == 0) continue;
    LocalRect box = RectGeometry::localRect(*item.node);
    if (reach(item, box).empty()) continue;
    decoding |= pictures_.fetch(PictureCache::Source::of(*image), drawnPixels(item, box));
  }
  return decoding;
}

// The output pixels a quad over BOX of ITEM can touch, inside its clip.
PixelBox Renderer::reach(const DrawItem& item, const LocalRect& box) const {
  SDL_FRect q = bounds(box, item.toCanvas);
  // A pixel of margin for the edge pixels a filtered or triangle edge touches.
  PixelBox covered{int(std::floor(q.x)) - 1, int(std::floor(q.y)) - 1, int(std::ceil(q.x + q.w)) + 1, int(std::ceil(q.y + q.h)) + 1};
  return covered.intersect(clipPixels(item.clip));
}

// The bounds on the output of a quad over BOX that M takes to the canvas, as drawQuad finds them.
SDL_FRect Renderer::bounds(const LocalRect& box, const Affine& m) const {
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (Vec2 corner : {Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}, Vec2{box.right, box.top}, Vec2{box.left, box.top}}) {
    SDL_FPoint q = toPixels(m.apply(corner));
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The software renderer's picture scaled once to the size it is drawn at, when it is drawn
// scaled, unturned and unmirrored (PictureCache::scaledCopy); nullptr: the picture itself. One
// drawn over the whole canvas (a pop-up's mask, a room drawn larger) is not one easing in: it is
// scaled once from its first frame on.
SDL_Texture* Renderer::scaledCopy(PictureCache::Picture& picture, const LocalRect& box, const Affine& m) {
  if (!keepsOutput_ || measuring_ || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return nullptr;
  SDL_FRect q = bounds(box, m);
  // The software renderer copies to whole pixels, its size cut as this cuts it.
  int w = int(q.w), h = int(q.h);
  if (w <= 0 || h <= 0 || (w == picture.width && h == picture.height)) return nullptr;
  return pictures_.scaledCopy(picture, w, h, w == viewport_.w && h == viewport_.h);
}

void Renderer::drawImage(const DrawItem& item, const Image& image, const Outline* outline) {
  LocalRect box = RectGeometry::localRect(*item.node);
  Color color = image.drawnColor();
  if (image.pictureKey().empty()) {  // no picture: a plain colour panel
    if (outline) {
      Color oc = outline->effectColor;
      oc.a *= color.a;
      for (Vec2 d : {outline->effectDistance, Vec2{outline->effectDistance.x, -outline->effectDistance.y},
                     Vec2{-outline->effectDistance.x, outline->effectDistance.y}, outline->effectDistance * -1})
        drawQuad(nullptr, {box.left + d.x, box.bottom + d.y, box.right + d.x, box.top + d.y}, item.toCanvas, oc);
    }
    drawQuad(nullptr, box, item.toCanvas, color);
    return;
  }
  if (reach(item, box).empty()) return;  // off the canvas: not even decoded
  PictureCache::Source source = PictureCache::Source::of(image);
  PictureCache::Picture* picture = pictures_.get(source, drawnPixels(item, box));
  if (!picture) return;
  if (image.preserveAspect && picture->width > 0 && picture->height > 0) {
    float w = box.right - box.left, h = box.top - box.bottom;
    float fit = std::min(w / float(picture->width), h / float(picture->height));
    Vec2 centre = box.centre(), half{float(picture->width) * fit / 2, float(picture->height) * fit / 2};
    box = {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
  }
  if (outline) {
    if (SDL_Texture* s = pictures_.silhouette(source, *picture)) {
      Color oc = outline->effectColor;
      oc.a *= color.a;
      Vec2 e = outline->effectDistance;
      for (Vec2 d : {e, Vec2{e.x, -e.y}, Vec2{-e.x, e.y}, e * -1})
        drawQuad(s, {box.left + d.x, box.bottom + d.y, box.right + d.x, box.top + d.y}, item.toCanvas, oc, nullptr, false,
                 &picture->ink);
    }
  }
  // Rotated quads are drawn as triangles whose edges need blending even for opaque pictures.
  bool axisAligned = item.toCanvas.b == 0 && item.toCanvas.c == 0;
  if (SDL_Texture* scaled = scaledCopy(*picture, box, item.toCanvas))
    return drawQuad(scaled, box, item.toCanvas, color, nullptr, picture->opaque);
  drawQuad(picture->texture, box, item.toCanvas, color, nullptr, picture->opaque && axisAligned, &picture->ink);
}

TextCache::Text* Renderer::textTexture(const Text& text, const LocalRect& box, bool silhouette) {
  TextParams p;
  // A text typing in is laid out as the whole of it, so its letters never change line.
  bool typing = !text.text.empty() && text.typingTo.size() > text.text.size() &&
                text.typingTo.compare(0, text.text.size(), text.text) == 0;
  p.text = typing ? text.typingTo : text.text;
  if (typing) p.shownBytes = text.text.size();
  p.fontPixels = std::max(1, int(std::lround(float(text.fontSize) * pixelsPerUnit_)));
  p.pixelsPerUnit = pixelsPerUnit_;
  p.color = text.color;
  p.anchor = text.anchor();
  p.wrap = text.wrap;
  p.richText = text.richText;
  p.lineSpacing = text.lineSpacing;
  p.bold = text.bold;
  p.boxWidth = (box.right - box.left) * pixelsPerUnit_;
  p.boxHeight = (box.top - box.bottom) * pixelsPerUnit_;
  p.silhouette = silhouette;
  std::string key = p.text;
  key += '\x1f' + std::to_string(p.shownBytes) + ",";
  for (float v : {float(p.fontPixels), p.color.r, p.color.g, p.color.b, float(p.anchor), float(p.wrap), float(p.richText),
                  p.lineSpacing, float(p.bold), p.boxWidth, p.boxHeight, float(silhouette)})
    key += std::to_string(v) + ",";
  TextCache::Owner owner{text.node(), silhouette};
  if (TextCache::Text* kept = texts_.find(key, owner, frame_)) return kept;
  RenderedText r = textRenderer_.render(p);
  TextCache::Text t;
  if (r.surface) {
    t.texture = SoftwareCanvas::textureOf(renderer_, r.surface);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND), SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.width = r.surface->w;
    t.height = r.surface->h;
    t.x = r.x;
    t.y = r.y;
    SDL_FreeSurface(r.surface);
  }
  return texts_.add(key, owner, t, frame_);
}

// A text in a bitmap font: one line of glyphs cut from the font's picture, as high as the font
// size, aligned in the box like any text.
void Renderer::drawBitmapText(const DrawItem& item, const Text& text, const Font& font) {
  std::optional<Vec2> native = Resources::pictureSize(font.picture);
  if (!native) return;
  float lineHeight = float(text.fontSize);
  PictureCache::Picture* picture = pictures_.get(PictureCache::Source::path(font.picture), *native * pixelsPerUnit_);
  if (!picture) return;
  LocalRect box = RectGeometry::localRect(*item.node);
  int anchor = int(text.anchor());
  float width = font.lineWidth(text.text, lineHeight);
  float left = box.left + (box.right - box.left - width) * float(anchor % 3) / 2;
  float top = box.top - (box.top - box.bottom - lineHeight) * float(anchor / 3) / 2;
  for (const GlyphQuad& q : font.layout(text.text, lineHeight, *native)) {
    SDL_FRect uv{q.source.x / native->x, q.source.y / native->y, q.source.width / native->x, q.source.height / native->y};
    LocalRect at{left + q.target.x, top - q.target.y - q.target.height, left + q.target.x + q.target.width, top - q.target.y};
    drawQuad(picture->texture, at, item.toCanvas, text.drawnColor(), &uv);
  }
}

void Renderer::drawText(const DrawItem& item, const Text& text, const Outline* outline) {
  if (text.text.empty()) return;
  if (const Font* font = Font::bitmap(text.font)) return drawBitmapText(item, text, *font);
  LocalRect box = RectGeometry::localRect(*item.node);
  auto place = [&](const TextCache::Text& t, Vec2 shift) {
    float left = box.left + t.x / pixelsPerUnit_ + shift.x, top = box.top - t.y / pixelsPerUnit_ + shift.y;
    return LocalRect{left, top - float(t.height) / pixelsPerUnit_, left + float(t.width) / pixelsPerUnit_, top};
  };
  Color color = text.drawnColor();
  if (outline) {
    TextCache::Text* s = textTexture(text, box, true);
    if (s->texture) {
      Color oc = outline->effectColor;
      oc.a *= color.a;
      Vec2 e = outline->effectDistance;
      for (Vec2 d : {e, Vec2{e.x, -e.y}, Vec2{-e.x, e.y}, e * -1}) drawQuad(s->texture, place(*s, d), item.toCanvas, oc);
    }
  }
  TextCache::Text* t = textTexture(text, box, false);
  // The colour is baked into the glyphs; only the alpha (and a widget's tint) is applied here.
  if (t->texture) drawQuad(t->texture, place(*t, {}), item.toCanvas, {text.tint.r, text.tint.g, text.tint.b, color.a});
}

void Renderer::endFrame() {
  ++frame_;
  pictures_.endFrame();
  texts_.endFrame(frame_ - 1);
}

}  // namespace ed
