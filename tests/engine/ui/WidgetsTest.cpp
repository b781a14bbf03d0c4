// Buttons, sliders and input fields as a player operates them through the event system.
#include <gtest/gtest.h>

#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PresentationFixture.h"

namespace ed::test {
namespace {

class WidgetsTest : public PresentationFixture {};

// The list at the end tells the four taps apart: the first reaches both listeners, the second only
// the one left, and the last two nobody.
TEST_F(WidgetsTest, ButtonCallsItsListenersOnlyWhileInteractable) {
  Node* n = box("btn", {0, 0}, {100, 60});
  auto* button = n->addComponent<Button>();
  std::vector<std::string> calls;
  int first = button->addClickListener([&] { calls.push_back("first"); });
  button->addClickListener([&] { calls.push_back("second"); });
  tap(n);
  button->removeClickListener(first);
  tap(n);
  button->setInteractable(false);
  EXPECT_TRUE(tap(n));  // still catches the tap, does nothing with it
  // Enabled again first, so that the silence of the last tap can only come from the removed
  // listeners.
  button->setInteractable(true);
  button->removeAllClickListeners();
  tap(n);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(WidgetsTest, AListenerMayRemoveItselfAndAddOthersWhileCalled) {
  Node* n = box("btn", {0, 0}, {100, 60});
  auto* button = n->addComponent<Button>();
  int calls = 0, self = 0;
  // The listener captures self by reference because its id is known only after addClickListener()
  // returns. What it adds during a click must wait for the next one: the first tap gives 1, the
  // second adds 10 and no further 1.
  self = button->addClickListener([&] {
    ++calls;
    button->removeClickListener(self);
    button->addClickListener([&] { calls += 10; });
  });
  tap(n);
  EXPECT_EQ(calls, 1);
  tap(n);
  EXPECT_EQ(calls, 11);
}

TEST_F(WidgetsTest, DisabledAndPressedButtonsTintTheirGraphic) {
  Node* n = box("btn", {0, 0}, {100, 60});
  auto* button = n->addComponent<Button>();
  auto* image = n->getComponent<Image>();
  events().pointerDown(0, {0, 0});
  // The tint shows in drawnColor(), so the checks compare that with color, the graphic's untinted
  // value.
  EXPECT_LT(image->drawnColor().r, 1);
  events().pointerUp(0, {0, 0});
  events().pointerCancel(0);
  EXPECT_EQ(image->drawnColor(), image->color);
  button->setInteractable(false);
  EXPECT_FLOAT_EQ(image->drawnColor().a, 0.5f);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndReportsChanges) {
  Node* n = box("slider", {0, 0}, {200, 20});
  Node* area = box("area", {0, 0}, {200, 20}, n, false);
  Node* fill = box("fill", {0, 0}, {0, 20}, area);
  // With the fill out of the raycast, presses land on the slider's own Image.
  fill->getComponent<Image>()->raycastTarget = false;
  auto* slider = n->addComponent<Slider>();
  // Set before the listener is added, so a change of value caused by the new range is not
  // recorded.
  slider->setRange(0, 10);
  std::vector<float> heard;
  slider->addValueChangedListener([&](float v) { heard.push_back(v); });
  // The slider is 200 wide around the centre, so x = -50 is 50 from its left edge: 50 / 200 of the
  // range 0 to 10 is 2.5.
  events().pointerDown(0, {-50, 0});  // a quarter along
  events().pointerMove(0, {50, 0});   // three quarters
  events().pointerMove(0, {500, 0});  // past the end: the maximum
  events().pointerUp(0, {500, 0});
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10}));
  slider->setValue(10);  // no change, no call
  slider->setValueWithoutNotify(4);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
  // Clamped to the minimum before it is reported: the listener hears 0, not -3.
  slider->setValue(-3);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(heard.back(), 0);
}

TEST_F(WidgetsTest, SliderFillGrowsFromTheStartEdge) {
  Json doc = Json::parse(R"({"name": "s", "rect": {"size": [200, 20]}, "components": [
      {"type": "Slider", "value": 0.25, "fillRect": "area/fill"}],
      "children": [{"name": "area", "rect": {"size": [200, 20]},
                    "children": [{"name": "fill", "rect": {"size": [10, 20], "pivot": [0, 0.5]}}]}]})",
                         nullptr);
  Node* built = TemplateLoader::instantiate(doc, "slider", canvas_);
  ASSERT_NE(built, nullptr);
  Node* builtFill = built->find("area/fill");
  // The authored width of 10 is replaced while the template is built: 0.25 of the 200 wide area is
  // 50.
  EXPECT_FLOAT_EQ(builtFill->rect.size.x, 50);
  // With its pivot at x = 0 the fill is placed by its left edge, which is the area's left edge at
  // -100. It therefore grows to the right only.
  EXPECT_FLOAT_EQ(builtFill->rect.position.x, -100);
  built->getComponent<Slider>()->setValue(1);
  EXPECT_FLOAT_EQ(builtFill->rect.size.x, 200);
}

