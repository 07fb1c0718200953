#pragma once
// XRForceMode: how a scene's VR setup may override the VR flag while it is processed.
namespace Cindervale {

enum class XRForceMode { None = 0, Enabled = 1, Disabled = 2 };

}  // namespace Cindervale
