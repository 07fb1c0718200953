#pragma once
// GameProgressCoord: a ride and a checkpoint in it.
#include <string>

namespace Tarnwick::Persistence {

struct GameProgressCoord {
  int rideNum = 0;
  std::string checkPointName;
};

}  // namespace Tarnwick::Persistence
