#pragma once
// What the game asks of the device it runs on: language, network, platform, clock, screen,
// opening a web address, quitting and focus. A plain object that the platform layer feeds
// (screen size, focus changes) and that tests set up directly.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/LocalDateTime.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/RuntimePlatform.h"
#include "engine/device/SystemLanguage.h"

namespace ed {

class Device {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;
  using FocusListener = std::function<void(bool focused)>;

  Device();
  // A device as the command line asks for it, from the world's run flags: "lang" forces the
  // language, "offline" reports no network, "no-servers" always a network.
  static std::shared_ptr<Device> forRun(const std::map<std::string, std::string>& flags);

  // The forced language if one is set, otherwise the locale of LANGUAGE, LC_ALL, LC_MESSAGES
  // or LANG, the first one set. Read at every call.
  SystemLanguage systemLanguage() const;
  void setForcedLanguage(std::optional<SystemLanguage> language) { forcedLanguage_ = language; }
  // --lang NAME; a name that means no language is logged and changes nothing.
  bool setForcedLanguage(std::string_view name);

  bool networkReachable() { return network_.reachable(); }
  void setForcedOffline(bool offline) { network_.setForcedOffline(offline); }
  void setForcedOnline(bool online) { network_.setForcedOnline(online); }
  NetworkReachability& network() { return network_; }

  RuntimePlatform platform() const { return platform_; }
  void setPlatform(RuntimePlatform platform) { platform_ = platform; }

  LocalDateTime localNow() const;
  void setFakeNow(std::optional<LocalDateTime> now) { fakeNow_ = now; }

  void setScreenSize(int width, int height);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // Opens an http:// or https:// address in the system browser; anything else is refused with
  // a log line, so content can never make us run a program. True when it was handed over.
  bool openURL(std::string_view url);
  // How checked addresses are opened: the window platform hands them to the system browser, the
  // headless ones log them, tests record them. Without one (or after nullptr) nothing is opened.
  void setUrlOpener(UrlOpener opener);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Listeners hear about changes only: a repeated focus gain is not reported again.
  void setFocus(bool focused);
  bool hasFocus() const { return focused_; }
  int addFocusListener(FocusListener listener);
  void removeFocusListener(int id) { focusListeners_.erase(id); }

 private:
  std::optional<SystemLanguage> forcedLanguage_;
  NetworkReachability network_;
  RuntimePlatform platform_ = RuntimePlatform::EightDoorsDesktop;
  std::optional<LocalDateTime> fakeNow_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  UrlOpener urlOpener_;
  bool quitRequested_ = false;
  bool focused_ = true;
  std::map<int, FocusListener> focusListeners_;
  int nextListenerId_ = 1;
};

}  // namespace ed
