#pragma once
// Build settings authored under assets/settings/: the server base addresses
// ("settings/serverAddresses") and the store and social page addresses ("settings/storePages").
// A run started with --remote-base replaces the scheme and host of every server address, so a
// local test server can stand in for all of them.
#include <string>
#include <string_view>

class BuildSettings {
 public:
  static inline const std::string kServers = "settings/serverAddresses";
  static inline const std::string kStorePages = "settings/storePages";

  // "adShowLevel", "moreGames", "gameInfo"; "" (logged) when the setting is missing.
  static std::string serverAddress(std::string_view key);
  // "thisGame", "makerGames", "facebook", "weibo"; "" (logged) when missing.
  static std::string storePage(std::string_view key);

  // The text member KEY of the settings file RESOURCE; "" (logged) when missing.
  static std::string text(std::string_view resource, std::string_view key);
  // URL with its scheme and host replaced by BASE ("http://host:port"); URL itself when BASE is "".
  static std::string rebase(const std::string& url, const std::string& base);
};
