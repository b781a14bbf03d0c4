#pragma once
// Resolves the links the class registry declares on fields (a panel of the level, a handler or
// flag of the receiving panel, an item, a node path, hotspot numbers, a text id, a bitmap font)
// for every field a built template set. A link that rests on another (the handler on the panel
// CallObjName names) is looked at only once that one resolves, so one typo gives one finding.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ContentLintFinding.h"
#include "app/ContentLintTables.h"
#include "engine/scene/TemplateLoader.h"

namespace ed::app {

class ContentLintLinks {
 public:
  // The built tree of template PATH ("game1/scene/scene1"), or nullptr when there is none.
  using Templates = std::function<Node*(const std::string& path)>;

  ContentLintLinks(Templates templates, const ContentLintTables& tables, std::set<std::string> fonts)
      : templates_(std::move(templates)), tables_(tables), fonts_(std::move(fonts)) {}

  // LEVEL: the level the template belongs to (its path "game<level>/…"); 0 for templates
  // outside a level, whose panel names cannot be resolved on their own.
  void check(const TemplateInspection& built, int level, std::vector<ContentLintFinding>& out) const;

  // "game" + level + "/scene/" + name.
  static std::string panelPath(int level, const std::string& name);
  // The level of a template path "game3/scene/…" (0 when it is outside the level folders).
  static int levelOf(const std::string& path);

 private:
  struct Use;
  void checkField(const Use& use, std::vector<ContentLintFinding>& out) const;
  void checkClassNeeds(const ComponentSource& placed, int level, std::vector<ContentLintFinding>& out) const;
  void checkHotspotTargets(const TemplateInspection& built, int level, std::vector<ContentLintFinding>& out) const;
  Node* panelNamed(const Use& use, const std::string& field, std::string& name) const;

  Templates templates_;
  const ContentLintTables& tables_;
  std::set<std::string> fonts_;
};

}  // namespace ed::app
