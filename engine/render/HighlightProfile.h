#pragma once
// HighlightProfile: the look of an outline highlight, shared by the effects that take it (a
// configuration asset in content).
// What this stand-in cannot do: draw; the look is only named.
#include <string>

#include "engine/data/ConfigAsset.h"

namespace engine {

class HighlightProfile : public ConfigAsset {
 public:
  std::string profileName;
};

}  // namespace engine
