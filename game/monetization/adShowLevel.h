#pragma once
// The ad-level record of the game manager, filled from the ad-level configuration and logged;
// nothing in the game decides by it.
#include <string>
#include <string_view>

struct adShowLevel {
  int showGoogleBanner = 1;
  int showFacebookBanner = 2;
  int showGoogleInterstitial = 1;
  int showFacebookInterstitial = 2;
  int showOvraInterstitial = 3;

  // Takes the first line of BODY when it holds exactly five comma-separated decimal integers
  // (sign and surrounding white space allowed), in declaration order; otherwise changes
  // nothing and answers false.
  bool UpdateFromConfig(std::string_view body);
  // The five values joined with ",", in declaration order.
  std::string Joined() const;
};
