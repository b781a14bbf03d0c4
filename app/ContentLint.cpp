/*
 * Builds the templates under the assets folder inside one World, checks them and prints what is
 * wrong. findings() does the work: it fills a BuiltTemplates cache, and the link, hint and glyph
 * checks read trees and field values from that cache instead of loading again. Load problems and
 * links are checked for the requested paths, or for every template when none were given; the
 * code's resources, hint pages and glyphs are checked just in the second case. Duplicates are
 * dropped last, and run() turns the rest into output and an exit status.
 */
#include "app/ContentLint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "app/ContentLintCodeResources.h"
#include "app/ContentLintGlyphs.h"
#include "app/ContentLintLinks.h"
#include "app/ContentLintTables.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "game/content/helpPanel.h"

namespace ed::app {
namespace fs = std::filesystem;
namespace {

// Highest level number the hint check tries. A number whose scene1 template has no tree is
// skipped; a level above this limit is covered just for the pages the hint table lists.
constexpr int kLevels = 8;

// Every template is built once and kept until the run ends, so links into other templates are
// looked up in trees that already exist.
class BuiltTemplates {
 public:
  // Keeps a reference, so the World must outlive this object: the destructor hands the trees back
  // to it.
  explicit BuiltTemplates(World& world) : world_(world) {}
  ~BuiltTemplates() {
    for (auto& [path, built] : built_)
      if (built.root) world_.destroyImmediate(built.root);
  }
  // Never returns null: an unknown path is cached as an empty inspection, which findings() reports
  // as "no such template". Returned pointers stay valid while later calls add paths, because
  // std::map does not move its elements.
  const TemplateInspection* get(const std::string& path) {
    auto it = built_.find(path);
    if (it == built_.end()) {
      TemplateInspection built;
      if (Resources::exists(path, ResourceKind::Template)) built = TemplateLoader::inspect(path);
      it = built_.emplace(path, std::move(built)).first;
    }
    return &it->second;
  }
  Node* root(const std::string& path) { return get(path)->root; }

