#pragma once
// The XR stand-in's types that content names.
namespace engine::xr {

void RegisterXRTypes();

}  // namespace engine::xr
