/*
 * Shows the two current volumes on sliders and passes slider movements on to the audio service.
 * One handler serves both sliders and tells music from effects by the node that moved. Without a
 * service the sliders show its start values, and moving them changes nothing.
 */
#include "game/menus/voicePanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "game/menus/PanelKit.h"
#include "game/services/audioManager.h"

namespace {

// A null node gives null without a message; a node that lacks the component is logged as well.
// Callers must test the result.
ed::Slider* sliderOf(const ed::Component* owner, ed::Node* node) {
  ed::Slider* slider = node ? node->getComponent<ed::Slider>() : nullptr;
  if (node && !slider) ed::Log::warning(owner->typeName() + ": " + node->name() + " has no slider");
  return slider;
}

// The service's volume, or the start value when no scene made the service yet.
float volume(bool music) {
  if (audioManager* audio = audioManager::GetInstance()) return audio->GetVolume(music);
  return music ? audioManager::Zvol : audioManager::Fvol;
}

}  // namespace

void voicePanel::describe(ed::ClassBuilder<voicePanel>& c) {
  c.handler("onSliderChang", &voicePanel::onSliderChang).handler("onClick", &voicePanel::onClick);
}
ED_REGISTER(voicePanel, "");

void voicePanel::start() {
  root = PanelKit::child(this, node(), "root");
  close_btn1 = PanelKit::child(this, node(), "root/close");
  slider_mainVoice = PanelKit::child(this, node(), "root/mainVoice");
  effect_voice = PanelKit::child(this, node(), "root/effectVoice");
  PanelKit::popIn(this, root.get());
  // Set without notifying, so filling in the current volume does not come back as a change made by
  // the player.
  if (ed::Slider* music = sliderOf(this, slider_mainVoice.get())) music->setValueWithoutNotify(volume(true));
  if (ed::Slider* effects = sliderOf(this, effect_voice.get())) effects->setValueWithoutNotify(volume(false));
  PanelKit::bindByName(this, close_btn1.get(), "onClick");
  PanelKit::bindByName(this, slider_mainVoice.get(), "onSliderChang", "onSliderChang");
  PanelKit::bindByName(this, effect_voice.get(), "onSliderChang", "onSliderChang");
}

void voicePanel::onSliderChang(ed::Node* node) {
  ed::Slider* slider = sliderOf(this, node);
  audioManager* audio = audioManager::GetInstance();
  // The second argument is true for music, the same meaning as in GetVolume().
  if (slider && audio) audio->SetVolume(slider->value(), node == slider_mainVoice.get());
}

void voicePanel::onClick(ed::Node* node) {
  PanelKit::buttonSound();
  if (node && node == close_btn1.get()) world().destroy(this->node());
}
