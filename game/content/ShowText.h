#pragma once
// The item name label of the in-level UI: the inventory bar shows the selected item's name
// here. "item" is the label used as a pattern, "root" holds the one label shown.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class ShowText : public ed::Component {
  ED_COMPONENT(ShowText)

 public:
  static inline ed::Ref<ShowText> instance;
  ed::Ref<ed::Node> itemNameShow;  // child "item"
  ed::Ref<ed::Node> root;          // child "root"

  static void describe(ed::ClassBuilder<ShowText>& c);
  void start() override;

  void showText(const std::string& itemName);
  void heidText();
};
