#pragma once
// PS4TrophyManager: the console's trophies; nothing in this build.
namespace Roadmoor {

class PS4TrophyManager {};

}  // namespace Roadmoor
