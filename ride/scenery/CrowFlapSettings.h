#pragma once
// CrowFlapSettings: how often the crows of a flock flap and how many flaps at a time: a
// pause drawn from [minTimeBetweenFlaps, maxTimeBetweenFlaps], a count from
// [minFlapCount, maxFlapCount) (the lower bound when that range is empty).
#include "engine/data/Reflection.h"

namespace Roadmoor {

struct CrowFlapSettings {
  int minFlapCount = 0;
  int maxFlapCount = 3;
  float minTimeBetweenFlaps = 1.0f;
  float maxTimeBetweenFlaps = 1.0f;

  static void Describe(engine::TypeBuilder<CrowFlapSettings>& t) {
    t.Field("minFlapCount", &CrowFlapSettings::minFlapCount, 0)
        .Field("maxFlapCount", &CrowFlapSettings::maxFlapCount, 3)
        .Field("minTimeBetweenFlaps", &CrowFlapSettings::minTimeBetweenFlaps, 1.0f)
        .Field("maxTimeBetweenFlaps", &CrowFlapSettings::maxTimeBetweenFlaps, 1.0f);
  }
};

}  // namespace Roadmoor
