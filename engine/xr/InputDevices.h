#pragma once
// The headset runtime's input devices (the controllers and the headset itself), found by their
// characteristics, and its recentre request. Nothing vibrates or moves here: haptic impulses
// and recentre requests are recorded so callers can be checked. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::xr {

enum class InputDeviceCharacteristics : std::uint32_t {
  None = 0,
  HeadMounted = 1u << 0,
  Camera = 1u << 1,
  HeldInHand = 1u << 2,
  HandTracking = 1u << 3,
  EyeTracking = 1u << 4,
  TrackedDevice = 1u << 5,
  Controller = 1u << 6,
  Left = 1u << 8,
  Right = 1u << 9,
};

constexpr InputDeviceCharacteristics operator|(InputDeviceCharacteristics a, InputDeviceCharacteristics b) {
  return static_cast<InputDeviceCharacteristics>(static_cast<std::uint32_t>(a) |
                                                 static_cast<std::uint32_t>(b));
}
constexpr bool HasAll(InputDeviceCharacteristics of, InputDeviceCharacteristics wanted) {
  return (static_cast<std::uint32_t>(of) & static_cast<std::uint32_t>(wanted)) ==
         static_cast<std::uint32_t>(wanted);
}

struct HapticImpulse {
  std::uint32_t channel = 0;
  float amplitude = 0.0f;
  float duration = 0.0f;
};

class InputDevice {
 public:
  InputDevice(std::string name, InputDeviceCharacteristics characteristics)
      : name_(std::move(name)), characteristics_(characteristics) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] InputDeviceCharacteristics characteristics() const { return characteristics_; }
  // Recorded; false (nothing recorded) once the device is disconnected.
  bool SendHapticImpulse(std::uint32_t channel, float amplitude, float duration);
  [[nodiscard]] bool isValid() const { return connected_; }
  [[nodiscard]] const std::vector<HapticImpulse>& impulses() const { return impulses_; }

 private:
  friend class InputDevices;
  std::string name_;
  InputDeviceCharacteristics characteristics_;
  bool connected_ = true;
  std::vector<HapticImpulse> impulses_;
};

class InputDevices {
 public:
  // The connected devices having every one of the characteristics, in connection order, into
  // a list the caller keeps (emptied first).
  static void GetDevicesWithCharacteristics(InputDeviceCharacteristics characteristics,
                                            std::vector<std::shared_ptr<InputDevice>>& found);
  static std::shared_ptr<InputDevice> Connect(std::string name, InputDeviceCharacteristics characteristics);
  // Every device gone (a new run, a test); holders keep invalid devices.
  static void DisconnectAll();
};

class XRInputSubsystem {
 public:
  // Asks the headset to make its current pose the tracking origin; counted.
  static bool TryRecenter();
  [[nodiscard]] static int recenterRequests();
  static void ResetRecord();
};

}  // namespace engine::xr
