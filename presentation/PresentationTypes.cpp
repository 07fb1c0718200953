/*
 * Enters the presentation classes and enums into the engine's reflection under text names, in one
 * pass through RegisterPresentationTypes. Most entries are written out here as a chain on
 * engine::Reflect, while hierarchy references, shared effect fields and motion types go through
 * helper functions. Nested types are entered before the class that encloses them. The text names
 * are separate from the C++ identifiers, so renaming a class or member in code does not change the
 * name it is registered under.
 */
#include "presentation/PresentationTypes.h"

#include "engine/data/Reflection.h"
#include "framework/references/ReflectHierarchyReference.h"
#include "presentation/animation/AnimationEventCaller.h"
#include "presentation/animation/CharacterAnimationFoleySounds.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/animation/StateEnterCallback.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "presentation/audio/Tarnwick/SoundService.h"
#include "presentation/cameras/CameraCopy.h"
#include "presentation/cameras/CameraLookAtObject.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/MirrorReflection.h"
#include "presentation/cameras/PlayerCameraConfig.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/ViewportScissor.h"
#include "presentation/cutscene/SubtitleClip.h"
#include "presentation/cutscene/SubtitleTrack.h"
#include "presentation/cutscene/VideoClip.h"
#include "presentation/cutscene/VideoTrack.h"
#include "presentation/effects/BlackSphereEffect.h"
#include "presentation/effects/CameraEffect.h"
#include "presentation/effects/EffectControlRelay.h"
#include "presentation/effects/EffectVR.h"
#include "presentation/effects/LivePostProcessingChanger.h"
#include "presentation/face/BlendShapesToBones.h"
#include "presentation/face/EyeBlinking.h"
#include "presentation/face/EyeContact.h"
#include "presentation/face/EyeContactTarget.h"
#include "presentation/motion/MotionTypes.h"
#include "presentation/quality/AutoDetectGraphicalQuality.h"
#include "presentation/quality/ShadowDistance.h"
#include "presentation/quality/ViewDistanceQuality.h"
#include "presentation/video/VideoClipResource.h"
#include "presentation/video/VideoPlayerSettings.h"
#include "presentation/video/VideoPlayerWrapper.h"
#include "presentation/video/VideoService.h"

