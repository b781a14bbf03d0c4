#pragma once
// The rating invitation shown when a room's door opens: rate now, refuse, or close. Its texts
// come in eight languages, chosen by the system language's name.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/SystemLanguage.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class PJPanel : public ed::Component {
  ED_COMPONENT(PJPanel)

 public:
  static constexpr float kPopSeconds = 0.5f;

  struct Texts {
    const char* tex1;
    const char* tex2;
    const char* btnText1;
    const char* btnText2;
  };

  ed::Ref<ed::Node> jujue_btn, pj_btn, close_btn;
  ed::Ref<ed::Text> tex1, tex2, btnText1, btnText2;  // template

  static void describe(ed::ClassBuilder<PJPanel>& c);
  // The four texts for LANGUAGE; English for a language the table does not list.
  static const Texts& textsFor(ed::SystemLanguage language);

  void start() override;
  void Click(ed::Node* node);
};
