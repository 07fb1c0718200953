/*
 * Derives a size class and a render resolution step from the screen's pixel size and density. The
 * diagonal in inches selects the class, and the class selects the density limits for the step.
 * Nothing is cached, so each call reads the screen again.
 */
#include "framework/quality/DeviceScreenUtility.h"

#include <cmath>

#include "engine/app/Screen.h"

namespace Tarnwick::Utility {

engine::Vector2Int DeviceScreenUtility::GetDeviceScreenSize() {
  return {engine::Screen::width(), engine::Screen::height()};
}

float DeviceScreenUtility::GetDeviceScreenAspectRatio() {
  const engine::Vector2Int size = GetDeviceScreenSize();
  return size.y != 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 0.0f;
}

int DeviceScreenUtility::GetDeviceScreenDiagonal() {
  const float reported = engine::Screen::dpi();
  const float dpi = reported > 0 ? reported : defaultDPI;
  const engine::Vector2Int size = GetDeviceScreenSize();
  // Pixel diagonal over density: 1920 x 1080 at 96 dpi is about 2203 / 96 = 22.9, rounded to 23,
  // which ScreenScaleOfDiagonal classes as TV.
  const float inches = std::hypot(static_cast<float>(size.x), static_cast<float>(size.y)) / dpi;
  return static_cast<int>(std::nearbyint(inches));  // the default rounding: halves to even
}

// The tests run upward and the first match wins, so their order matters. PC comes up twice: for 18
// to 20 inches and from 34 on.
DeviceScreenUtility::DeviceScreenScale DeviceScreenUtility::ScreenScaleOfDiagonal(int d) {
  if (d < 5) return DeviceScreenScale::Phone;
  if (d == 5) return DeviceScreenScale::Phablet;
  if (d < 12) return DeviceScreenScale::Tablet;
  if (d < 18) return DeviceScreenScale::Notebook;
  if (d <= 20) return DeviceScreenScale::PC;
  if (d < 24) return DeviceScreenScale::TV;
  if (d < 29) return DeviceScreenScale::TV1;
  if (d < 34) return DeviceScreenScale::TV2;
  return DeviceScreenScale::PC;  // monitors beyond the TV sizes
}

DeviceScreenUtility::DeviceScreenScale DeviceScreenUtility::GetDeviceScreenScale() {
  return ScreenScaleOfDiagonal(GetDeviceScreenDiagonal());
}

int DeviceScreenUtility::GetResolutionIdxOffset() {
  const float dpi = engine::Screen::dpi();
  // Without a reported density there is no step, even though the diagonal would fall back to
  // defaultDPI.
  if (dpi == 0) return 0;
  const DeviceScreenScale scale = GetDeviceScreenScale();
  const bool handheld = scale == DeviceScreenScale::Phablet || scale == DeviceScreenScale::Phone;
  const float high = handheld ? 400.0f : 180.0f;
  const float medium = handheld ? 300.0f : 130.0f;
  // The limits are exclusive: a notebook at exactly 180 dpi gets 1, at 181 it gets 2.
  if (dpi > high) return 2;
  if (dpi > medium) return 1;
  return 0;
}

}  // namespace Tarnwick::Utility
