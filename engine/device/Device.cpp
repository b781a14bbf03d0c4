/*
 * Answers what the game asks about its surroundings, mostly by letting a forced or injected value
 * win over the operating system. Command-line flags become forced settings when the device is
 * built, and later calls look at those before reading the environment or the clock. Web addresses
 * pass a scheme and control-character check before the replaceable opener sees them, and text
 * refused on the way is escaped for the log. Focus changes fan out to listeners keyed by id.
 */
#include "engine/device/Device.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/log/Log.h"

namespace ed {
namespace {

// An empty variable counts as unset, so the search moves on. LANGUAGE="de:en" yields "de"; with
// nothing set the result is empty, which languageFromLocale turns into Unknown.
std::string systemLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view locale(value);
    return std::string(locale.substr(0, locale.find(':')));  // LANGUAGE is a list, best first
  }
  return {};
}

// Only the text is lowered, so the prefix must be passed in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool hasControlCharacter(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

bool isWebAddress(std::string_view url) {
  size_t scheme = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
  return scheme > 0 && url.size() > scheme && url[scheme] != '/' && !hasControlCharacter(url);
}

// Refused addresses come from content or the network; keep their control bytes out of the log.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", unsigned(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

// Until a platform that can show a web page says how (the window does), nothing is opened.
bool openNowhere(const std::string& url) {
  Log::error("Device: no browser to open " + url + " with here");
  return false;
}

}  // namespace

Device::Device() : urlOpener_(&openNowhere) {}

std::shared_ptr<Device> Device::forRun(const std::map<std::string, std::string>& flags) {
  auto device = std::make_shared<Device>();
  auto flag = [&](const char* key) {
    auto it = flags.find(key);
    return it == flags.end() ? std::string() : it->second;
  };
  // Setters run only for flags that are present, because passing false would clear an answer
  // already forced. With both flags given, the later call wins and the network is reported as
  // reachable.
  if (flag("offline") == "1") device->setForcedOffline(true);
  if (flag("no-servers") == "1") device->setForcedOnline(true);
  if (std::string lang = flag("lang"); !lang.empty()) device->setForcedLanguage(lang);
  return device;
}

SystemLanguage Device::systemLanguage() const {
  if (forcedLanguage_) return *forcedLanguage_;
  return languageFromLocale(systemLocale());
}

bool Device::setForcedLanguage(std::string_view name) {
  auto language = languageFromName(name);
  if (!language) {
    Log::warning("Device: unknown language \"" + printable(name) + "\", keeping " + languageName(systemLanguage()));
    return false;
  }
  forcedLanguage_ = language;
  return true;
}

LocalDateTime Device::localNow() const {
  if (fakeNow_) return *fakeNow_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes
  // January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Device::setScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

bool Device::openURL(std::string_view url) {
  if (!isWebAddress(url)) {
    Log::warning("Device: refused to open \"" + printable(url) + "\": only http and https addresses are opened");
    return false;
  }
  return urlOpener_(std::string(url));
}

// An empty std::function throws when called, so an empty opener is swapped for the refusing one
// and openURL can call without checking.
void Device::setUrlOpener(UrlOpener opener) { urlOpener_ = opener ? std::move(opener) : UrlOpener(&openNowhere); }

void Device::setFocus(bool focused) {
  if (focused == focused_) return;
  // Stored before the calls, so a listener that asks hasFocus() gets the new state.
  focused_ = focused;
  // A listener may add or remove listeners; only those still registered are called.
  auto listeners = focusListeners_;
  for (auto& [id, listener] : listeners)
    if (focusListeners_.count(id)) listener(focused);
}

int Device::addFocusListener(FocusListener listener) {
  // Ids are not reused after removal, so an old id cannot remove a newer listener.
  int id = nextListenerId_++;
  focusListeners_.emplace(id, std::move(listener));
  return id;
}

}  // namespace ed
