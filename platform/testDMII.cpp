/*
 * Draws many copies of one mesh from GPU buffers filled on the CPU. Update changes instanceCount,
 * and UpdateBuffers turns it into position, colour and argument data whenever it differs from the
 * cached count. The draw call itself carries no instance count; that number travels in
 * argsBuffer_, so a new count shows only after a rebuild.
 */
#include "platform/testDMII.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Roadmoor {

void testDMII::Start() {
  // The starting count replaces any step set in the editor: from 1000, growth goes to 2000, then
  // 3000.
  numInstancesPerUpdate = instanceCount;
  argsBuffer_ = std::make_shared<engine::ComputeBuffer>(1, static_cast<int>(sizeof(args_)),
                                                        engine::ComputeBufferType::IndirectArguments);
  UpdateBuffers();
}

void testDMII::Update() {
  const float frameTime = engine::Time::deltaTime();
  // A frozen frame has no rate.
  const float frameRate = frameTime > 0.0f ? 1.0f / frameTime : 0.0f;
  if (increaseBufferOverTime) {
    timer_ += frameTime;
    ++frames_;
    // Both counters keep running while the rate is too low, so growth follows on the first fast
    // enough frame after the two minimums are met.
    if (frames_ >= minNumFramesBetweenUpdates && timer_ >= timeToUpdate && frameRate > 30.0f) {
      timer_ = 0.0f;
      frames_ = 0;
      instanceCount += numInstancesPerUpdate;
    }
  }
  if (engine::Text* text = txtOutput.Get()) {
    shown_.clear();
    fmt::format_to(std::back_inserter(shown_), "Instances: {0} \nFPS: {1}", instanceCount, frameRate);
    if (shown_ != text->text()) text->SetText(shown_);
  }
  // This check comes before the axis input below, so a count moved by the axis is built and drawn
  // on the next frame.
  if (cachedInstanceCount_ != instanceCount || cachedSubMeshIndex_ != subMeshIndex) UpdateBuffers();

  if (const float horizontal = engine::Input::GetAxisRaw("Horizontal"); horizontal != 0.0f) {
    // With a count of 1000, an axis of 0.5 gives 21000, while -1 gives -39000, which is clamped to
    // 1.
    const float moved = horizontal * AXIS_INSTANCES + static_cast<float>(instanceCount);
    instanceCount = static_cast<int>(std::clamp(moved, 1.0f, static_cast<float>(MAX_INSTANCES)));
  }

  engine::Graphics::DrawMeshInstancedIndirect({.mesh = instanceMesh,
                                               .subMeshIndex = subMeshIndex,
                                               .material = instanceMaterial,
                                               .bounds = {engine::Vector3(0.0f), engine::Vector3(100.0f)},
                                               .bufferWithArgs = argsBuffer_,
                                               .argsOffset = 0,
                                               .castShadows = shadowCasting,
                                               .receiveShadows = receiveShadows,
                                               .lightProbeUsage = engine::LightProbeUsage::BlendProbes});
}

void testDMII::OnDisable() {
  for (std::shared_ptr<engine::ComputeBuffer>* buffer : {&positionBuffer_, &colorBuffer_, &argsBuffer_}) {
    if (*buffer) (*buffer)->Release();
    buffer->reset();
  }
  // Enabled again, it builds anew.
  cachedInstanceCount_ = -1;
}

// Places instances on a flat ring around the origin and darkens them with distance: the factor 1 -
// d / 150 is about 0.87 at 20 and 0.33 at 100. Each instance takes five random numbers in a fixed
// order, so reordering the draws changes the result for a given generator state.
void testDMII::DrawInstances(engine::Random& random, const engine::Color& baseColor, int count,
                             std::vector<engine::Vector4>& positions, std::vector<engine::Vector4>& colors) {
  const auto n = static_cast<std::size_t>(std::max(count, 0));
  positions.resize(n);
  colors.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float angle = random.Range(0.0f, std::numbers::pi_v<float> * 2.0f);
    const float distance = random.Range(20.0f, 100.0f);
    const float height = random.Range(-2.0f, 2.0f);
    const float size = random.Range(0.05f, 0.25f);
    positions[i] = engine::Vector4(std::sin(angle) * distance, height, std::cos(angle) * distance, size);
    colors[i] = baseColor * (1.0f - distance / 150.0f) * random.Range(0.25f, 1.0f);
  }
}

void testDMII::UpdateBuffers() {
  // Clamping comes first so the corrected index is the one cached. With three sub-meshes, 7
  // becomes 2 and the next Update sees no difference.
  if (instanceMesh) subMeshIndex = std::clamp(subMeshIndex, 0, instanceMesh->subMeshCount() - 1);
  // OnDisable drops this buffer, so a rebuild after enabling again has to create it.
  if (!argsBuffer_) {
    argsBuffer_ = std::make_shared<engine::ComputeBuffer>(1, static_cast<int>(sizeof(args_)),
                                                          engine::ComputeBufferType::IndirectArguments);
  }

  // A buffer holds at least one element, whatever the count was set to.
  const int elements = std::max(instanceCount, 1);
  if (positionBuffer_) positionBuffer_->Release();
  positionBuffer_ = std::make_shared<engine::ComputeBuffer>(elements, 16);
  if (colorBuffer_) colorBuffer_->Release();
  colorBuffer_ = std::make_shared<engine::ComputeBuffer>(elements, 16);
  DrawInstances(engine::Random::Shared(), baseColor, instanceCount, positions_, colors_);
  positionBuffer_->SetData(std::span<const engine::Vector4>(positions_));
  colorBuffer_->SetData(std::span<const engine::Vector4>(colors_));
  if (instanceMaterial) {
    instanceMaterial->SetBuffer("positionBuffer", positionBuffer_);
    instanceMaterial->SetBuffer("colorBuffer", colorBuffer_);
  }

  if (instanceMesh) {
    // The order is the one an indexed indirect draw expects: index count, instance count, first
    // index, base vertex, first instance.
    args_ = {static_cast<std::uint32_t>(instanceMesh->GetIndexCount(subMeshIndex)),
             static_cast<std::uint32_t>(std::max(instanceCount, 0)),
             static_cast<std::uint32_t>(instanceMesh->GetIndexStart(subMeshIndex)),
             static_cast<std::uint32_t>(instanceMesh->GetBaseVertex(subMeshIndex)), 0u};
  } else {
    // Without a mesh, the zero counts make the draw arguments ask for nothing.
    args_ = {};
  }
  argsBuffer_->SetData(std::span<const std::array<std::uint32_t, 5>>(&args_, 1));
  cachedInstanceCount_ = instanceCount;
  cachedSubMeshIndex_ = subMeshIndex;
}

}  // namespace Roadmoor
