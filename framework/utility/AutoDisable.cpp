/*
 * Each of four moments has its own flag, and all lead to the same deactivation of the node.
 */
#include "framework/utility/AutoDisable.h"

namespace Tarnwick::Utility {

void AutoDisable::Awake() {
  if (atCreation) node().SetActive(false);
}

void AutoDisable::Start() {
  if (atStart) node().SetActive(false);
}

void AutoDisable::Enable() {
  if (atEnableCall) node().SetActive(false);
}

void AutoDisable::Disable() {
  if (atDisableCall) node().SetActive(false);
}

}  // namespace Tarnwick::Utility
