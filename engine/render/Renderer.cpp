#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace ed {
namespace {

constexpr uint64_t kTextKeepFrames = 600;  // a label not drawn for ten seconds gives its texture back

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
    : renderer_(renderer), fonts_(fontRequest, fontFamily), textRenderer_(fonts_), pictures_(renderer) {}

Renderer::~Renderer() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

SDL_Rect Renderer::letterbox(int w, int h) {
  float scale = std::min(float(w) / Canvas::kReferenceWidth, float(h) / Canvas::kReferenceHeight);
  int cw = std::max(1, int(std::lround(Canvas::kReferenceWidth * scale)));
  int ch = std::max(1, int(std::lround(Canvas::kReferenceHeight * scale)));
  return {(w - cw) / 2, (h - ch) / 2, cw, ch};
}

void Renderer::prepare(World& world) { DrawOrder::collect(world, items_); }

uint64_t Renderer::signature() const {
  Fingerprint f;
  for (const DrawItem& item : items_) {
    const Node& n = *item.node;
    f.add(&n);
    f.add(item.toCanvas);
    f.add(item.clip);
    f.add(n.rect.size);
    f.add(n.rect.pivot);
    for (auto& c : n.components()) {
      if (!c->enabled()) continue;
      if (auto* g = dynamic_cast<const Graphic*>(c.get())) f.add(g->drawnColor());
      if (auto* i = dynamic_cast<const Image*>(c.get())) f.add(i->pictureKey()), f.add(i->preserveAspect);
      if (auto* t = dynamic_cast<const Text*>(c.get())) {
        f.add(t->text), f.add(t->fontSize), f.add(t->alignment), f.add(t->wrap), f.add(t->richText);
        f.add(t->lineSpacing), f.add(t->bold), f.add(t->font);
      }
      if (auto* o = dynamic_cast<const Outline*>(c.get())) f.add(o->effectColor), f.add(o->effectDistance);
    }
  }
  return f.value();
}

void Renderer::draw(SDL_Rect viewport) {
  viewport_ = viewport;
  pixelsPerUnit_ = float(viewport.w) / Canvas::kReferenceWidth;
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
  currentClip_ = ClipRect{};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawItem& item : items_) drawItem(item);
  SDL_RenderSetClipRect(renderer_, nullptr);
  endFrame();
}

