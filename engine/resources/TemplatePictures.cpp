#include "engine/resources/TemplatePictures.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/ClassInfo.h"
#include "engine/resources/Resources.h"

namespace ed {
namespace {

constexpr int kMaxNesting = 16;  // as deep as templates nest in the loader

// A rect member as the loader reads it: the entry's own, else its nested template's.
std::optional<Vec2> rectMember(const std::vector<const Json*>& layers, const char* key) {
  for (const Json* layer : layers)
    if (const Json* rect = layer->get("rect"); rect && rect->isObject())
      if (const Json* v = rect->get(key); v && v->isArray() && v->items().size() == 2 && v->items()[0].isNumber() &&
                                          v->items()[1].isNumber())
        return Vec2{float(v->items()[0].asNumber()), float(v->items()[1].asNumber())};
  return std::nullopt;
}

class Walk {
 public:
  TemplatePictures::Found found;

  void node(const Json& entry, int depth, Vec2 parentScale) {
    if (depth > kMaxNesting || !entry.isObject()) return;
    // The entry over the templates it nests, outermost first: its members win over theirs.
    std::vector<const Json*> layers{&entry};
    std::vector<std::shared_ptr<const Json>> docs;
    for (const Json* at = &entry; int(layers.size()) <= kMaxNesting;) {
      const Json* nested = at->get("template");
      auto doc = nested && nested->isString() ? Resources::loadTemplate(nested->asString()) : nullptr;
      if (!doc || !doc->isObject()) break;
      docs.push_back(doc);
      layers.push_back(at = doc.get());
    }
    Vec2 own = rectMember(layers, "scale").value_or(Vec2{1, 1});
    Vec2 scale{parentScale.x * own.x, parentScale.y * own.y};
    Vec2 size = rectMember(layers, "size").value_or(Vec2{});
    Vec2 drawn{size.x * scale.x, size.y * scale.y};
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      if (const Json* components = (*layer)->get("components"); components && components->isArray())
        for (const Json& c : components->items()) component(c, drawn, scale);
      if (const Json* children = (*layer)->get("children"); children && children->isArray())
        for (const Json& child : children->items()) node(child, depth + int(layers.size()), scale);
    }
  }

 private:
  void component(const Json& c, Vec2 size, Vec2 scale) {
    const Json* type = c.get("type");
    const ClassInfo* info = type && type->isString() ? Registry::instance().find(type->asString()) : nullptr;
    if (!info) return;
    for (auto& member : c.members()) {
      // Named references, not a structured binding: the browser build's clang 14 cannot capture
      // one in the lambda below.
      const auto& key = member.first;
      const Json& value = member.second;
      const FieldInfo* f = info->field(key);
      if (!f) continue;
      auto each = [&](auto use) {
        if (value.isString()) use(value.asString());
        else if (value.isArray())
          for (const Json& v : value.items())
            if (v.isString()) use(v.asString());
      };
      if (f->resourceKind == "picture") each([&](const std::string& v) { picture(f->resourcePrefix + v, size, scale); });
      // An item named here is drawn elsewhere (the inventory bar, its own node): at its own size.
      // Some name only part of an item's name, with no picture of its own.
      else if (f->link.kind == LinkKind::Item)
        each([&](const std::string& v) {
          if (Resources::exists("item/" + v, ResourceKind::Picture)) picture("item/" + v, {}, {1, 1});
        });
      else if (f->link.kind == LinkKind::Panel) each([&](const std::string& v) { if (!v.empty()) found.panels.push_back(v); });
    }
  }
  // SIZE zero: the node takes the picture's own size, which SCALE still enlarges or shrinks.
  void picture(const std::string& sprite, Vec2 size, Vec2 scale) {
    if (sprite.empty() || sprite.back() == '/' || !seen_.insert(sprite).second) return;
    if (size == Vec2{} && scale != Vec2{1, 1})
      if (auto native = Resources::pictureSize(sprite)) size = {native->x * scale.x, native->y * scale.y};
    found.pictures.push_back({sprite, size});
  }
  std::unordered_set<std::string> seen_;
};

}  // namespace

// A view is read once: opening it asks again for the views it leads to. Kept with the parsed
// template it was read from, so a template read anew (its file changed) is walked anew.
TemplatePictures::Found TemplatePictures::of(const std::string& templatePath) {
  struct Read {
    std::shared_ptr<const Json> doc;
    Found found;
  };
  static std::unordered_map<std::string, Read> read;
  // A template that is not there has no pictures: nothing to say about it each time it is asked.
  if (!Resources::exists(templatePath, ResourceKind::Template)) return {};
  auto doc = Resources::loadTemplate(templatePath);
  if (!doc) return {};
  auto it = read.find(templatePath);
  if (it == read.end() || it->second.doc != doc) {
    Walk walk;
    walk.node(*doc, 0, {1, 1});
    it = read.insert_or_assign(templatePath, Read{doc, std::move(walk.found)}).first;
  }
  return it->second.found;
}

std::vector<PictureUse> TemplatePictures::reachable(const std::string& folder, const From& from) {
  std::vector<PictureUse> pictures;
  std::unordered_set<std::string> seenPictures, seenViews;
  auto add = [&](const std::vector<PictureUse>& found) {
    for (const PictureUse& p : found)
      if (seenPictures.insert(p.sprite).second) pictures.push_back(p);
  };
  auto reach = [&](std::vector<std::string>& layer, const std::string& view) {
    if (seenViews.insert(view).second && Resources::exists(folder + view, ResourceKind::Template)) layer.push_back(view);
  };
  bool popupsTaken = false;
  auto takePopups = [&] {
    if (!std::exchange(popupsTaken, true))
      for (const std::string& popup : from.popups) add(of(popup).pictures);
  };
  // Views a number of taps away, one layer at a time; the view K under the one on screen is K taps
  // back. Pop-ups are a tap away, after the views the shown one leads to.
  std::vector<std::string> layer;
  if (!from.shown.empty()) reach(layer, from.shown[0]);
  for (size_t taps = 0; !layer.empty() || taps + 1 < from.shown.size(); ++taps) {
    std::vector<std::string> further;
    if (taps == 0)
      for (const std::string& v : from.next) reach(further, v);
    for (const std::string& view : layer) {
      Found found = of(folder + view);
      add(found.pictures);
      for (const std::string& panel : found.panels) reach(further, panel);
    }
    if (taps == 0)
      for (const std::string& held : from.inHand) add(of(held).pictures);
    if (taps == 1) takePopups();
    if (taps + 1 < from.shown.size()) reach(further, from.shown[taps + 1]);
    layer = std::move(further);
  }
  takePopups();
  // Then the views only code opens (a hotspot's view by its name's convention, an event), by name.
  std::vector<std::string> rest;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(Resources::root()) / folder, ec))
    if (e.path().extension() == ".json" && !seenViews.count(e.path().stem().string())) rest.push_back(e.path().stem().string());
  std::sort(rest.begin(), rest.end());
  for (const std::string& view : rest) add(of(folder + view).pictures);
  return pictures;
}

}  // namespace ed