 private:
  World& world_;
  std::map<std::string, TemplateInspection> built_;
};

// Writes the field of the first matching component into holder and returns a pointer to it, so
// holder must outlive the result, and a second call with the same holder overwrites the value.
// Null means no such component or field.
const Json* fieldValue(const TemplateInspection& built, const std::string& className, const std::string& field, Json& holder) {
  for (const FieldSource& s : built.fields)
    if (s.component->classInfo().name == className && s.field->name == field) return &(holder = s.field->write(*s.component));
  return nullptr;
}

// Takes each component's own class name without its bases, so a text tied to a class is required
// just when that exact class is placed.
std::set<std::string> placedClasses(BuiltTemplates& templates, const std::vector<std::string>& paths) {
  std::set<std::string> names;
  for (auto& p : paths)
    for (const ComponentSource& c : templates.get(p)->components) names.insert(c.component->classInfo().name);
  return names;
}

void checkCodeResources(const ContentLintTables& tables, const std::set<std::string>& placed, std::vector<ContentLintFinding>& out) {
  for (const auto& entry : ContentLintCodeResources::all()) {
    // A family is a path prefix, not a resource that could be looked up by itself.
    if (entry.family()) continue;
    // Three missing languages mean the item has no name at all and is taken as not shipped. An
    // item lacking just ja gives a size of 1, and its resource is still required.
    if (!entry.onlyWithItem.empty() && tables.itemMissing(entry.onlyWithItem).size() == 3) continue;
    if (!Resources::exists(entry.path, entry.kind))
      out.push_back({"(code)", 0, entry.usedBy, "resource \"" + entry.path + "\" not found"});
  }
  for (const auto& text : ContentLintCodeResources::texts()) {
    if (!text.onlyWithClass.empty() && !placed.count(text.onlyWithClass)) continue;
    std::vector<std::string> missing = tables.textMissing(text.table, std::to_string(text.id));
    std::string languages;
    for (auto& m : missing) languages += (languages.empty() ? "" : ", ") + m;
    if (!missing.empty())
      out.push_back({"(code)", 0, text.usedBy,
                     "text " + std::to_string(text.id) + " of " + ContentLintTables::resourceOf(text.table) + " has no " + languages + " text"});
  }
  for (const auto& scene : ContentLintCodeResources::scenes())
    if (!Resources::exists("scenes/" + scene, ResourceKind::Template))
      out.push_back({"(code)", 0, "World::loadScene", "scene \"" + scene + "\" not found (no template scenes/" + scene + ")"});
}

// Each shipped level's hint set has a picture and a text in every language for each page the
// hint panel counts; every page the hint table has is also drawn.
void checkHintPages(BuiltTemplates& templates, const ContentLintTables& tables, std::vector<ContentLintFinding>& out) {
  // Stays 0 when the help panel has no numeric maxPag.
  int templatePages = 0;
  Json holder;
  if (const Json* pages = fieldValue(*templates.get("help/helpPanel"), "helpPanel", "maxPag", holder); pages && pages->isNumber())
    templatePages = int(pages->asNumber());
  // A set, so a page that both the panel counts and the table lists is checked once.
  std::set<std::pair<int, int>> pages;
  for (int level = 1; level <= kLevels; ++level) {
    if (!templates.root(ContentLintLinks::panelPath(level, "scene1"))) continue;
    for (int page = 1; page <= helpPanel::pageCount(level, templatePages); ++page) pages.insert({level, page});
  }
  // These pages skip the scene1 test above, so a hint set without a built level is checked too.
  for (auto [hintSet, page] : tables.hintPages()) pages.insert({hintSet, page});
  for (auto [hintSet, page] : pages) {
    std::string where = "hint set " + std::to_string(hintSet) + " page " + std::to_string(page);
    // Hint set 2, page 3 gives help/2/3.
    std::string picture = "help/" + std::to_string(hintSet) + "/" + std::to_string(page);
    if (!Resources::exists(picture, ResourceKind::Picture)) out.push_back({"help/helpPanel", 0, "", where + ": no picture " + picture});
    std::vector<std::string> missing = tables.hintMissing(hintSet, page);
    if (!missing.empty()) {
      std::string languages;
      for (auto& m : missing) languages += (languages.empty() ? "" : ", ") + m;
      out.push_back({"Data/config", 0, "", where + ": no " + languages + " text"});
    }
  }
}

// The bitmap fonts the templates' MyFont components fill: name → description resource.
std::map<std::string, std::string> bitmapFonts(BuiltTemplates& templates, const std::vector<std::string>& paths) {
  // When two components fill the same font name, the last one in path order wins. A description
  // that is not a string becomes an empty one, so the name still counts as known for the link
  // check.
  std::map<std::string, std::string> fonts;
  for (auto& p : paths)
    for (const ComponentSource& c : templates.get(p)->components)
      if (c.component->classInfo().name == "MyFont") {
        // MyFont has to keep both fields registered under these names, since the lookup results
        // are dereferenced directly.
        Json name = c.component->classInfo().field("m_myFont")->write(*c.component);
        Json data = c.component->classInfo().field("m_data")->write(*c.component);
        if (name.isString() && !name.asString().empty()) fonts[name.asString()] = data.isString() ? data.asString() : "";
      }
  return fonts;
}

}  // namespace

std::vector<std::string> ContentLint::templatePaths() const {
  // Settings records and remote sample documents are JSON too, but not templates.
  static const std::vector<std::string> kNotTemplates{"settings/", "remote-samples/"};
  std::vector<std::string> paths;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list rather than an
  // exception.
  for (auto& entry : fs::recursive_directory_iterator(assets_, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // generic_string() uses forward slashes on every platform, which the prefix test below relies
    // on.
    std::string rel = fs::relative(entry.path(), assets_).generic_string();
    bool skip = std::any_of(kNotTemplates.begin(), kNotTemplates.end(), [&](auto& p) { return rel.rfind(p, 0) == 0; });
    if (!skip) paths.push_back(rel.substr(0, rel.size() - 5));
  }
  // Directory order is unspecified. Sorting keeps the output stable between runs and settles which
  // MyFont wins in bitmapFonts().
  std::sort(paths.begin(), paths.end());
  return paths;
}

// "assets/game1/scene/scene1.json", "game1/scene/scene1.json" and "game1/scene/scene1" all name
// the template game1/scene/scene1.
std::string ContentLint::asTemplatePath(const std::string& given) const {
  std::error_code ec;
  fs::path p(given);
  // A path that exists from the working directory is made relative to the assets folder, with both
  // sides canonical first so that symlinks and ".." do not spoil the comparison. A result starting
  // with ".." lies outside the assets, and the path is then kept as given.
  if (fs::exists(p, ec)) {
    fs::path rel = fs::relative(fs::weakly_canonical(p, ec), fs::weakly_canonical(assets_, ec), ec);
    if (!ec && !rel.empty() && rel.begin()->string() != "..") p = rel;
  }
  std::string s = p.generic_string();
  if (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0) s.resize(s.size() - 5);
  return s;
}

std::vector<ContentLintFinding> ContentLint::findings() {
  Resources::setRoot(assets_);
  World world(WorldOptions{"", assets_, 1, {}});
  std::vector<ContentLintFinding> out;
  for (const std::string& problem : Registry::instance().problems()) out.push_back({"(code)", 0, "", problem});

  // Listed and built in full even when some paths are requested, because bitmap fonts are
  // collected from every template.
  const std::vector<std::string> all = templatePaths();
  std::vector<std::string> checked;
  for (auto& given : requested_) checked.push_back(asTemplatePath(given));
  if (requested_.empty()) checked = all;
  checked_ = checked.size();

  // Declared after world so that it is destroyed first, while the World can still take the trees
  // back.
  BuiltTemplates templates(world);
  for (auto& p : all) templates.get(p);
  ContentLintTables tables;
  const std::map<std::string, std::string> fonts = bitmapFonts(templates, all);
  std::set<std::string> fontNames;
  for (auto& [name, description] : fonts) fontNames.insert(name);
  // The lookup returns null for a path without a tree, which the link checks read as a missing
  // panel.
  ContentLintLinks links([&](const std::string& path) { return templates.root(path); }, tables, fontNames);
  for (auto& p : checked) {
    // links.check() may add cache entries through the lookup above; this pointer survives that.
    const TemplateInspection* built = templates.get(p);
    if (!built->root && built->problems.empty()) out.push_back({p, 0, "", "no such template"});
    for (auto& problem : built->problems) {
      std::string message = problem.message;
      // text() puts the field in front again, so for field "font" the message "font: unknown" is
      // cut to "unknown"; the 2 covers the colon and the space.
      if (!problem.field.empty() && message.rfind(problem.field + ": ", 0) == 0) message.erase(0, problem.field.size() + 2);
      out.push_back({problem.file, problem.line, problem.field, message});
    }
    links.check(*built, ContentLintLinks::levelOf(p), out);
  }
  if (requested_.empty()) {
    checkCodeResources(tables, placedClasses(templates, all), out);
    checkHintPages(templates, tables, out);
    std::vector<const TemplateInspection*> built;
    for (auto& p : all) built.push_back(templates.get(p));
    ContentLintGlyphs::check(built, tables, fonts, out);
  }

  // A nested template's finding shows once, however many templates nest it.
  std::set<std::string> seen;
  // insert() reports false for a text already seen, so the first of equal findings stays and the
  // order is kept. File, line, field and message must all match.
  out.erase(std::remove_if(out.begin(), out.end(), [&](const ContentLintFinding& f) { return !seen.insert(f.text()).second; }),
            out.end());
  return out;
}

// findings() has to run before the summary is printed because it sets checked_. Logging to stderr
// stays off after the return.
int ContentLint::run() {
  Log::setStderrEnabled(false);  // the findings say it all; the game's own log lines would bury them
  std::vector<ContentLintFinding> found = findings();
  for (auto& f : found) std::printf("%s\n", f.text().c_str());
  std::printf("lint: %zu templates, %zu findings\n", checked_, found.size());
  return found.empty() ? 0 : 1;
}

}  // namespace ed::app
