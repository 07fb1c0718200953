/*
 * Plain public fields hold the settings, and Describe binds each one to a string name for the
 * reflection layer.
 */
#pragma once
// RideProfiler: the settings of the ride's frame-time profiler. It records and writes
// nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "ride/CarSplineController.h"

namespace Roadmoor {

class RideProfiler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RideProfiler>& t) {
    // Every default given here repeats the initialiser of its member below, so the two have to
    // change together: bufferSize is 262144 in both places. The controller reference is the one
    // field described without a default.
    t.Field("carSplineController", &RideProfiler::carSplineController)
        .Field("printSummary", &RideProfiler::printSummary, true)
        .Field("writeDeltaTimes", &RideProfiler::writeDeltaTimes, true)
        .Field("writeFpsIn2ndCol", &RideProfiler::writeFpsIn2ndCol, true)
        .Field("writeSummary", &RideProfiler::writeSummary, true)
        .Field("filepath", &RideProfiler::filepath, std::string("Profiler"))
        .Field("fileName", &RideProfiler::fileName, std::string("RideFrameDeltaTimes"))
        .Field("frameDropThreshhold", &RideProfiler::frameDropThreshhold, 0.05f)
        .Field("bufferSize", &RideProfiler::bufferSize, 262144)
        .Field("maxSecondsPerLoop", &RideProfiler::maxSecondsPerLoop, 0.0f);
  }

  engine::Ref<Car::CarSplineController> carSplineController;
  bool printSummary = true;
  bool writeDeltaTimes = true;
  bool writeFpsIn2ndCol = true;
  bool writeSummary = true;
  std::string filepath = "Profiler";
  std::string fileName = "RideFrameDeltaTimes";
  // The described name has this same spelling, and it is a separate string, so renaming the member
  // alone leaves the described name as it was.
  float frameDropThreshhold = 0.05f;
  int bufferSize = 262144;
  float maxSecondsPerLoop = 0.0f;
};

}  // namespace Roadmoor
