#pragma once
// testDMII: a GPU instancing benchmark for test scenes. It draws instanceMesh instanced and
// indirect, once per frame, with a per-instance position and colour buffer of 16-byte
// elements ("positionBuffer", "colorBuffer" on instanceMaterial) and a 20-byte argument buffer.
//   start        numInstancesPerUpdate becomes the starting instanceCount; the buffers are built
//   every frame  with increaseBufferOverTime, after minNumFramesBetweenUpdates frames and
//                timeToUpdate seconds above 30 frames per second, numInstancesPerUpdate more
//                instances; txtOutput shows "Instances: <n> " and "FPS: <rate>" on two lines;
//                the buffers are rebuilt when the count or the sub-mesh changed; the horizontal
//                axis moves instanceCount by 40000 a frame within 1..5,000,000; the draw
//   disabled     the three buffers are released
// A steady frame (count unchanged) allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class testDMII : public engine::Component {
 public:
  static constexpr int MAX_INSTANCES = 5000000;
  static constexpr float AXIS_INSTANCES = 40000.0f;

  // Set in the editor.
  int instanceCount = 1000;
  std::shared_ptr<engine::Mesh> instanceMesh;
  std::shared_ptr<engine::Material> instanceMaterial;
  int subMeshIndex = 0;
  engine::Color baseColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ShadowCastingMode shadowCasting = engine::ShadowCastingMode::On;
  bool receiveShadows = true;
  engine::Ref<engine::Text> txtOutput;
  bool increaseBufferOverTime = false;
  float timeToUpdate = 0.25f;
  int numInstancesPerUpdate = 50000;
  int minNumFramesBetweenUpdates = 10;

  // What the buffers were last built for.
  [[nodiscard]] int cachedInstanceCount() const { return cachedInstanceCount_; }
  [[nodiscard]] const std::shared_ptr<engine::ComputeBuffer>& positionBuffer() const {
    return positionBuffer_;
  }
  [[nodiscard]] const std::shared_ptr<engine::ComputeBuffer>& colorBuffer() const { return colorBuffer_; }
  [[nodiscard]] const std::shared_ptr<engine::ComputeBuffer>& argsBuffer() const { return argsBuffer_; }

  // Draws the instances' positions and colours from `random` into the two lists, as the buffers
  // hold them: (sin a × d, height, cos a × d, size) and baseColor × (1 − d / 150) × factor.
  static void DrawInstances(engine::Random& random, const engine::Color& baseColor, int count,
                            std::vector<engine::Vector4>& positions, std::vector<engine::Vector4>& colors);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void UpdateBuffers();

  std::shared_ptr<engine::ComputeBuffer> argsBuffer_;
  std::shared_ptr<engine::ComputeBuffer> positionBuffer_;
  std::shared_ptr<engine::ComputeBuffer> colorBuffer_;
  std::array<std::uint32_t, 5> args_{};
  int cachedInstanceCount_ = -1;
  int cachedSubMeshIndex_ = -1;
  float timer_ = 0.0f;
  int frames_ = 0;
  // Kept between builds and frames so neither allocates once they are large enough.
  std::vector<engine::Vector4> positions_;
  std::vector<engine::Vector4> colors_;
  std::string shown_;
};

}  // namespace Roadmoor
