#pragma once
// HeadsetColorSpace: the colour spaces a headset runtime can be told the application renders
// in. Nothing is drawn headless, so the value is only handed on.
namespace engine::xr {

enum class HeadsetColorSpace { Unmanaged, Rec709, Rec2020, P3 };

}  // namespace engine::xr
