#include "engine/resources/TemplatePictures.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ClassInfo.h"
#include "engine/resources/Resources.h"

namespace ed {
namespace {

constexpr int kMaxNesting = 16;  // as deep as templates nest in the loader

class Walk {
 public:
  TemplatePictures::Found found;

  void node(const Json& entry, int depth) {
    if (depth > kMaxNesting || !entry.isObject()) return;
    if (const Json* nested = entry.get("template"); nested && nested->isString())
      if (auto doc = Resources::loadTemplate(nested->asString())) node(*doc, depth + 1);
    Vec2 size;
    if (const Json* rect = entry.get("rect"); rect && rect->isObject())
      if (const Json* s = rect->get("size"); s && s->isArray() && s->items().size() == 2 && s->items()[0].isNumber())
        size = {float(s->items()[0].asNumber()), float(s->items()[1].asNumber())};
    if (const Json* components = entry.get("components"); components && components->isArray())
      for (const Json& c : components->items()) component(c, size);
    if (const Json* children = entry.get("children"); children && children->isArray())
      for (const Json& child : children->items()) node(child, depth + 1);
  }

 private:
  void component(const Json& c, Vec2 size) {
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
      if (f->resourceKind == "picture") each([&](const std::string& v) { picture(f->resourcePrefix + v, size); });
      // An item named here is drawn elsewhere (the inventory bar, its own node): at its own size.
      // Some name only part of an item's name, with no picture of its own.
      else if (f->link.kind == LinkKind::Item)
        each([&](const std::string& v) {
          if (Resources::exists("item/" + v, ResourceKind::Picture)) picture("item/" + v, {});
        });
      else if (f->link.kind == LinkKind::Panel) each([&](const std::string& v) { if (!v.empty()) found.panels.push_back(v); });
    }
  }
  void picture(const std::string& sprite, Vec2 size) {
    if (sprite.empty() || sprite.back() == '/') return;
    if (seen_.insert(sprite).second) found.pictures.push_back({sprite, size});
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
  auto doc = Resources::loadTemplate(templatePath);
  if (!doc) return {};
  auto it = read.find(templatePath);
  if (it == read.end() || it->second.doc != doc) {
    Walk walk;
    walk.node(*doc, 0);
    it = read.insert_or_assign(templatePath, Read{doc, std::move(walk.found)}).first;
  }
  return it->second.found;
}

std::vector<PictureUse> TemplatePictures::reachable(const std::string& folder, const std::string& first,
                                                    const std::vector<std::string>& next) {
  std::vector<PictureUse> pictures;
  std::unordered_set<std::string> seenPictures, seenViews{first};
  std::deque<std::string> views{first};
  auto take = [&](const std::string& view) {
    Found found = of(folder + view);
    for (PictureUse& p : found.pictures)
      if (seenPictures.insert(p.sprite).second) pictures.push_back(std::move(p));
    for (std::string& panel : found.panels)
      if (seenViews.insert(panel).second && Resources::exists(folder + panel, ResourceKind::Template)) views.push_back(panel);
  };
  bool firstTaken = false;
  while (!views.empty()) {
    std::string view = views.front();
    if (!firstTaken) {
      firstTaken = true;
      for (const std::string& v : next)
        if (seenViews.insert(v).second && Resources::exists(folder + v, ResourceKind::Template)) views.push_back(v);
    }
    views.pop_front();
    take(view);
  }
  // Then the views only code opens (a hotspot's view by its name's convention, an event), by name.
  std::vector<std::string> rest;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(Resources::root()) / folder, ec))
    if (e.path().extension() == ".json" && !seenViews.count(e.path().stem().string())) rest.push_back(e.path().stem().string());
  std::sort(rest.begin(), rest.end());
  for (const std::string& view : rest) take(view);
  return pictures;
}

}  // namespace ed
