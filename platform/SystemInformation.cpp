/*
 * Writes the screen's measurements into a text once, so a later change of resolution does not
 * show.
 */
#include "platform/SystemInformation.h"

#include <fmt/format.h>

#include "engine/app/Screen.h"
#include "framework/quality/DeviceScreenUtility.h"

namespace Roadmoor {

void SystemInformation::Start() {
  // The text is optional; without one nothing is measured.
  if (!ScreenInformation) return;
  ScreenInformation->SetText(fmt::format("ScreenDimensions: {}\nDPI: {}\nPixels:{}x{}\n",
                                         Tarnwick::Utility::DeviceScreenUtility::GetDeviceScreenDiagonal(),
                                         engine::Screen::dpi(), engine::Screen::width(), engine::Screen::height()));
}

}  // namespace Roadmoor
