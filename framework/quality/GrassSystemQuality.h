#pragma once
// GrassSystemQuality: the particle grass at one quality level: the share of the cached
// positions each chunk uses and the distances over which the grass fades out.
namespace Tarnwick {

class GrassSystemQuality {
 public:
  float particleGrassDensityPerChunk = 1;
  float fadeStart = 0;
  float faseLength = 0;
};

}  // namespace Tarnwick