namespace Roadmoor {

void RegisterPresentationTypes() {
  // The first two fields spell out their value type and the others leave it to deduction. Field
  // strings throughout this function repeat the member's spelling, including a leading underscore
  // as in _snapshotSoundEvent.
  engine::Reflect<RegisteredCamera>("Roadmoor.RegisteredCamera")
      .Field<RegisterScope>("registrationLifetime", &RegisteredCamera::registrationLifetime,
                            RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &RegisteredCamera::setInactiveAfterRegistration, false)
      .Field("debugCameraIndex", &RegisteredCamera::debugCameraIndex, -1)
      .Field("showsCrosshair", &RegisteredCamera::showsCrosshair, false)
      .Field("postFXLayer", &RegisteredCamera::postFXLayer)
      .Field("_snapshotSoundEvent", &RegisteredCamera::_snapshotSoundEvent)
      .Field("overrideRenderSettings", &RegisteredCamera::overrideRenderSettings, false)
      .Field("overrideSettings", &RegisteredCamera::overrideSettings)
      .Field("skybox", &RegisteredCamera::skybox);
  // The left and down limits are the negative ends of their ranges. The defaults span 180
  // horizontally, from -90 to 90, but only 130 vertically, from -70 to 60, so the vertical range
  // is not centred on zero.
  engine::Reflect<PlayerCameraController>("Roadmoor.PlayerCameraController")
      .Field("registeredPlayerCamera", &PlayerCameraController::registeredPlayerCamera)
      .Field("deadZoneX", &PlayerCameraController::deadZoneX, 0.1f)
      .Field("deadZoneY", &PlayerCameraController::deadZoneY, 0.1f)
      .Field("sensitivityX", &PlayerCameraController::sensitivityX, 2.0f)
      .Field("sensitivityY", &PlayerCameraController::sensitivityY, 2.0f)
      .Field("smoothnessX", &PlayerCameraController::smoothnessX, 0.2f)
      .Field("smoothnessY", &PlayerCameraController::smoothnessY, 0.2f)
      .Field("clampRight", &PlayerCameraController::clampRight, 90.0f)
      .Field("clampLeft", &PlayerCameraController::clampLeft, -90.0f)
      .Field("clampUp", &PlayerCameraController::clampUp, 60.0f)
      .Field("clampDown", &PlayerCameraController::clampDown, -70.0f);
  // Both defaults are plain text containing spaces, so nothing at compile time ties them to a
  // camera; a changed camera name has to be carried over by hand.
  engine::Reflect<CameraManager>("Roadmoor.CameraManager")
      .Field("_playerCameraName", &CameraManager::_playerCameraName, "Player Camera")
      .Field("_environmentCameraName", &CameraManager::_environmentCameraName,
             "Player Environment Camera");
  // The gamepad default is twenty times that of mouse and touch, so the three values should not be
  // treated as interchangeable.
  engine::Reflect<PlayerCameraConfig>("Roadmoor.PlayerCameraConfig")
      .Field("cameraSpeedMouse", &PlayerCameraConfig::cameraSpeedMouse, 1.0f)
      .Field("cameraSpeedTouch", &PlayerCameraConfig::cameraSpeedTouch, 1.0f)
      .Field("cameraSpeedGamepad", &PlayerCameraConfig::cameraSpeedGamepad, 20.0f);
  // An entry without a field list, like this one and the two after it, registers the type name
  // alone; a member added to such a class does not get listed here by itself.
  engine::Reflect<CameraCopy>("Roadmoor.CameraCopy");
  engine::Reflect<MirrorReflection>("Roadmoor.MirrorReflection");
  engine::Reflect<ViewportScissor>("Roadmoor.ViewportScissor");
  // The base has to be named by hand because a C++ template cannot find out a class's bases. If
  // the class is ever derived from something else, this entry must change with it.
  engine::Reflect<CameraLookAtObject>("Roadmoor.CameraLookAtObject").Base<ObjectMover>();
  // Each enumerator is paired with its text by hand, so a new enumerator needs a new pair here.
  // The dotted name mirrors the nesting of the enum inside its class.
  engine::RegisterEnum<LivePostProcessingChanger::mode>(
      "Roadmoor.LivePostProcessingChanger.mode",
      {{"activateWithin", LivePostProcessingChanger::mode::activateWithin},
       {"activateOutside", LivePostProcessingChanger::mode::activateOutside}});
  engine::Reflect<LivePostProcessingChanger>("Roadmoor.LivePostProcessingChanger");
  // The first template argument is the type referred to and the second is the reference type; the
  // string names the second. Here that means CameraCopy is the target and
  // CameraCopyHierarchyReference the registered type.
  Cindervale::Utility::ReflectHierarchyReference<CameraCopy, CameraCopyHierarchyReference>(
      "Roadmoor.CameraCopyHierarchyReference");
  Cindervale::Utility::ReflectHierarchyReference<PlayerCameraController, PlayerCameraControllerHierarchyReference>(
      "Roadmoor.PlayerCameraControllerHierarchyReference");
  // Nested in VideoPlayerSettings, this enum is entered just before it, with the enclosing class
  // as part of the text name.
  engine::RegisterEnum<VideoPlayerSettings::VideoRenderMethod>(
      "Roadmoor.VideoPlayerSettings.VideoRenderMethod",
      {{"CameraQuad", VideoPlayerSettings::VideoRenderMethod::CameraQuad},
       {"UI", VideoPlayerSettings::VideoRenderMethod::UI}});
  engine::Reflect<VideoPlayerSettings>("Roadmoor.VideoPlayerSettings");
  engine::Reflect<VideoController>("Roadmoor.VideoController")
      .Field("videoPlayerSettings", &VideoController::videoPlayerSettings)
      .Field("keepRendererAlive", &VideoController::keepRendererAlive, false);
  // This default camera name is written without spaces, unlike the two camera names given for
  // CameraManager.
  engine::Reflect<VideoService>("Roadmoor.VideoService")
      .Field("fullscreenVideoController", &VideoService::fullscreenVideoController)
      .Field("_cutsceneUICameraName", &VideoService::_cutsceneUICameraName, "CutsceneUICamera");
  using ClipText = std::string VideoClipResource::*;
  // ClipText fixes the pointer type to a string member of VideoClipResource itself. For a member
  // inherited from a base class, C++ gives the address the base's type, and template deduction
  // does not convert it to the derived class; the cast does.
  engine::Reflect<VideoClipResource>("Roadmoor.VideoClipResource")
      .Field("path", static_cast<ClipText>(&VideoClipResource::path))
      .Field("guid", static_cast<ClipText>(&VideoClipResource::guid));
  engine::Reflect<VideoPlayerWrapper>("Roadmoor.VideoPlayerWrapper");
  engine::Reflect<VideoBehaviour>("Roadmoor.VideoBehaviour");
  // Clips and tracks name different engine bases: the two clips use PlayableAsset and the two
  // tracks TrackAsset, while the two behaviour entries name no base.
  engine::Reflect<VideoClip>("Roadmoor.VideoClip").Base<engine::PlayableAsset>();
  engine::Reflect<VideoTrack>("Roadmoor.VideoTrack").Base<engine::TrackAsset>();
  engine::Reflect<SubtitleBehaviour>("Roadmoor.SubtitleBehaviour");
  engine::Reflect<SubtitleClip>("Roadmoor.SubtitleClip").Base<engine::PlayableAsset>();
  engine::Reflect<SubtitleTrack>("Roadmoor.SubtitleTrack").Base<engine::TrackAsset>();
  // As frame budgets, the two targets are far apart: 30 frames per second leaves about 33.3 ms for
  // a frame, 90 leaves about 11.1 ms.
  engine::Reflect<AutoDetectGraphicalQuality>("Roadmoor.AutoDetectGraphicalQuality")
      .Field("scenes", &AutoDetectGraphicalQuality::scenes)
      .Field("screenGO", &AutoDetectGraphicalQuality::screenGO)
      .Field("fpsTarget", &AutoDetectGraphicalQuality::fpsTarget, 30)
      .Field("fpsTargetVR", &AutoDetectGraphicalQuality::fpsTargetVR, 90);
  engine::Reflect<ViewDistanceQuality>("Roadmoor.ViewDistanceQuality")
      .Field("cameraReferences", &ViewDistanceQuality::cameraReferences)
      .Field("farClipPlaneFactor", &ViewDistanceQuality::farClipPlaneFactor, 1.0f);
  engine::Reflect<ShadowDistance>("Roadmoor.ShadowDistance")
      .Field("shadowDistance", &ShadowDistance::shadowDistance, 2000.0f);
  engine::Reflect<SoundServiceSoftPauser>("Roadmoor.SoundServiceSoftPauser");
  engine::Reflect<SoundServiceHardPauser>("Roadmoor.SoundServiceHardPauser");
  engine::Reflect<SoundService_EmitterConfig>("Roadmoor.SoundService_EmitterConfig");
  engine::Reflect<SoundService_EventConfig>("Roadmoor.SoundService_EventConfig");
  // Two classes are called SoundService. Unqualified, the name means the one found from namespace
  // Roadmoor; the other is written with its full namespace below, and the differing prefixes in
  // the strings keep the two entries apart.
  engine::Reflect<SoundService>("Roadmoor.SoundService");
  engine::Reflect<RegisteredSoundEmitter>("Roadmoor.RegisteredSoundEmitter");
  engine::Reflect<Tarnwick::Sound::SoundService>("Tarnwick.Sound.SoundService");
  using Idle = RegisteredCharacterAnimationController::IdleAnimation;
  // Here enabled defaults to true, while the other boolean defaults in this function are false.
  engine::Reflect<Idle>("Roadmoor.RegisteredCharacterAnimationController.IdleAnimation")
      .Field("enabled", &Idle::enabled, true)
      .Field("animationClip", &Idle::animationClip)
      .Field("probability", &Idle::probability, 0.1f);
  engine::Reflect<RegisteredCharacterAnimationController>("Roadmoor.RegisteredCharacterAnimationController");
  // Chaining Base before Field works because Base hands back something that accepts further
  // entries.
  engine::Reflect<StateEnterCallback>("Roadmoor.StateEnterCallback")
      .Base<engine::StateMachineBehaviour>()
      .Field("stateName", &StateEnterCallback::stateName);
  using Foley = CharacterAnimationFoleySounds::FoleySound;
  // The alias only shortens the member pointers; the registered name still carries the enclosing
  // class. The three fields have no default given here.
  engine::Reflect<Foley>("Roadmoor.CharacterAnimationFoleySounds.FoleySound")
      .Field("soundEvent", &Foley::soundEvent)
      .Field("soundEmitterName", &Foley::soundEmitterName)
      .Field("animations", &Foley::animations);
  engine::Reflect<CharacterAnimationFoleySounds>("Roadmoor.CharacterAnimationFoleySounds")
      .Field("_foleySounds", &CharacterAnimationFoleySounds::_foleySounds);
  engine::Reflect<AnimationEventCaller>("Roadmoor.AnimationEventCaller");
  engine::Reflect<EyeContact>("Roadmoor.EyeContact");
  engine::Reflect<EyeContactTarget>("Roadmoor.EyeContactTarget");
  engine::Reflect<EyeBlinking>("Roadmoor.EyeBlinking");
  engine::Reflect<BlendShapesToBones>("Roadmoor.BlendShapesToBones");
  // EffectFields takes the entry under construction and adds to it, so a change in that function
  // reaches both EffectControlRelay and CameraEffect.
  EffectFields(engine::Reflect<EffectControlRelay>("Roadmoor.EffectControlRelay"));
  // The helper's result is used to continue the chain with fields that belong to CameraEffect
  // alone. fovBase and fovValue share the default 60, so they differ by 0 until one is set, and
  // fovActive starts out false as well.
  EffectFields(engine::Reflect<CameraEffect>("Roadmoor.CameraEffect"))
      .Field("enablePostFX", &CameraEffect::enablePostFX, false)
      .Field("volume", &CameraEffect::volume)
      .Field("fovActive", &CameraEffect::fovActive, false)
      .Field("cameraName", &CameraEffect::cameraName)
      .Field("fovBase", &CameraEffect::fovBase, 60.0f)
      .Field("fovValue", &CameraEffect::fovValue, 60.0f)
      .Field("adjustLights", &CameraEffect::adjustLights, false)
      .Field("lights", &CameraEffect::lights)
      .Field("relativeIntensity", &CameraEffect::relativeIntensity, 1.0f);
  // Four components of 1 make the default colour opaque white.
  engine::Reflect<EffectVR>("Roadmoor.EffectVR")
      .Field("anim", &EffectVR::anim)
      .Field("animationClip", &EffectVR::animationClip)
      .Field("grainEffectImage", &EffectVR::grainEffectImage)
      .Field("grainEffectColor", &EffectVR::grainEffectColor, engine::Color{1, 1, 1, 1})
      .Field("animationName", &EffectVR::animationName);
  // This is the one entry here that registers methods as well as fields. Each is passed by
  // address, so giving one of them an overload would make that address ambiguous and the line
  // would need a cast.
  engine::Reflect<BlackSphereEffect>("Roadmoor.BlackSphereEffect")
      .Field("controller", &BlackSphereEffect::controller)
      .Field("sceneNode", &BlackSphereEffect::sceneNode)
      .Field("animator", &BlackSphereEffect::animator)
      .Field("player", &BlackSphereEffect::player)
      .Field("fadeImage", &BlackSphereEffect::fadeImage)
      .Method("StartEffect", &BlackSphereEffect::StartEffect)
      .Method("UpdateEffect", &BlackSphereEffect::UpdateEffect)
      .Method("StopEffect", &BlackSphereEffect::StopEffect)
      .Method("FinishedEffect", &BlackSphereEffect::FinishedEffect);
  // Motion types are registered as part of this same call, after the entries above.
  RegisterMotionTypes();
}

}  // namespace Roadmoor
