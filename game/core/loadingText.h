#pragma once
// The loading scene's label: types "....." into its own node's text over one second, clears it
// and starts again, for as long as the scene lives.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Text;
}

class loadingText : public ed::Component {
  ED_COMPONENT(loadingText)

 public:
  static inline const std::string kDots = ".....";
  static constexpr float kTypeSeconds = 1;

  static void describe(ed::ClassBuilder<loadingText>& c);
  void start() override;

 private:
  void typeDots();
  ed::Ref<ed::Text> label_;  // the label of this node, taken at start
};
