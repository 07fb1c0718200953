/*
 * Holds two pieces of program-wide state: the list of displays, and the window choice, which stays
 * empty until a resolution or the full-screen flag is set. The main display renders at the window
 * choice, falling back on the device's screen; another display uses its own activation, then its
 * own size. SetDisplays and ResetToDefaults clear the list, so references and spans taken from it
 * before then no longer hold.
 */
#include "engine/render/Display.h"

#include "engine/app/Screen.h"

namespace engine {

std::optional<Display::Chosen>& Display::chosen() {
  static std::optional<Chosen> value;
  return value;
}

Display::Set& Display::set() {
  static Set value;
  return value;
}

std::span<Display> Display::displays() {
  Set& s = set();
  // The device's screen is read each time: the application may be configured after the
  // first look.
  if (!s.custom) {
    if (s.list.empty()) s.list.emplace_back(0, 0, true);
    s.list.front().systemWidth_ = Screen::width();
    s.list.front().systemHeight_ = Screen::height();
  }
  return s.list;
}

void Display::SetDisplays(const std::vector<Resolution>& systemSizes) {
  Set& s = set();
  s.list.clear();
  s.custom = !systemSizes.empty();
  // The list is empty only before the first size goes in, so that display alone starts active.
  for (const Resolution& size : systemSizes) s.list.emplace_back(size.width, size.height, s.list.empty());
}

int Display::renderingWidth() const {
  // The main display is told by its address, so a copy of it answers from its own fields.
  if (this == &main()) return currentResolution().width;
  return activated_ ? activated_->width : systemWidth_;
}

int Display::renderingHeight() const {
  if (this == &main()) return currentResolution().height;
  return activated_ ? activated_->height : systemHeight_;
}

void Display::Activate(int width, int height, int refreshRate) {
  if (active_) return;
  active_ = true;
  activated_ = Resolution{width, height, refreshRate};
}

Resolution Display::currentResolution() {
  // SetFullScreen alone makes a choice without a resolution, and the screen's size still applies
  // then.
  if (chosen() && chosen()->resolution) return *chosen()->resolution;
  return {Screen::width(), Screen::height()};
}

bool Display::fullScreen() { return !chosen() || chosen()->fullScreen; }

void Display::SetResolution(int width, int height, bool fullscreen) {
  if (width <= 0 || height <= 0) return;
  chosen() = Chosen{Resolution{width, height, currentResolution().refreshRate}, fullscreen};
}

void Display::SetFullScreen(bool fullscreen) {
  if (!chosen()) chosen() = Chosen{};
  chosen()->fullScreen = fullscreen;
}

void Display::ResetToDefaults() {
  chosen().reset();
  SetDisplays({});
}

}  // namespace engine
