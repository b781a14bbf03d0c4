/*
 * Checks that the links declared in the class registry lead somewhere. For one built template,
 * check() makes three passes: over the field values, over the needs declared with each class, and
 * over the default targets of hotspots. Panels are found through templates_, which returns a built
 * tree or null, so a link can be followed into another template. Findings are appended to out,
 * while an empty field or a link that is switched off gives none.
 */
#include "app/ContentLintLinks.h"

#include <cctype>
#include <cmath>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/resources/Resources.h"

namespace ed::app {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string joined(const std::vector<std::string>& parts, const char* separator = ", ") {
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

// A field the class does not have gives a default Json, so callers can test the type without
// asking first whether the field exists.
Json valueOf(const Component& c, const std::string& fieldName) {
  const FieldInfo* f = c.classInfo().field(fieldName);
  return f ? f->write(c) : Json();
}

// The names a value holds: a text (split at "," for lists), a whole number, or a list of texts.
std::vector<std::string> namesIn(const Json& v, bool list) {
  // As a list, "a, b,,c" gives a, b and c; otherwise the text stays whole, commas included. The
  // number 3 gives "3", and 0 means no name. Other types give an empty result, which checkField()
  // takes as nothing to check.
  std::vector<std::string> out;
  auto add = [&](const std::string& text) {
    if (!list) {
      if (!text.empty()) out.push_back(text);
      return;
    }
    size_t start = 0;
    // A comma at the very end leaves start equal to the size, where substr() is still valid and
    // gives an empty part that is dropped.
    while (start <= text.size()) {
      size_t comma = text.find(',', start);
      std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      while (!part.empty() && part.front() == ' ') part.erase(0, 1);
      while (!part.empty() && part.back() == ' ') part.pop_back();
      if (!part.empty()) out.push_back(part);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  };
  if (v.isString()) add(v.asString());
  else if (v.isNumber() && v.asNumber() != 0) add(std::to_string(std::llround(v.asNumber())));
  else if (v.isArray())
    for (auto& e : v.items())
      if (e.isString()) add(e.asString());
  return out;
}

// Shows in a finding what does sit on the node, which helps to spot a handler looked for in the
// wrong place.
std::string classesOn(const Node* n) {
  std::vector<std::string> names;
  for (auto& c : n->components()) names.push_back(c->classInfo().name);
  return names.empty() ? "no components" : joined(names);
}

// Looks at immediate children and no deeper, and returns the first with that name or null.
Node* directChild(const Node* parent, const std::string& name) {
  for (Node* c : parent->children())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace

// One field value under check, with the level its template belongs to. It holds a reference to the
// FieldSource, so it must not outlive the inspection the source comes from. Level 0 means the
// template is outside a level folder.
struct ContentLintLinks::Use {
  const FieldSource& source;
  int level;
  const Component& component() const { return *source.component; }
  const FieldLink& link() const { return source.field->link; }
  ContentLintFinding finding(const std::string& message) const {
    return {source.file, source.line, component().classInfo().name + "." + source.field->name, message};
  }
};

// Level 1 and "scene1" give game1/scene/scene1. Panel lookups and their messages share this, so
// both name the same path.
std::string ContentLintLinks::panelPath(int level, const std::string& name) {
  return "game" + std::to_string(level) + "/scene/" + name;
}

// "game3/scene/x" gives 3. "gameScene/x" has no digit and "game12" has no slash after the number,
// so both give 0, for no level.
int ContentLintLinks::levelOf(const std::string& path) {
  if (path.rfind("game", 0) != 0) return 0;
  size_t i = 4, level = 0;
  while (i < path.size() && std::isdigit(static_cast<unsigned char>(path[i]))) level = level * 10 + (path[i++] - '0');
  return i > 4 && i < path.size() && path[i] == '/' ? int(level) : 0;
}

// Fields and classes whose component has no node are skipped, since the checks start from that
// node. checkField() and checkClassNeeds() rely on this and do not test it again.
void ContentLintLinks::check(const TemplateInspection& built, int level, std::vector<ContentLintFinding>& out) const {
  for (const FieldSource& source : built.fields)
    if (source.field->link.kind != LinkKind::None && source.component->node()) checkField({source, level}, out);
  for (const ComponentSource& placed : built.components)
    if (placed.component->node()) checkClassNeeds(placed, level, out);
  // Default targets are panel names, which can be turned into a path just when the level is known.
  if (built.root && level > 0) checkHotspotTargets(built, level, out);
}

// What a class's own code names (declared with the class): the handler a relay calls on its
// grandparent, the nodes a level script shows, the panels it watches.
void ContentLintLinks::checkClassNeeds(const ComponentSource& placed, int level, std::vector<ContentLintFinding>& out) const {
  const Node* node = placed.component->node();
  const std::string& className = placed.component->classInfo().name;
  auto finding = [&](const std::string& message) { out.push_back({placed.file, placed.line, className, message}); };
  // Walks up the base classes, so a derived class is also held to the needs its bases declare. The
  // finding still names the class that was placed.
  for (const ClassInfo* k = &placed.component->classInfo(); k; k = k->base) {
    for (const ClassInfo::Call& call : k->calls) {
      Node* target = node->find(call.path);
      // One component on the target that has the handler is enough.
      bool answered = false;
      if (target)
        for (auto& c : target->components()) answered = answered || c->classInfo().handler(call.handler);
      if (!target) finding("calls " + quoted(call.handler) + " on " + quoted(call.path) + ", which is not there");
      else if (!answered)
        finding("calls " + quoted(call.handler) + " on " + quoted(call.path) + " (" + quoted(target->name()) + ", " + classesOn(target) +
                "), which has no such handler");
    }
    // These paths are looked up from the component's own node, in the tree as it was built.
    for (const std::string& path : k->nodes)
      if (!node->find(path)) finding("needs the node " + quoted(path) + " under " + quoted(node->name()));
    for (const std::string& panel : k->panels)
      if (level > 0 && !templates_(panelPath(level, panel)))
        finding("looks up the panel " + quoted(panel) + ", which is not found (no template " + panelPath(level, panel) + ")");
  }
}

// The panel named by FIELD of the use's component: its built tree, and its name in NAME. Nothing
// (and no finding: the field's own link reports a wrong name) when the field is empty, names a
// panel that does not exist, or holds a path the scene resolves rather than a panel name.
Node* ContentLintLinks::panelNamed(const Use& use, const std::string& field, std::string& name) const {
  const FieldInfo* f = use.component().classInfo().field(field);
  if (!f || use.level <= 0) return nullptr;
  // Same switch as in checkField(): when the named bool field is true, this value is not a panel
  // name. name is then left untouched, so callers should read it just after a non-null result.
  if (!f->link.unless.empty()) {
    Json off = valueOf(use.component(), f->link.unless);
    if (off.isBool() && off.asBool()) return nullptr;
  }
  Json v = f->write(use.component());
  name = v.isString() ? v.asString() : "";
  return name.empty() ? nullptr : templates_(panelPath(use.level, name));
}

void ContentLintLinks::checkField(const Use& use, std::vector<ContentLintFinding>& out) const {
  const FieldLink& link = use.link();
  // unless names a bool field of the same component that turns the link off when true. A field
  // that is missing or not a bool leaves the link on.
  if (!link.unless.empty()) {
    Json off = valueOf(use.component(), link.unless);
    if (off.isBool() && off.asBool()) return;
  }
  const std::vector<std::string> names = namesIn(use.source.field->write(use.component()), link.list);
  // An empty field counts as a link not used, not as an error.
  if (names.empty()) return;

  // The kinds handled here need no node and return when done. The others leave through default and
  // go on to the node lookup below.
  switch (link.kind) {
    case LinkKind::Panel:
      // Without a level there is no folder to look the panel up in, so the name is left unchecked.
      if (use.level <= 0) return;
      for (auto& name : names)
        if (!templates_(panelPath(use.level, name)))
          out.push_back(use.finding("panel " + quoted(name) + " not found (no template " + panelPath(use.level, name) + ")"));
      return;

    case LinkKind::Item:
      for (auto& base : names) {
        std::vector<std::string> items{base};
        // With a count field the value is a stem: "key" and a count of 3 stand for key1, key2 and
        // key3. A count that is 0 or not a number leaves nothing to check.
        if (!link.countField.empty()) {
          Json count = valueOf(use.component(), link.countField);
          items.clear();
          for (int k = 1; count.isNumber() && k <= int(count.asNumber()); ++k) items.push_back(base + std::to_string(k));
        }
        for (auto& item : items) {
          // Collects the missing picture and the missing names, so an item gives one finding
          // however much it lacks.
          std::vector<std::string> wrong;
          if (!Resources::exists("item/" + item, ResourceKind::Picture)) wrong.push_back("no picture item/" + item);
          std::vector<std::string> missing = tables_.itemMissing(item);
          if (!missing.empty()) wrong.push_back("no " + joined(missing) + " name in " + std::string(readItemData::kResource));
          if (!wrong.empty()) out.push_back(use.finding("item " + quoted(item) + ": " + joined(wrong)));
        }
      }
      return;

    case LinkKind::Text:
      for (auto& id : names) {
        // For a text link, in is the table the id belongs to. For the node links further down, the
        // same member names a field that holds a panel.
        std::vector<std::string> missing = tables_.textMissing(link.in, id);
        if (!missing.empty())
          out.push_back(use.finding("text " + id + " of " + ContentLintTables::resourceOf(link.in) + " has no " + joined(missing) + " text"));
      }
      return;

    // Just the name is tested: the font has to be filled by a MyFont in some template, not in this
    // one.
    case LinkKind::Font:
      for (auto& name : names)
        if (!fonts_.count(name)) out.push_back(use.finding("no MyFont fills a font called " + quoted(name)));
      return;

    default: break;
  }

  // The rest live on a node: the panel another field names, or the component's own node.
  Node* host = use.component().node();
  std::string where = "node " + quoted(host->name());
  // With in set, the search moves from the component's own node to the root of the panel named by
  // that field.
  if (!link.in.empty()) {
    std::string panel;
    host = panelNamed(use, link.in, panel);
    // Silent on purpose: a wrong panel name is reported by the link of the field that holds it.
    if (!host) return;
    where = "panel " + quoted(panel);
  }
  for (auto& name : names) {
    switch (link.kind) {
      case LinkKind::Handler: {
        // A handler may sit on any component of the host, so the search covers them all before
        // reporting.
        bool found = false;
        for (auto& c : host->components()) found = found || c->classInfo().handler(name);
        if (!found) out.push_back(use.finding("handler " + quoted(name) + " not found on " + where + " (" + classesOn(host) + ")"));
        break;
      }
      case LinkKind::Flag: {
        bool found = false;
        for (auto& c : host->components()) found = found || c->classInfo().hasFlag(name);
        if (!found) out.push_back(use.finding(quoted(name) + " is not a flag of " + where + " (" + classesOn(host) + ")"));
        break;
      }
      case LinkKind::NodePath: {
        // Each path is prefix, name and tail joined with no separator added: prefix "a/", name "b"
        // and a then field holding "c" give "a/bc". Then fields that are all empty produce no
        // path, and nothing is checked.
        std::vector<std::string> paths;
        for (auto& next : link.then)
          for (auto& tail : namesIn(valueOf(use.component(), next), false)) paths.push_back(link.prefix + name + tail);
        if (link.then.empty()) paths.push_back(link.prefix + name);
        for (auto& path : paths)
          if (!host->find(path)) out.push_back(use.finding("node " + quoted(path) + " not found in " + where));
        break;
      }
      // The name is the hotspot's number as text, so 5 looks for a direct child called btn_5.
      case LinkKind::Hotspots:
        if (!directChild(host, "btn_" + name))
          out.push_back(use.finding("hotspot " + name + " not found: " + where + " has no child \"btn_" + name + "\""));
        break;
      default: break;
    }
  }
}

// A scene panel's hotspot with no target written opens "s" + scene + "_guizi" + number; those
// defaults are links too, the commonest of a level, and a renamed close-up breaks them silently.
void ContentLintLinks::checkHotspotTargets(const TemplateInspection& built, int level, std::vector<ContentLintFinding>& out) const {
  // Cur_scene serves as the anchor: it is picked once per scenePanel_common component and gives
  // the findings a file and line, as an unwritten target has no line of its own.
  std::vector<const FieldSource*> panels;
  for (const FieldSource& s : built.fields)
    if (s.component->classInfo().name == "scenePanel_common" && s.field->name == "Cur_scene") panels.push_back(&s);
  for (const FieldSource* s : panels) {
    const Component& panel = *s->component;
    Json scene = valueOf(panel, "Cur_scene");
    // A hotspot whose tap binding noEventList takes off opens nothing (a spot on it answers instead).
    Json untapped = valueOf(panel, "noEventList");
    // Commas are put around the list so that whole numbers are compared: in ",11,12," a search for
    // ",1," finds nothing.
    std::string unbound = "," + (untapped.isString() ? untapped.asString() : "") + ",";
    for (int n = 1; n <= 20; ++n) {
      // A number without a btn_ child is not a hotspot of this panel, so gaps between 1 and 20 are
      // fine.
      if (!directChild(panel.node(), "btn_" + std::to_string(n))) continue;
      if (unbound.find("," + std::to_string(n) + ",") != std::string::npos) continue;
      const std::string field = "str" + std::to_string(n);
      Json target = valueOf(panel, field);
      if (target.isString() && !target.asString().empty()) continue;  // the field's own link checks it
      if (n == 9) continue;                                            // hotspot 9 without a target goes back
      // These two have no default name to fall back on, so an empty target is itself the finding.
      if (n == 7 || n == 8) {
        out.push_back({s->file, s->line, "scenePanel_common." + field, "hotspot btn_" + std::to_string(n) + " has no target panel"});
        continue;
      }
      // Cur_scene 2 and hotspot 5 give s2_guizi5, which in level 1 is the template
      // game1/scene/s2_guizi5. A scene that is not a number counts as 0.
      std::string name = "s" + std::to_string(std::llround(scene.isNumber() ? scene.asNumber() : 0)) + "_guizi" + std::to_string(n);
      if (!templates_(panelPath(level, name)))
        out.push_back({s->file, s->line, "scenePanel_common." + field,
                       "hotspot btn_" + std::to_string(n) + " opens " + quoted(name) + " (the default for an empty " + field +
                           "), which is not found (no template " + panelPath(level, name) + ")"});
    }
  }
}

}  // namespace ed::app
