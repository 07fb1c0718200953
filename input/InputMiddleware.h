#pragma once
// InputMiddleware: the device layer beneath the player actions, one scene component of one
// of three back-ends (devices, engine, dummy). It knows the attached devices, reports the
// kind of device the player used last, registers the catalogue's action sets and switches
// touch, mouse and navigation input of the user interface. The devices and engine back-ends
// accept only their own sets and actions and refuse others with NotSupportedException.
// The input service runs Init() before anything else of the subsystem and UpdateState()
// every frame, and steps Deinit() to its end when it closes.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "input/IPlayerAction.h"
#include "input/IPlayerActionSet.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputSource.h"
#include "input/NotSupportedException.h"

namespace Roadmoor {

class InputMiddleware : public engine::Component {
 public:
  // --- state ---
  Roadmoor::InputSource LastInputSource = Roadmoor::InputSource::Unknown;
  // Raised with the new source; when, depends on the back-end.
  engine::Event<Roadmoor::InputSource> OnLastInputSourceChanged{"InputMiddleware.OnLastInputSourceChanged"};
  bool IsMouseEnabled = false;
  bool IsTouchEnabled = false;
  bool IsNavigationEnabled = false;
  // Names of devices IsDeviceAttached may be asked to pass over.
  std::vector<std::string> ExcludedDevices;
  // Raised with the name of a newly attached device.
  engine::Event<const std::string&> OnDeviceAttached{"InputMiddleware.OnDeviceAttached"};
  bool IsPausedDuringFocusLoss = false;

  // --- operations, in the order of the layer's contract ---
  // Both end at once here.
  virtual engine::Routine Init();
  virtual engine::Routine Deinit();
  virtual void UpdateState() {}
  virtual void AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) = 0;
  virtual void RemovePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) = 0;
  virtual void EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet,
                                     bool state) = 0;
  virtual void EnableMouse(bool state) = 0;
  virtual void EnableTouch(bool state) = 0;
  virtual void EnableNavigation(bool state) = 0;
  // The catalogue's navigation actions, handed over once its bindings are set up.
  virtual void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                                    std::shared_ptr<IPlayerAction> submitAction,
                                    std::shared_ptr<IPlayerAction> cancelAction) = 0;
  virtual void EnableInputModules(bool state) = 0;
  // True at the first attached device whose name contains `containsName` (ordinal), passing
  // over the names listed in ExcludedDevices when `skipExcludedDevices` is set.
  [[nodiscard]] virtual bool IsDeviceAttached(std::string_view containsName, bool skipExcludedDevices) const;
  // The attached devices' names, in the library's order.
  [[nodiscard]] virtual std::vector<std::string> EnumerateAllAttachedDevices() const = 0;
  virtual void EnablePauseDuringFocusLoss(bool state) = 0;

  // The back-end's registered name ("InputMiddleware_Engine"), for error lines.
  [[nodiscard]] std::string BackEndName() const;

 protected:
  // The set look-ups of the back-ends that keep their own registered sets.
  // The set as the back-end's own kind; another back-end's set, or none, is refused with
  // NotSupportedException(refusal).
  template <class Own>
  static std::shared_ptr<Own> OwnSet(const std::shared_ptr<IPlayerActionSet>& set, const char* refusal) {
    auto own = std::dynamic_pointer_cast<Own>(set);
    if (!own) throw NotSupportedException(refusal);
    return own;
  }
  // Appends the set; false when it is registered already.
  template <class Own>
  static bool AddOnce(std::vector<std::shared_ptr<Own>>& sets, const std::shared_ptr<Own>& set) {
    if (std::find(sets.begin(), sets.end(), set) != sets.end()) return false;
    sets.push_back(set);
    return true;
  }
  // Removes the set; false when it is not registered.
  template <class Own>
  static bool RemoveOnce(std::vector<std::shared_ptr<Own>>& sets, const std::shared_ptr<Own>& set) {
    const auto it = std::find(sets.begin(), sets.end(), set);
    if (it == sets.end()) return false;
    sets.erase(it);
    return true;
  }
};

}  // namespace Roadmoor
