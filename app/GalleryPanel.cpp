/*
 * Connects a button, a slider and an input field to one status line and shows a sample sentence in
 * the device's language. awake does all the wiring: it fills the language line, reads the saved
 * click count and adds a listener to each widget that is set. Every listener ends in show, which
 * writes the status text and the log together.
 */
#include "app/GalleryPanel.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ed::app {

void GalleryPanel::describe(ClassBuilder<GalleryPanel>& c) {
  c.field("button", &GalleryPanel::button)
      .field("slider", &GalleryPanel::slider)
      .field("input", &GalleryPanel::input)
      .field("status", &GalleryPanel::status)
      .field("languageLine", &GalleryPanel::languageLine);
}
ED_REGISTER(GalleryPanel, "");

// Falls back to English both when the world has no Device service and when the device's language
// has no sentence here.
std::string GalleryPanel::sampleLine() {
  auto* device = World::current().service<Device>();
  SystemLanguage lang = device ? device->systemLanguage() : SystemLanguage::English;
  switch (lang) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "简体中文：欢迎来到八扇门，找到钥匙打开房间。";
    case SystemLanguage::ChineseTraditional: return "繁體中文：歡迎來到八扇門，找到鑰匙打開房間。";
    case SystemLanguage::Japanese: return "日本語：八つの扉へようこそ。鍵を見つけて部屋を開けよう。";
    case SystemLanguage::Korean: return "한국어: 여덟 개의 문에 오신 것을 환영합니다.";
    case SystemLanguage::Russian: return "Русский: Добро пожаловать! Найдите ключ.";
    case SystemLanguage::French: return "Français : Bienvenue ! Trouvez la clé.";
    case SystemLanguage::German: return "Deutsch: Willkommen! Finde den Schlüssel.";
    default: return "English: Welcome to Eight Doors. Find the key.";
  }
}

// Says when it is up, so that a test driving a real window knows its clicks land on the gallery.
void GalleryPanel::awake() {
  Log::info("gallery: ready");
  if (Text* line = languageLine.get()) line->text = sampleLine();
  clicks_ = world().prefs().getInt("galleryClicks", 0);
  // The listeners capture this reference, not a bare pointer, and test it on each call, because a
  // widget may still fire when the panel is gone.
  Ref<GalleryPanel> self(this);
  if (Button* b = button.get())
    b->addClickListener([self] {
      if (GalleryPanel* p = self.get()) {
        // The count is raised before it is stored, so the preference and the message agree: after
        // a saved 4, the next click stores 5 and shows 5.
        p->world().prefs().setInt("galleryClicks", ++p->clicks_);
        p->show("Button clicked " + std::to_string(p->clicks_) + "×");
      }
    });
  if (Slider* s = slider.get())
    s->addValueChangedListener([self](float v) {
      char text[48];
      std::snprintf(text, sizeof text, "Slider %.2f", double(v));
      if (GalleryPanel* p = self.get()) p->show(text);
    });
  if (InputField* f = input.get())
    f->addEndEditListener([self](const std::string& typed) {
      if (GalleryPanel* p = self.get()) p->show("Typed \"" + typed + "\"");
    });
}

// Logged too, so a replayed session can be checked with expect-log.
void GalleryPanel::show(const std::string& what) {
  // The status text is optional; the log line is written either way.
  if (Text* t = status.get()) t->text = what;
  Log::info("gallery: " + what);
}

}  // namespace ed::app
