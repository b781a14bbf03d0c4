#pragma once
// The platform the game runs on. Game code compares these codes, so they are fixed numbers.
// Our desktop build reports a player platform of its own: rules written for the authoring
// desktop (0) or the stock desktop player (2) must not apply to it.
namespace ed {

enum class RuntimePlatform {
  DesktopAuthoring = 0,
  DesktopPlayer = 2,
  IPhone = 8,
  Android = 11,
  LinuxPlayer = 13,
  EightDoorsDesktop = 100,
};

}  // namespace ed
