#pragma once
// A small bank for the audio tests: a master bus with a ride bus below it and an interface
// bus, the four volume channels, events with and without an end, and a global parameter.
namespace engine::audio::testing {

inline constexpr const char* TEST_BANK = R"({
  "buses": ["bus:/", "bus:/Ride", "bus:/Ride/Car", "bus:/UI"],
  "vcas": ["vca:/Master", "vca:/Music", "vca:/Sound", "vca:/Voice"],
  "events": [
    {"path": "event:/Car/Engine", "bus": "bus:/Ride/Car", "length": 0,
     "parameters": [{"name": "RPM", "min": 0, "max": 8000, "value": 800}, {"name": "Load", "min": 0, "max": 1}]},
    {"path": "event:/VO/Ride1/Line01", "bus": "bus:/Ride", "length": 1000},
    {"path": "event:/ui/hover", "bus": "bus:/UI", "length": 250},
    {"path": "snapshot:/Pause", "bus": "bus:/"}
  ],
  "globalParameters": [{"name": "CarSpeed", "min": 0, "max": 200}]
})";

}  // namespace engine::audio::testing
