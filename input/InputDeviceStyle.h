#pragma once
// InputDeviceStyle: the family of the device that last drove an action. Values are fixed.
namespace Roadmoor {

enum class InputDeviceStyle {
  Unknown = 0,
  Xbox360 = 1,
  XboxOne = 2,
  PlayStation2 = 3,
  PlayStation3 = 4,
  PlayStation4 = 5,
  PlayStationVita = 6,
  PlayStationMove = 7,
  Ouya = 8,
  Steam = 9,
  AppleMFi = 10,
  AmazonFireTV = 11,
  NVIDIAShield = 12,
  NintendoNES = 13,
  NintendoSNES = 14,
  Nintendo64 = 15,
  NintendoGameCube = 16,
  NintendoWii = 17,
  NintendoWiiU = 18,
  NintendoSwitch = 19,
  GoogleStadia = 20,
  Vive = 21,
  Oculus = 22,
};

}  // namespace Roadmoor
