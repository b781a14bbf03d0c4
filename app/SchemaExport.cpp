/*
 * Builds a JSON Schema with one definition for each component class the registry can create, and
 * prints it to standard output. vocabulary() first walks the assets folder and gathers the names
 * that links may refer to; build() then goes through the classes and their fields, and addLink()
 * gives each linked field its description and the matching names. The vocabulary is collected once
 * per build and only read after that, so the names reflect the assets on disk at the time of the
 * call.
 */
#include "app/SchemaExport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "app/ContentLintLinks.h"
#include "app/ContentLintTables.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace ed::app {
namespace fs = std::filesystem;
namespace {

// What the shipped content offers for each kind of link: the names an editor can complete.
struct Vocabulary {
  std::set<std::string> panels, items, flags, handlers, fonts;
  std::map<std::string, std::set<std::string>> texts;      // table → ids
  std::map<std::string, std::set<std::string>> resources;  // kind → paths
};

// Walks a template depth first. ROOT holds only for the top node of a panel, as children are
// visited with false, so a font counts wherever it stands but handlers and flags do not.
void collectFromTemplate(const Json& node, bool root, Vocabulary& v) {
  if (const Json* components = node.get("components"); components && components->isArray())
    for (const Json& c : components->items()) {
      const Json* type = c.get("type");
      if (!type || !type->isString()) continue;
      // A type unknown to the registry is still checked for a font below, which goes by the type
      // string alone.
      const ClassInfo* info = Registry::instance().find(type->asString());
      // The handlers and flags a panel answers are those of the classes on its root.
      if (info && root)
        for (const ClassInfo* k = info; k; k = k->base) {
          for (auto& h : k->handlers) v.handlers.insert(h.name);
          v.flags.insert(k->flags.begin(), k->flags.end());
        }
      const Json* font = c.get("m_myFont");
      if (type->asString() == "MyFont" && font && font->isString()) v.fonts.insert(font->asString());
    }
  if (const Json* children = node.get("children"); children && children->isArray())
    for (const Json& child : children->items()) collectFromTemplate(child, false, v);
}

Vocabulary vocabulary() {
  Vocabulary v;
  std::error_code ec;
  const fs::path root(Resources::root());
  for (auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), root);
    std::string ext = rel.extension().string();
    // replace_extension() changes rel itself, so the extension is read first, and the panel name
    // taken from rel below has none: a/scene/p1.json gives the path a/scene/p1 and the name p1.
    std::string path = rel.replace_extension().generic_string();
    for (auto [kind, name] : {std::pair{ResourceKind::Picture, "picture"}, {ResourceKind::Sound, "sound"},
                              {ResourceKind::Template, "template"}, {ResourceKind::Text, "text"}}) {
      auto& exts = Resources::extensions(kind);
      if (std::find(exts.begin(), exts.end(), ext) != exts.end()) v.resources[name].insert(path);
    }
    if (ext != ".json") continue;
    const bool panel = ContentLintLinks::levelOf(path) > 0 && path.find("/scene/") != std::string::npos;
    if (panel) v.panels.insert(rel.filename().generic_string());
    if (auto doc = Resources::loadTemplate(path)) collectFromTemplate(*doc, panel, v);
  }
  ContentLintTables tables;
  v.items = tables.items();
  // A text link to a table other than these three finds no ids in addLink() and gets no
  // completions.
  for (const char* table : {"OtherInfo", "GameTip", "talkInfo"}) v.texts[table] = tables.textIds(table);
  return v;
}

// Keeps the names that start with PREFIX and cuts it off: with the prefix ui/, ui/door becomes
// door. With NUMBERS, a name stays only if strtod reads it to the end, so 12 is kept as a number
// and 12a is dropped.
Json names(const std::set<std::string>& from, const std::string& prefix = "", bool numbers = false) {
  Json list = Json::array();
  for (auto& n : from) {
    if (n.rfind(prefix, 0) != 0) continue;
    std::string rest = n.substr(prefix.size());
    char* end = nullptr;
    double d = std::strtod(rest.c_str(), &end);
    if (numbers && !rest.empty() && !*end) list.push(Json::number(d));
    else if (!numbers) list.push(Json::string(rest));
  }
  return list;
}

