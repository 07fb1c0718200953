#pragma once
// LinkToStore: buttons that open the game's store page, its social page or a web address in
// the system's browser. An empty argument does nothing. Only "http" and "https" addresses are
// opened, so scene data cannot make the opener run a file or a script; any other address
// logs one line. The two prefixes are settings of the build.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

#ifndef ROADMOOR_APPSTORE_URL_PREFIX
#define ROADMOOR_APPSTORE_URL_PREFIX "https://play.google.com/store/apps/details?id="
#endif
#ifndef ROADMOOR_FACEBOOK_PREFIX
#define ROADMOOR_FACEBOOK_PREFIX "https://www.facebook.com/"
#endif

namespace Roadmoor {

class LinkToStore : public engine::Component {
 public:
  static constexpr std::string_view APPSTORE_URL_PREFIX = ROADMOOR_APPSTORE_URL_PREFIX;
  static constexpr std::string_view FACEBOOK_PREFIX = ROADMOOR_FACEBOOK_PREFIX;

  void OpenAppStore(std::string appId);
  void OpenAppFacebookPage(std::string facebookId);
  void OpenAppWebsite(std::string appUrl);
};

}  // namespace Roadmoor