class InputFieldTest : public PresentationFixture {
 protected:
  // Something else to tap, placed well above the centre so that it does not cover the field.
  InputFieldTest() { other_ = box("other", {0, 200}, {100, 100}); }
  // A field with its label, as a template builds it.
  void wire(const std::string& contentType, int limit) {
    // contentType is pasted into the JSON as it stands, so it must not need escaping.
    Json doc = Json::parse(R"({"name": "f", "rect": {"size": [300, 50]}, "components": [{"type": "InputField",
        "textComponent": "label", "contentType": ")" + contentType + R"(", "characterLimit": )" +
                               std::to_string(limit) + R"(}], "children": [{"name": "label", "components": [{"type": "Text"}]}]})",
                           nullptr);
    // Wiring again replaces the old field, so that a tap cannot hit a leftover one. Pointers taken
    // from the earlier field are dead from here on, and listeners have to be added anew.
    if (field_) world_.destroyImmediate(field_);
    field_ = TemplateLoader::instantiate(doc, "field", canvas_);
    // The template gives the field no graphic, and the Image makes it a raycast target that taps
    // can hit.
    field_->addComponent<Image>();
    input_ = field_->getComponent<InputField>();
    label_ = field_->find("label")->getComponent<Text>();
    frame();
  }
  Node* field_ = nullptr;
  Node* other_ = nullptr;
  Text* label_ = nullptr;
  InputField* input_ = nullptr;
};

// The composition "ni" appears in the label but is not reported as a change. Only the committed
// text and the Backspace are, which makes two entries. Return reports the end of editing once and
// takes the focus away.
TEST_F(InputFieldTest, TypingGoesToTheTappedFieldAndEndsWithReturn) {
  wire("Standard", 0);
  std::vector<std::string> ended, changed;
  input_->addEndEditListener([&](const std::string& t) { ended.push_back(t); });
  input_->addValueChangedListener([&](const std::string& t) { changed.push_back(t); });
  events().textInput("lost");  // nothing is focused yet
  ASSERT_TRUE(tap(field_));
  EXPECT_TRUE(events().textInputWanted());
  events().textEditing("ni", 2);  // an IME composition shows in place
  EXPECT_EQ(label_->text, "ni");
  events().textInput("你好");
  events().editKey(EditKey::Backspace);  // removes one character, not one byte
  EXPECT_EQ(label_->text, "你");
  events().editKey(EditKey::Return);
  EXPECT_EQ(ended, (std::vector<std::string>{"你"}));
  EXPECT_EQ(changed, (std::vector<std::string>{"你好", "你"}));
  EXPECT_FALSE(input_->isFocused());
}

TEST_F(InputFieldTest, TappingElsewhereEndsEditing) {
  wire("Standard", 0);
  std::vector<std::string> ended;
  input_->addEndEditListener([&](const std::string& t) { ended.push_back(t); });
  tap(field_);
  events().textInput("12");
  // The tapped node is a plain Image, so losing the focus is enough to end the edit, with no other
  // field taking over.
  tap(other_);
  EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
  EXPECT_FALSE(events().textInputWanted());
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterWhatIsTyped) {
  // Rejected characters do not use up the limit, but the sign does: "-12a34567" with a limit of 4
  // drops the "a" and keeps "-123". A limit of 0 means none. The limit counts characters, so three
  // Japanese ones fit in 3 although they take 9 bytes. Alphanumeric drops "é" along with the dash
  // and the space.
  struct Case {
    const char* type;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {{"IntegerNumber", 4, "-12a34567", "-123"},
               {"DecimalNumber", 0, "3.5x", "3.5"},
               {"Alphanumeric", 0, "a-b c9é", "abc9"},
               {"Standard", 3, "日本語です", "日本語"}};
  for (auto& c : cases) {
    wire(c.type, c.limit);
    tap(field_);
    events().textInput(c.typed);
    EXPECT_EQ(input_->text(), c.kept) << c.type;
  }
}

TEST_F(InputFieldTest, NonInteractableFieldIgnoresTapsAndTyping) {
  wire("Standard", 0);
  input_->setInteractable(false);
  // The tap must not give the field the focus, so the text that follows has nowhere to go.
  tap(field_);
  events().textInput("x");
  EXPECT_EQ(input_->text(), "");
  EXPECT_FALSE(events().textInputWanted());
}

}  // namespace
}  // namespace ed::test