void Renderer::drawItem(const DrawItem& item) {
  const Node& n = *item.node;
  const Image* image = enabled<Image>(n);
  const Text* text = enabled<Text>(n);
  if (!image && !text) return;
  if (item.clip.empty() || item.toCanvas.determinant() == 0) return;
  setClip(item.clip);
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
void Renderer::setClip(const ClipRect& unclipped) {
  constexpr ClipRect kCanvas{-Canvas::kReferenceWidth / 2, -Canvas::kReferenceHeight / 2, Canvas::kReferenceWidth / 2,
                             Canvas::kReferenceHeight / 2};
  ClipRect clip = unclipped.intersect(kCanvas);
  if (clipping_ && std::memcmp(&clip, &currentClip_, sizeof clip) == 0) return;
  SDL_FPoint tl = toPixels({clip.left, clip.top}), br = toPixels({clip.right, clip.bottom});
  SDL_Rect r{int(std::floor(tl.x)), int(std::floor(tl.y)), 0, 0};
  r.w = std::max(0, int(std::ceil(br.x)) - r.x);
  r.h = std::max(0, int(std::ceil(br.y)) - r.y);
  SDL_RenderSetClipRect(renderer_, &r);
  currentClip_ = clip;
  clipping_ = true;
}

// A textured (or, without TEXTURE, plain) quad over LOCAL in the node's space. Unrotated quads
// take the renderer's fast copy; rotated or skewed ones are drawn as two triangles.
void Renderer::drawQuad(SDL_Texture* texture, const LocalRect& local, const Affine& m, Color color, const SDL_FRect* uv,
                        bool opaque) {
  if (color.a <= 0) return;
  // Opaque pictures are copied, not blended: the software renderer is several times faster so.
  if (texture) SDL_SetTextureBlendMode(texture, opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FRect whole{0, 0, 1, 1};
  if (!uv) uv = &whole;
  SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  SDL_FPoint p[4] = {toPixels(m.apply({local.left, local.bottom})), toPixels(m.apply({local.right, local.bottom})),
                     toPixels(m.apply({local.right, local.top})), toPixels(m.apply({local.left, local.top}))};
  if (m.b == 0 && m.c == 0) {
    SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)};
    if (!texture) {
      SDL_SetRenderDrawBlendMode(renderer_, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv->x * float(tw))), int(std::lround(uv->y * float(th))), int(std::lround(uv->w * float(tw))),
                 int(std::lround(uv->h * float(th)))};
    const SDL_Rect* part = uv == &whole ? nullptr : &src;
    if (flip) SDL_RenderCopyExF(renderer_, texture, part, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopyF(renderer_, texture, part, &dst);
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
  Vec2 scale = item.toCanvas.axisScale();
  Vec2 drawPixels{(box.right - box.left) * scale.x * pixelsPerUnit_, (box.top - box.bottom) * scale.y * pixelsPerUnit_};
  PictureCache::Source source = PictureCache::Source::of(image);
  PictureCache::Picture* picture = pictures_.get(source, drawPixels);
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
        drawQuad(s, {box.left + d.x, box.bottom + d.y, box.right + d.x, box.top + d.y}, item.toCanvas, oc);
    }
  }
  // Rotated quads are drawn as triangles whose edges need blending even for opaque pictures.
  bool axisAligned = item.toCanvas.b == 0 && item.toCanvas.c == 0;
  drawQuad(picture->texture, box, item.toCanvas, color, nullptr, picture->opaque && axisAligned);
}

Renderer::CachedText* Renderer::textTexture(const Text& text, const LocalRect& box, bool silhouette) {
  TextParams p;
  p.text = text.text;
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
  key += '\x1f';
  for (float v : {float(p.fontPixels), p.color.r, p.color.g, p.color.b, float(p.anchor), float(p.wrap), float(p.richText),
                  p.lineSpacing, float(p.bold), p.boxWidth, p.boxHeight, float(silhouette)})
    key += std::to_string(v) + ",";
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    RenderedText r = textRenderer_.render(p);
    CachedText t;
    if (r.surface) {
      t.texture = SDL_CreateTextureFromSurface(renderer_, r.surface);
      if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND), SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      t.width = r.surface->w;
      t.height = r.surface->h;
      t.x = r.x;
      t.y = r.y;
      SDL_FreeSurface(r.surface);
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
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
  auto place = [&](const CachedText& t, Vec2 shift) {
    float left = box.left + t.x / pixelsPerUnit_ + shift.x, top = box.top - t.y / pixelsPerUnit_ + shift.y;
    return LocalRect{left, top - float(t.height) / pixelsPerUnit_, left + float(t.width) / pixelsPerUnit_, top};
  };
  Color color = text.drawnColor();
  if (outline) {
    CachedText* s = textTexture(text, box, true);
    if (s->texture) {
      Color oc = outline->effectColor;
      oc.a *= color.a;
      Vec2 e = outline->effectDistance;
      for (Vec2 d : {e, Vec2{e.x, -e.y}, Vec2{-e.x, e.y}, e * -1}) drawQuad(s->texture, place(*s, d), item.toCanvas, oc);
    }
  }
  CachedText* t = textTexture(text, box, false);
  // The colour is baked into the glyphs; only the alpha (and a widget's tint) is applied here.
  if (t->texture) drawQuad(t->texture, place(*t, {}), item.toCanvas, {text.tint.r, text.tint.g, text.tint.b, color.a});
}

void Renderer::endFrame() {
  ++frame_;
  pictures_.endFrame();
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed + kTextKeepFrames < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ed
