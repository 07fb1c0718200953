#pragma once
// Terrain: the ground of a scene as the game switches it: whether its trees and foliage
// are drawn, and the level-of-detail and distance settings the quality level sets.
// What this stand-in cannot do: height maps, painting, detail objects, drawing; the
// settings are kept, never acted on.
#include "engine/core/Component.h"

namespace engine {

class Terrain final : public Component {
 public:
  bool drawTreesAndFoliage = true;
  float detailObjectDensity = 1.0f;
  float detailObjectDistance = 80.0f;
  float heightmapPixelError = 5.0f;
  int heightmapMaximumLOD = 0;
  float basemapDistance = 1000.0f;
  float treeDistance = 5000.0f;
  float treeBillboardDistance = 50.0f;
  float treeCrossFadeLength = 5.0f;
  int treeMaximumFullLODCount = 50;
  bool drawInstanced = false;
  bool castShadows = true;
};

}  // namespace engine
