#include "engine/render/Display.h"

#include "engine/app/Screen.h"

namespace engine {

std::optional<Display::Chosen>& Display::chosen() {
  static std::optional<Chosen> value;
  return value;
}

int Display::systemWidth() { return Screen::width(); }
int Display::systemHeight() { return Screen::height(); }
int Display::renderingWidth() { return currentResolution().width; }
int Display::renderingHeight() { return currentResolution().height; }

Resolution Display::currentResolution() {
  if (chosen()) return chosen()->resolution;
  return {Screen::width(), Screen::height()};
}

bool Display::fullScreen() { return !chosen() || chosen()->fullScreen; }

void Display::SetResolution(int width, int height, bool fullscreen) {
  if (width <= 0 || height <= 0) return;
  chosen() = Chosen{{width, height, currentResolution().refreshRate}, fullscreen};
}

void Display::ResetToDefaults() { chosen().reset(); }

}  // namespace engine
