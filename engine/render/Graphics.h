#pragma once
// Graphics: draws a component asks for by hand, outside any renderer. Headless nothing is
// drawn: each draw is recorded (the last one and a count), so a caller can be checked.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {

// An axis-aligned box: its centre and its full size.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 size{0.0f};
};

enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };

// One instanced draw whose instance count and index range come from an argument buffer.
struct IndirectDraw {
  std::shared_ptr<Mesh> mesh;
  int subMeshIndex = 0;
  std::shared_ptr<Material> material;
  Bounds bounds;
  std::shared_ptr<ComputeBuffer> bufferWithArgs;
  int argsOffset = 0;
  ShadowCastingMode castShadows = ShadowCastingMode::On;
  bool receiveShadows = true;
  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
};

class Graphics {
 public:
  static void DrawMeshInstancedIndirect(IndirectDraw draw);
  [[nodiscard]] static const IndirectDraw& lastIndirectDraw() { return last_; }
  [[nodiscard]] static int indirectDraws() { return draws_; }

 private:
  static inline IndirectDraw last_;
  static inline int draws_ = 0;
};

}  // namespace engine
