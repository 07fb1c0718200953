#pragma once
// BranchSelectorConfig: the junction selectors' settings, inside the car's configuration.
// The capacities are taken once when the car starts, so junctions do not allocate.
#include "engine/data/Reflection.h"

namespace Roadmoor::Car {

struct BranchSelectorConfig {
  // The front selector looks at every branch for a decision and reports duplicates.
  bool frontSelectorSanityCheck = true;
  // The rear selector checks that a replayed choice belongs to the junction.
  bool rearSelectorSanityCheck = true;
  int frontSelectorDecisionPrealloc = 10;
  int rearSelectorDecisionPrealloc = 10;
  int frontSelectorSmartRandomizerStatePrealloc = 100;

  static void Describe(engine::TypeBuilder<BranchSelectorConfig>& t) {
    t.Field("frontSelectorSanityCheck", &BranchSelectorConfig::frontSelectorSanityCheck, true)
        .Field("rearSelectorSanityCheck", &BranchSelectorConfig::rearSelectorSanityCheck, true)
        .Field("frontSelectorDecisionPrealloc", &BranchSelectorConfig::frontSelectorDecisionPrealloc, 10)
        .Field("rearSelectorDecisionPrealloc", &BranchSelectorConfig::rearSelectorDecisionPrealloc, 10)
        .Field("frontSelectorSmartRandomizerStatePrealloc",
               &BranchSelectorConfig::frontSelectorSmartRandomizerStatePrealloc, 100);
  }
};

}  // namespace Roadmoor::Car
