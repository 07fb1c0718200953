/*
 * Converts chunk indices into rectangles and points, in the world, relative to the terrain's
 * corner, or as fractions of the terrain. The local rectangle is the base from which the others
 * are derived. CalcWorldPositionOfChunk must run before CalcUVPos and CalcPosWS, which read the
 * two rectangles it stores.
 */
#include "ride/grass/GrassPositionCalculator.h"

namespace Roadmoor {
namespace {

float InverseLerp(float a, float b, float value) {
  // Equal ends give 0 instead of a division by zero.
  return a != b ? glm::clamp((value - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}

// A whole of 0 gives 0, so an unset grid or terrain size yields empty rectangles rather than
// infinities.
float Share(float part, int whole) { return whole != 0 ? part / static_cast<float>(whole) : 0.0f; }

}  // namespace

engine::Vector2 GrassPositionCalculator::ChunkSize() const {
  return {Share(static_cast<float>(terrainDim.x), numChunks.x),
          Share(static_cast<float>(terrainDim.y), numChunks.y)};
}

engine::Vector3 GrassPositionCalculator::FakeTerrainPosition() const {
  const engine::Node* fake = fakeTerrainTransform.Get();
  return fake ? fake->position() : terrainPos;
}

engine::Vector4 GrassPositionCalculator::CalcLocalChunkWorldPosDim(engine::Vector2Int chunk) const {
  const engine::Vector2 size = ChunkSize();
  return {static_cast<float>(chunk.x) * size.x, static_cast<float>(chunk.y) * size.y, size.x, size.y};
}

engine::Vector4 GrassPositionCalculator::CalcTerrainChunkWorldPosDim(engine::Vector2Int chunk) const {
  return CalcLocalChunkWorldPosDim(chunk) + engine::Vector4(terrainPos.x, terrainPos.z, 0.0f, 0.0f);
}

// With the default terrain and 64 × 64 chunks, each chunk is 32 wide. Chunk (2, 0) starts at local
// x 64 and world x -960, so its centre is (-944, 0, -1008); its normalised x is 64 / 2048 =
// 0.03125 and its normalised width 1 / 64.
engine::Vector3 GrassPositionCalculator::CalcWorldPositionOfChunk(engine::Vector2Int chunk) {
  const engine::Vector4 local = CalcLocalChunkWorldPosDim(chunk);
  chunkPosDimWS = CalcTerrainChunkWorldPosDim(chunk);
  chunkPosDimLSN = {InverseLerp(0.0f, static_cast<float>(terrainDim.x), local.x),
                    InverseLerp(0.0f, static_cast<float>(terrainDim.y), local.y), Share(1.0f, numChunks.x),
                    Share(1.0f, numChunks.y)};
  return {chunkPosDimWS.x + chunkPosDimWS.z / 2.0f, 0.0f, chunkPosDimWS.y + chunkPosDimWS.w / 2.0f};
}

engine::Vector2 GrassPositionCalculator::CalcUVPos(engine::Vector2 p) const {
  return {chunkPosDimLSN.x + p.x * chunkPosDimLSN.z, chunkPosDimLSN.y + p.y * chunkPosDimLSN.w};
}

engine::Vector3 GrassPositionCalculator::CalcPosWS(engine::Vector2 p) const {
  return {chunkPosDimWS.x + p.x * chunkPosDimWS.z, 0.0f, chunkPosDimWS.y + p.y * chunkPosDimWS.w};
}

// The fake terrain's whole transform applies here; without one only the corner is subtracted. The
// result is not clamped, so points off the terrain fall outside 0..1.
engine::Vector2 GrassPositionCalculator::CalcTerrainPosFromWorldPos(const engine::Vector3& worldPos) const {
  const engine::Node* fake = fakeTerrainTransform.Get();
  const engine::Vector3 local = fake ? fake->InverseTransformPoint(worldPos) : worldPos - terrainPos;
  return {Share(local.x, terrainDim.x), Share(local.z, terrainDim.y)};
}

engine::Vector4 GrassPositionCalculator::CalcNormalizedChunkPosDim(engine::Vector2Int chunk) const {
  const engine::Vector4 world = CalcTerrainChunkWorldPosDim(chunk);
  const engine::Vector2 corner = CalcTerrainPosFromWorldPos({world.x, 0.0f, world.y});
  return {corner.x, corner.y, Share(world.z, terrainDim.x), Share(world.w, terrainDim.y)};
}

engine::Vector4 GrassPositionCalculator::CalcNormalizedChunkPosDimFromLOCAL(engine::Vector2Int chunk) const {
  const engine::Vector4 local = CalcLocalChunkWorldPosDim(chunk);
  return {Share(local.x, terrainDim.x), Share(local.y, terrainDim.y), Share(local.z, terrainDim.x),
          Share(local.w, terrainDim.y)};
}

// Uses just the fake terrain's position, not its rotation or scale. The result is fractional and
// unclamped: world x 0 on the default terrain with 1025 samples gives 0.5 × 1025 = 512.5.
engine::Vector2 GrassPositionCalculator::WorldPosToTerrainXY(const engine::Vector3& worldPos,
                                                             engine::Vector2Int heightmapSize) const {
  const engine::Vector3 fake = FakeTerrainPosition();
  return {Share(worldPos.x - fake.x, terrainDim.x) * static_cast<float>(heightmapSize.x),
          Share(worldPos.z - fake.z, terrainDim.y) * static_cast<float>(heightmapSize.y)};
}

}  // namespace Roadmoor
