#pragma once
// The close look at an item: the scene manager opens this view ("itemShow" among the level's
// views) when the magnifier is tapped and hands it the selected item's name through "showItem".
// It shows the item's picture large with its name from the item table; a tap anywhere on it
// closes it for good, so the next look opens it afresh (the scene manager only opens it while
// it holds none).
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Image;
class Text;
}  // namespace ed

class itemShow : public ed::Component {
  ED_COMPONENT(itemShow)

 public:
  static constexpr float kPopSeconds = 0.3f;

  static void describe(ed::ClassBuilder<itemShow>& c);

  void awake() override;
  void showItem(const std::string& itemName);
  void Click(ed::Node* tapped);

  const std::string& shownItem() const { return shown_; }

 private:
  ed::Ref<ed::Node> root_;
  ed::Ref<ed::Image> picture_;
  ed::Ref<ed::Text> name_;
  std::string shown_;
  bool closing_ = false;
};
