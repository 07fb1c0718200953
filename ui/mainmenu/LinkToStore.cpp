/*
 * Builds an address from a prefix and an id, or takes one as given, and passes it through Open,
 * the one place that checks the scheme and calls the browser.
 */
#include "ui/mainmenu/LinkToStore.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Roadmoor {
namespace {

bool IsWebAddress(std::string_view url) {
  const auto scheme = url.substr(0, url.find(':'));
  if (scheme.size() == url.size()) return false;
  std::string lower(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "http" || lower == "https";
}

void Open(const LinkToStore& from, const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("[LinkToStore] Only http and https addresses are opened, not: " + url, &from);
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace

void LinkToStore::OpenAppStore(std::string appId) {
  if (!appId.empty()) Open(*this, std::string(APPSTORE_URL_PREFIX) + appId);
}

void LinkToStore::OpenAppFacebookPage(std::string facebookId) {
  if (!facebookId.empty()) Open(*this, std::string(FACEBOOK_PREFIX) + facebookId);
}

void LinkToStore::OpenAppWebsite(std::string appUrl) {
  if (!appUrl.empty()) Open(*this, appUrl);
}

}  // namespace Roadmoor
