/*
 * Registers the grass data types and components with the reflection, under the text names that
 * content uses. Each chain ties a field's text name to a class member, some with a value as third
 * argument. The strings are independent of the C++ identifiers: renaming a member leaves content
 * untouched as long as its string stays, while changing a string changes the name that content has
 * to use.
 */
#include "ride/grass/GrassTypes.h"

#include "engine/data/Reflection.h"
#include "ride/VegetationShaderHelper.h"
#include "ride/grass/ParticleGrassCtrlSpawner.h"
#include "ride/grass/ParticleGrassLoader.h"

namespace Roadmoor {

void RegisterGrassTypes() {
  using engine::Vector2Int;
  using engine::Vector3;
  // Shared by the settings and the spawner below. The corner at -1024 is half of 2048, which
  // centres the terrain on the world origin in x and z.
  const Vector2Int terrainDim(2048, 2048);
  const Vector3 terrainPos(-1024.0f, 0.0f, -1024.0f);

  // The spawner multiplies numElems by its density to decide how many records of a tile it asks
  // for.
  engine::Reflect<PositionCache>("Roadmoor.PositionCache")
      .Field("numElems", &PositionCache::numElems, 0)
      .Field("positionsBytes", &PositionCache::positionsBytes);
  engine::Reflect<PositionCacheTiles>("Roadmoor.PositionCacheTiles")
      .Field("tileXY", &PositionCacheTiles::tileXY)
      .Field("cacheTiles", &PositionCacheTiles::cacheTiles);
  // The fields live in the template base; the reflection takes them as the asset's own.
  using Text = std::string PositionCacheResourceAsset::*;
  // A pointer to an inherited member has the base class's type, so the casts turn it into a
  // pointer to a member of the asset itself.
  engine::Reflect<PositionCacheResourceAsset>("Roadmoor.PositionCacheResourceAsset")
      .Field("path", static_cast<Text>(&PositionCacheResourceAsset::path))
      .Field("guid", static_cast<Text>(&PositionCacheResourceAsset::guid));

  using MaterialConfig = GrassSystemMaterialConfig::MaterialConfig;
  // The deltas start at 0 and the override at false, so an entry with just a material gets the
  // common fades and base colour.
  engine::Reflect<MaterialConfig>("Roadmoor.GrassSystemMaterialConfig.MaterialConfig")
      .Field("material", &MaterialConfig::material)
      .Field("fadeStartDelta", &MaterialConfig::fadeStartDelta, 0.0f)
      .Field("fadeLengthDelta", &MaterialConfig::fadeLengthDelta, 0.0f)
      .Field("overrideBaseColor", &MaterialConfig::overrideBaseColor, false)
      .Field("baseColor", &MaterialConfig::baseColor);
  // The numbers and shader property names repeat the initialisers in the class; change both places
  // together. The property names must match those the grass shaders use, as Apply sets the values
  // by them.
  engine::Reflect<GrassSystemMaterialConfig>("Roadmoor.GrassSystemMaterialConfig")
      .Field("fadeStart", &GrassSystemMaterialConfig::fadeStart, 20.0f)
      .Field("fadeLength", &GrassSystemMaterialConfig::fadeLength, 100.0f)
      .Field("baseColor", &GrassSystemMaterialConfig::baseColor)
      .Field("nearColor", &GrassSystemMaterialConfig::nearColor)
      .Field("materials", &GrassSystemMaterialConfig::materials)
      .Field("baseColorName", &GrassSystemMaterialConfig::baseColorName, std::string("_baseColor"))
      .Field("nearColorName", &GrassSystemMaterialConfig::nearColorName, std::string("_nearColor"))
      .Field("fadeStartName", &GrassSystemMaterialConfig::fadeStartName, std::string("_FadeStart"))
      .Field("fadeLengthName", &GrassSystemMaterialConfig::fadeLengthName, std::string("_FadeLength"));

  // The terrain values and the skip counts equal the class's initialisers. numChunks is given no
  // value here and starts at (0, 0) in the class, which means a grid without chunks until it is
  // set.
  engine::Reflect<GrassSystemSettings>("Roadmoor.GrassSystemSettings")
      .Field("fakeTerrainTransform", &GrassSystemSettings::fakeTerrainTransform)
      .Field("terrainDim", &GrassSystemSettings::terrainDim, terrainDim)
      .Field("terrainPos", &GrassSystemSettings::terrainPos, terrainPos)
      .Field("numChunks", &GrassSystemSettings::numChunks)
      .Field("skipNumNorthChunks", &GrassSystemSettings::skipNumNorthChunks, 0)
      .Field("skipNumSouthChunks", &GrassSystemSettings::skipNumSouthChunks, 0)
      .Field("skipNumWestChunks", &GrassSystemSettings::skipNumWestChunks, 0)
      .Field("skipNumEastChunks", &GrassSystemSettings::skipNumEastChunks, 0);

  // particleMesh, startSize, scaleHeightByDensity, minHeight and fullHeight are members that
  // GrassChunkBuilder::TakeLook reads by these C++ names, so they must keep them in both grass
  // components.
  engine::Reflect<ParticleGrassLoader>("Roadmoor.ParticleGrassLoader")
      .Field("settings", &ParticleGrassLoader::settings)
      .Field("config", &ParticleGrassLoader::config)
      .Field("particleMesh", &ParticleGrassLoader::particleMesh)
      .Field("particleMaterial", &ParticleGrassLoader::particleMaterial)
      .Field("particle_Mat_Low", &ParticleGrassLoader::particle_Mat_Low)
      .Field("startSize", &ParticleGrassLoader::startSize, Vector3(1.0f))
      .Field("scaleHeightByDensity", &ParticleGrassLoader::scaleHeightByDensity, false)
      .Field("fullHeight", &ParticleGrassLoader::fullHeight, 1.0f)
      .Field("minHeight", &ParticleGrassLoader::minHeight, 0.5f)
      .Field("cameraReference", &ParticleGrassLoader::cameraReference)
      .Field("maxDistance", &ParticleGrassLoader::maxDistance, 250.0f)
      .Field("chunkFade", &ParticleGrassLoader::chunkFade, 16.0f)
      .Field("posCacheAsset", &ParticleGrassLoader::posCacheAsset)
      .Field("previewDensity", &ParticleGrassLoader::previewDensity, 1.0f);

  // The spawner builds its grid from its own terrain, chunk and skip fields. maxDistance is
  // replaced in Start by the config's fade start plus fade length when both a settings service and
  // a config are present. chunkFade widens the visible radius: 250 + 16 gives 266. previewDensity
  // counts only without a settings service. numParticlesPerChunk is the number of random tries per
  // chunk in CalcPositions, so 0 bakes nothing.
  engine::Reflect<ParticleGrassCtrlSpawner>("Roadmoor.ParticleGrassCtrlSpawner")
      .Field("settings", &ParticleGrassCtrlSpawner::settings)
      .Field("terrain", &ParticleGrassCtrlSpawner::terrain)
      .Field("fakeTerrainTransform", &ParticleGrassCtrlSpawner::fakeTerrainTransform)
      .Field("terrainDim", &ParticleGrassCtrlSpawner::terrainDim, terrainDim)
      .Field("terrainPos", &ParticleGrassCtrlSpawner::terrainPos, terrainPos)
      .Field("numChunks", &ParticleGrassCtrlSpawner::numChunks)
      .Field("numParticlesPerChunk", &ParticleGrassCtrlSpawner::numParticlesPerChunk, 0)
      .Field("skipNumNorthChunks", &ParticleGrassCtrlSpawner::skipNumNorthChunks, 0)
      .Field("skipNumSouthChunks", &ParticleGrassCtrlSpawner::skipNumSouthChunks, 0)
      .Field("skipNumWestChunks", &ParticleGrassCtrlSpawner::skipNumWestChunks, 0)
      .Field("skipNumEastChunks", &ParticleGrassCtrlSpawner::skipNumEastChunks, 0)
      .Field("config", &ParticleGrassCtrlSpawner::config)
      .Field("densityMask", &ParticleGrassCtrlSpawner::densityMask)
      .Field("densityMask2", &ParticleGrassCtrlSpawner::densityMask2)
      .Field("particleMesh", &ParticleGrassCtrlSpawner::particleMesh)
      .Field("particleMaterial", &ParticleGrassCtrlSpawner::particleMaterial)
      .Field("colorVariation", &ParticleGrassCtrlSpawner::colorVariation, 0.1f)
      .Field("startSize", &ParticleGrassCtrlSpawner::startSize, Vector3(1.0f))
      .Field("offsetY", &ParticleGrassCtrlSpawner::offsetY, 0.0f)
      .Field("scaleHeightByDensity", &ParticleGrassCtrlSpawner::scaleHeightByDensity, false)
      .Field("fullHeight", &ParticleGrassCtrlSpawner::fullHeight, 1.0f)
      .Field("minHeight", &ParticleGrassCtrlSpawner::minHeight, 0.5f)
      .Field("cameraReference", &ParticleGrassCtrlSpawner::cameraReference)
      .Field("maxDistance", &ParticleGrassCtrlSpawner::maxDistance, 250.0f)
      .Field("chunkFade", &ParticleGrassCtrlSpawner::chunkFade, 16.0f)
      .Field("posCacheAsset", &ParticleGrassCtrlSpawner::posCacheAsset)
      .Field("previewDensity", &ParticleGrassCtrlSpawner::previewDensity, 1.0f)
      .Field("numChunksPerFrame", &ParticleGrassCtrlSpawner::numChunksPerFrame, 64)
      .Field("layers", &ParticleGrassCtrlSpawner::layers);

  // Registered by name alone, with no fields for content to set.
  engine::Reflect<VegetationShaderHelper>("Roadmoor.VegetationShaderHelper");
}

}  // namespace Roadmoor
