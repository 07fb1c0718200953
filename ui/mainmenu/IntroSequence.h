#pragma once
// IntroSequence: the intro overlay's panels for one group of platforms: the input options
// (this device's controls) and the input requirements (shown while a required device is
// missing), each in a desktop and a mobile arrangement, and the input middleware's device
// filter naming the required device (empty: nothing is required). Any fader may be missing.
// IntroSequencePlatformInstance binds one to the platforms it is for.
#include <string>

#include "engine/core/Ref.h"
#include "platform/PlatformInstance.h"
#include "ui/faders/GraphicsFader.h"

namespace Roadmoor {

struct IntroSequence {
  engine::Ref<GraphicsFader> inputRequirementsFaderDesktop;
  engine::Ref<GraphicsFader> inputRequirementsFaderMobile;
  engine::Ref<GraphicsFader> inputOptionsFaderDesktop;
  engine::Ref<GraphicsFader> inputOptionsFaderMobile;
  std::string inputRequirementsFilter;
};

struct IntroSequencePlatformInstance : PlatformInstance<IntroSequence> {};

}  // namespace Roadmoor