// The completions of one field. Lists ("a,b") and node paths are left to the designer: they
// are offered as examples, not enforced.
void addLink(const FieldInfo& f, const Vocabulary& v, Json& s) {
  const FieldLink& link = f.link;
  Json described = Json::object();
  described.set("kind", Json::string(f.resourceKind.empty() ? linkKindName(link.kind) : f.resourceKind));
  if (!link.in.empty()) described.set("in", Json::string(link.in));
  if (!link.prefix.empty() || !f.resourcePrefix.empty()) described.set("prefix", Json::string(link.prefix + f.resourcePrefix));
  if (!link.unless.empty()) described.set("unless", Json::string(link.unless));
  if (!link.countField.empty()) described.set("numbered", Json::string(link.countField));
  if (link.list) described.set("list", Json::boolean(true));
  // Set before any return below, so a linked field has it even when there is nothing to offer.
  s.set("x-link", described);

  Json offered;
  // JSON tells the number 12 from the string, so an int field must be offered numbers or its enum
  // would match no value.
  const bool numeric = f.typeName == "int";
  if (!f.resourceKind.empty()) {
    auto it = v.resources.find(f.resourceKind);
    if (it != v.resources.end()) offered = names(it->second, f.resourcePrefix);
  } else {
    switch (link.kind) {
      case LinkKind::Panel: offered = names(v.panels); break;
      case LinkKind::Item: offered = names(v.items); break;
      case LinkKind::Flag: offered = names(v.flags); break;
      case LinkKind::Handler: offered = names(v.handlers); break;
      case LinkKind::Font: offered = names(v.fonts); break;
      case LinkKind::Text:
        if (auto it = v.texts.find(link.in); it != v.texts.end()) offered = names(it->second, "", numeric);
        break;
      default: return;
    }
  }
  // An empty enum would turn down every value. Offered is still null when the resource kind or the
  // text table has no entry.
  if (offered.isNull() || offered.size() == 0) return;
  s.set(link.list || !link.countField.empty() ? "examples" : "enum", offered);
}

}  // namespace

int SchemaExport::run() {
  Log::setStderrEnabled(false);  // the tables' reading notes would mix with the schema
  std::printf("%s\n", build().dump(2).c_str());
  return 0;
}

Json SchemaExport::build() {
  const Vocabulary v = vocabulary();
  Json defs = Json::object();
  for (const ClassInfo* c : Registry::instance().all()) {
    if (!c->create) continue;
    Json props = Json::object();
    Json typeProp = Json::object();
    typeProp.set("const", Json::string(c->name));
    props.set("type", typeProp);
    // Any value is accepted, but the name must be listed, since additionalProperties is false
    // below.
    props.set("enabled", Json::object());
    for (const FieldInfo* f : c->allFields()) {
      Json s = f->schema;
      const bool linked = f->link.kind != LinkKind::None || !f->resourceKind.empty();
      std::string what = linked ? " (" + (f->resourceKind.empty() ? std::string(linkKindName(f->link.kind)) : f->resourceKind) + ")" : "";
      s.set("description", Json::string(f->typeName + what));
      if (linked) addLink(*f, v, s);
      props.set(f->name, s);
    }
    Json def = Json::object();
    def.set("type", Json::string("object"));
    def.set("properties", props);
    def.set("additionalProperties", Json::boolean(false));
    defs.set(c->name, def);
  }
  Json root = Json::object();
  root.set("$schema", Json::string("http://json-schema.org/draft-07/schema#"));
  root.set("title", Json::string("Eight Doors component fields"));
  // Nothing at the top level refers to the definitions, so the schema by itself restricts nothing:
  // a user of it points at one by class name.
  root.set("definitions", defs);
  return root;
}

}  // namespace ed::app
