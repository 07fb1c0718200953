/*
 * Registers the rendering types with the reflection system, so that data can name them and their
 * fields by string. Reflect ties a type name to a class and each Field ties a string to a member;
 * RegisterEnum does the same for the values of an enum. Nothing registers itself: it all happens
 * when RegisterRenderTypes is called. A member added to one of these classes stays out of reach by
 * name until it gets a Field here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  // The nested property types are registered under dotted names that follow their C++ nesting,
  // ahead of Material itself.
  Reflect<Material::FloatProperty>("engine.Material.FloatProperty")
      .Field("name", &Material::FloatProperty::name)
      .Field("value", &Material::FloatProperty::value, 0.0f);
  // The default value is black with an alpha of 1.
  Reflect<Material::ColorProperty>("engine.Material.ColorProperty")
      .Field("name", &Material::ColorProperty::name)
      .Field("value", &Material::ColorProperty::value, Color(0.0f, 0.0f, 0.0f, 1.0f));
  Reflect<HighlightProfile>("engine.HighlightProfile").Field("profileName", &HighlightProfile::profileName);
  Reflect<Material>("engine.Material")
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors)
      .Field("shader", &Material::shader)
      .Field("color", &Material::color, Color(1.0f))
      .Field("renderQueue", &Material::renderQueue, 2000);
  // The strings are written out apart from the enumerators. Renaming an enumerator leaves existing
  // data readable as long as its string here stays the same, while changing the string breaks data
  // that uses it.
  RegisterEnum<CameraClearFlags>("engine.CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                             {"SolidColor", CameraClearFlags::SolidColor},
                                                             {"Depth", CameraClearFlags::Depth},
                                                             {"Nothing", CameraClearFlags::Nothing}});
  RegisterEnum<ShadowCastingMode>("engine.ShadowCastingMode", {{"Off", ShadowCastingMode::Off},
                                                               {"On", ShadowCastingMode::On},
                                                               {"TwoSided", ShadowCastingMode::TwoSided},
                                                               {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
  // These two fields are listed once here; the renderer types below take them over through
  // Base<Renderer>() and add only their own.
  Reflect<Renderer>("engine.Renderer")
      .Field("sharedMaterials", &Renderer::sharedMaterials)
      .Field("localBoundsCenter", &Renderer::localBoundsCenter);
  // Adds no field of its own to those of Renderer.
  Reflect<MeshRenderer>("engine.MeshRenderer").Base<Renderer>();
  // The registered name is "positions", without the member's trailing underscore; data has to use
  // the string, not the C++ name.
  Reflect<LineRenderer>("engine.LineRenderer")
      .Base<Renderer>()
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, true)
      .Field("positions", &LineRenderer::positions_);
  // Here too the string differs from the member: "blendShapeCount" stands for _blendShapeCount.
  Reflect<SkinnedMeshRenderer>("engine.SkinnedMeshRenderer")
      .Base<Renderer>()
      .Field("blendShapeCount", &SkinnedMeshRenderer::_blendShapeCount, 0);
  // A cullingMask of -1 has every bit set, the same value that Light below writes as ~0.
  Reflect<Camera>("engine.Camera")
      .Field("fieldOfView", &Camera::fieldOfView, 60.0f)
      .Field("nearClipPlane", &Camera::nearClipPlane, 0.3f)
      .Field("farClipPlane", &Camera::farClipPlane, 1000.0f)
      .Field("depth", &Camera::depth, 0.0f)
      .Field("cullingMask", &Camera::cullingMask, -1)
      .Field("clearFlags", &Camera::clearFlags, CameraClearFlags::Skybox);
  Reflect<Skybox>("engine.Skybox").Field("material", &Skybox::material);
  // Registered by name alone: the anti-aliasing mode and the three settings blocks are not listed
  // as fields, so they start from the values in the class.
  Reflect<PostProcessLayer>("engine.PostProcessLayer");
  RegisterEnum<PostProcessAntialiasing>(
      "engine.PostProcessAntialiasing",
      {{"None", PostProcessAntialiasing::None},
       {"FastApproximateAntialiasing", PostProcessAntialiasing::FastApproximateAntialiasing},
       {"SubpixelMorphologicalAntialiasing", PostProcessAntialiasing::SubpixelMorphologicalAntialiasing},
       {"TemporalAntialiasing", PostProcessAntialiasing::TemporalAntialiasing}});
  // In this and the next two anti-aliasing blocks the last argument repeats the member's
  // initialiser in PostProcessing.h; change both together, or the two defaults will disagree.
  Reflect<FastApproximateAntialiasing>("engine.FastApproximateAntialiasing")
      .Field("fastMode", &FastApproximateAntialiasing::fastMode, false)
      .Field("keepAlpha", &FastApproximateAntialiasing::keepAlpha, false);
  using SMAAQuality = SubpixelMorphologicalAntialiasing::Quality;
  // The alias only shortens the code; the registered name keeps the full nesting of the enum.
  RegisterEnum<SMAAQuality>("engine.SubpixelMorphologicalAntialiasing.Quality",
                            {{"Low", SMAAQuality::Low}, {"Medium", SMAAQuality::Medium}, {"High", SMAAQuality::High}});
  Reflect<SubpixelMorphologicalAntialiasing>("engine.SubpixelMorphologicalAntialiasing")
      .Field("quality", &SubpixelMorphologicalAntialiasing::quality, SMAAQuality::High);
  Reflect<TemporalAntialiasing>("engine.TemporalAntialiasing")
      .Field("jitterSpread", &TemporalAntialiasing::jitterSpread, 0.75f)
      .Field("sharpness", &TemporalAntialiasing::sharpness, 0.25f)
      .Field("stationaryBlending", &TemporalAntialiasing::stationaryBlending, 0.95f)
      .Field("motionBlending", &TemporalAntialiasing::motionBlending, 0.85f);
  Reflect<Cubemap>("engine.Cubemap");
  Reflect<Light>("engine.Light")
      .Field("intensity", &Light::intensity, 1.0f)
      .Field("cullingMask", &Light::cullingMask, ~0);
  // FogMode counts from 1 (Linear) to 3 (ExponentialSquared), so a raw 0 matches none of these
  // names.
  RegisterEnum<FogMode>("engine.FogMode", {{"Linear", FogMode::Linear},
                                           {"Exponential", FogMode::Exponential},
                                           {"ExponentialSquared", FogMode::ExponentialSquared}});
  Reflect<HighlightEffect>("engine.HighlightEffect")
      .Field("highlighted", &HighlightEffect::highlighted, false);
  Reflect<GlowEffect>("engine.GlowEffect").Field("glowing", &GlowEffect::glowing, false);

  // colors and subMeshes are not listed. A mesh filled through these fields alone therefore has no
  // sub-meshes, and GetSubMesh(0) covers its whole triangle list: 36 indices give start 0, count
  // 36, base vertex 0.
  Reflect<Mesh>("engine.Mesh")
      .Field("vertices", &Mesh::vertices)
      .Field("normals", &Mesh::normals)
      .Field("tangents", &Mesh::tangents)
      .Field("uv", &Mesh::uv)
      .Field("triangles", &Mesh::triangles);
  // Refers to the mesh through a shared_ptr, so several filters can hold the same one.
  Reflect<MeshFilter>("engine.MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh);
  Reflect<Texture2D>("engine.Texture2D")
      .Field("width", &Texture2D::width, 0)
      .Field("height", &Texture2D::height, 0)
      .Field("pixels", &Texture2D::pixels);
  // Each Terrain field is given with an explicit default, unlike the lists and references above,
  // which have none.
  Reflect<Terrain>("engine.Terrain")
      .Field("drawTreesAndFoliage", &Terrain::drawTreesAndFoliage, true)
      .Field("detailObjectDensity", &Terrain::detailObjectDensity, 1.0f)
      .Field("detailObjectDistance", &Terrain::detailObjectDistance, 80.0f)
      .Field("heightmapPixelError", &Terrain::heightmapPixelError, 5.0f)
      .Field("heightmapMaximumLOD", &Terrain::heightmapMaximumLOD, 0)
      .Field("basemapDistance", &Terrain::basemapDistance, 1000.0f)
      .Field("treeDistance", &Terrain::treeDistance, 5000.0f)
      .Field("treeBillboardDistance", &Terrain::treeBillboardDistance, 50.0f)
      .Field("treeCrossFadeLength", &Terrain::treeCrossFadeLength, 5.0f)
      .Field("treeMaximumFullLODCount", &Terrain::treeMaximumFullLODCount, 50)
      .Field("drawInstanced", &Terrain::drawInstanced, false)
      .Field("castShadows", &Terrain::castShadows, true);
  Reflect<LODGroup>("engine.LODGroup").Field("localReferencePoint", &LODGroup::localReferencePoint);
  RegisterEnum<ParticleSystemRenderMode>(
      "engine.ParticleSystemRenderMode",
      {{"Billboard", ParticleSystemRenderMode::Billboard},
       {"Stretch", ParticleSystemRenderMode::Stretch},
       {"HorizontalBillboard", ParticleSystemRenderMode::HorizontalBillboard},
       {"VerticalBillboard", ParticleSystemRenderMode::VerticalBillboard},
       {"Mesh", ParticleSystemRenderMode::Mesh},
       {"None", ParticleSystemRenderMode::None}});
  // Only the render mode and the mesh are added to the Renderer fields. Shadows, sorting,
  // instancing and alignment are not listed, so they keep the initial values of the class until
  // code changes them.
  Reflect<ParticleSystemRenderer>("engine.ParticleSystemRenderer")
      .Base<Renderer>()
      .Field("renderMode", &ParticleSystemRenderer::renderMode, ParticleSystemRenderMode::Billboard)
      .Field("mesh", &ParticleSystemRenderer::mesh);
}

}  // namespace engine
