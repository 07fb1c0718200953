#pragma once
// DriverSpeechConfig: how long spoken lines last (asset menu "Roadmoor/Driver Speech Config",
// file "NewDriverSpeechConfig"). The ride's hub names the one every line uses. Read-only
// once loaded.
#include <string>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class DriverSpeechConfig : public engine::ConfigAsset {
 public:
  // Seconds: the shortest subtitle time of a line without voice or clips.
  float minNodeDuration = 1.0f;
  // Seconds per UTF-16 code unit of the translated subtitle.
  float subtitleDurationPerCharacter = 0.1f;
  // The authors set these; no behaviour reads them.
  float maxDurationBias = 0.3f;
  // Handed to the rig look-up, which finds the ride's rig whatever the name.
  std::string driverBlackboardVariableName = "DriverName";
  std::string keyNotFoundSubtitle = "NO KEY FOUND";
  std::vector<std::string> driverRigNames;

  static void Describe(engine::TypeBuilder<DriverSpeechConfig>& t) {
    using C = DriverSpeechConfig;
    t.Field("minNodeDuration", &C::minNodeDuration, 1.0f)
        .Field("subtitleDurationPerCharacter", &C::subtitleDurationPerCharacter, 0.1f)
        .Field("maxDurationBias", &C::maxDurationBias, 0.3f)
        .Field("driverBlackboardVariableName", &C::driverBlackboardVariableName, "DriverName")
        .Field("keyNotFoundSubtitle", &C::keyNotFoundSubtitle, "NO KEY FOUND")
        .Field("driverRigNames", &C::driverRigNames);
  }
};

}  // namespace Roadmoor
