#pragma once
// Every resource the game's code names by a literal path, in one table the linter checks like
// the templates' own links. A test reads the sources under game/ and fails on a literal path
// that is not declared here, so a template the code asks for can never go missing unnoticed.
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace ed::app {

struct ContentLintCodeResources {
  struct Entry {
    std::string path;       // "Prefabs/public/waiting"; a family ends with "/" or "_"
    ResourceKind kind;
    std::string usedBy;     // who asks for it, for the finding
    std::string onlyWithItem = {};  // needed only while this item is shipped
    bool family() const { return !path.empty() && (path.back() == '/' || path.back() == '_'); }
  };
  static const std::vector<Entry>& all();

  // Text ids the code fixes, each needed in zh, ja and en; ONLY_WITH_CLASS: needed only while
  // some shipped template places that class.
  struct Text {
    std::string table;  // "OtherInfo", "GameTip", "talkInfo"
    int id;
    std::string usedBy;
    std::string onlyWithClass = {};
  };
  static const std::vector<Text>& texts();
  // Scene names the code loads ("home"); each is the resource "scenes/" + name.
  static const std::vector<std::string>& scenes();
};

}  // namespace ed::app
