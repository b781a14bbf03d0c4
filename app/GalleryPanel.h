#pragma once
// The widget gallery's own behaviour (assets/scenes/gallery.json): a line in the device's
// language, and a status line that answers the button, the slider and the input field. The
// button's clicks are counted in the preference "galleryClicks", so a recorded session can be
// checked after it is replayed.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Button;
class InputField;
class Slider;
class Text;
}  // namespace ed

namespace ed::app {

class GalleryPanel : public Component {
  ED_COMPONENT(GalleryPanel)
 public:
  Ref<Button> button;
  Ref<Slider> slider;
  Ref<InputField> input;
  Ref<Text> status;
  Ref<Text> languageLine;

  void awake() override;
  static void describe(ClassBuilder<GalleryPanel>& c);

  // The sample sentence shown for the device's language.
  static std::string sampleLine();

 private:
  void show(const std::string& what);
  int clicks_ = 0;
};

}  // namespace ed::app
