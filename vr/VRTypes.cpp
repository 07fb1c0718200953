/*
 * Registers the VR component types, a few settings structs and the enums they use with the
 * engine's reflection, each under a fixed text name. RegisterVRTypes is the entry point and runs
 * straight through, calling RegisterBackpackTypes on the way; neither takes arguments or returns a
 * result. Some entries also name a base type and list fields here, while classes such as
 * TriggerIntersector and RuntimeConfig list theirs in a static Describe of their own. The texts
 * are written out separately from the C++ identifiers, so renaming a class or member does not
 * rename its entry.
 */
#include "vr/VRTypes.h"

#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "vr/BackpackInteractable.h"
#include "vr/CurvedCanvasLaserBeam.h"
#include "vr/CurvedCanvasRayInteractionHandler.h"
#include "vr/HandInputModuleHelper.h"
#include "vr/HandUIPointer_CVL.h"
#include "vr/InteractablesRayInteractionHandler.h"
#include "vr/OXRRayInteractor.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRHeadCollisionController.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXRZetoSelectableElement.h"
#include "vr/OXR_CameraAdjuster.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_Canvas.h"
#include "vr/OXR_CanvasTarget.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"
#include "vr/OXR_CurvedCanvasLaserPointer_ImpulseConfig.h"
#include "vr/OXR_GhostHand.h"
#include "vr/OXR_Init.h"
#include "vr/OXR_Interactable.h"
#include "vr/OXR_InteractableCanvas.h"
#include "vr/OXR_InteractablePosition.h"
#include "vr/OXR_InputQuery.h"
#include "vr/OXR_RelativePositionSynchronizer.h"
#include "vr/OXR_RIgMover.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_SubtitlesController.h"
#include "vr/OXRSubtitles.h"
#include "vr/VR_SubtitlesReferenceHolder.h"
#include "vr/LookAtDeactivator.h"
#include "vr/VR_LookAtEventIndicator.h"
#include "vr/VR_LookAtIndicatorActivator.h"
#include "vr/VR_LookDirectionFollower.h"
#include "vr/VR_SpeechBubble.h"
#include "vr/VR_SpeechBubblesIndicator.h"
#include "vr/VR_SubtitlesSpeaker.h"
#include "vr/OXR_RigOverride.h"
#include "vr/OXR_ScreenBasedScaler.h"
#include "vr/OXR_TransformToSpace.h"
#include "vr/TriggerIntersector.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_BackpackInventoryVariant.h"
#include "vr/VR_BackpackSlot.h"
#include "vr/VR_BaseBackpack.h"
#include "vr/VR_HandInventoryHover.h"
#include "vr/VR_InventorySlotActivator.h"
#include "vr/VR_ItemPositionReseter.h"
#include "vr/VR_StoredItemUpdater.h"
#include "vr/VR_TossedItemCollector.h"
#include "vr/VR_ContactSoundEmitter.h"
#include "vr/VR_GrabbedItemReferenceHolder.h"
#include "vr/VR_RaisinGrabber.h"
#include "vr/VR_WindowOpener.h"
#include "vr/VR_BodyIK.h"
#include "framework/references/ReflectHierarchyReference.h"
#include "vr/OXR_EventSystem.h"
#include "vr/OXR_RideSetup.h"
#include "vr/OXR_SceneSetup.h"
#include "vr/OXR_SceneSetup_Boot.h"
#include "vr/OXR_Setup_GameScene.h"
#include "vr/OXR_Setup_MainMenu.h"
#include "vr/OXR_SplineModifier.h"
#include "vr/OXR_Switch.h"
#include "vr/OXR_UI.h"
#include "vr/OXR_Controller.h"
#include "vr/OXR_GhostHandTrigger.h"
#include "vr/OXR_HandAnimation.h"
#include "vr/OXR_MaterialState.h"
#include "vr/OXR_XRController.h"
#include "vr/VR_HandTrackingInfoStorer.h"
#include "vr/VR_RMRigReferenceAssigner.h"
#include "vr/VR_RigPositionReseter.h"
#include "vr/VR_RotationSnapper.h"
#include "vr/VR_RigCollisionChanger.h"
#include "vr/RuntimeConfig.h"
#include "vr/XRForceMode.h"

namespace Roadmoor::VR {

namespace {

// Holds the inventory group apart from the long list below; the unnamed namespace leaves
// RegisterVRTypes as its only caller. The base backpack is registered before the two inventories
// that name it as their base.
void RegisterBackpackTypes() {
  using State = VR_BaseBackpack::InventoryState;
  // Each pair ties a text to an enumerator, so renaming the enumerator leaves the text as it was.
  // A state added to InventoryState needs a pair here as well, or it has no registered name.
  engine::RegisterEnum<State>("Roadmoor.VR_BaseBackpack.InventoryState",
                              {{"Opening", State::Opening}, {"Closing", State::Closing},
                               {"Closed", State::Closed}, {"Opened", State::Opened}});
  // A third argument to Field is the field's default and has to agree with the member's initial
  // value, as with maxIntersectionDepth in TriggerIntersector, which is 0.1f in both places.
  // Change the two together. Fields without a third argument, such as bigSlot, state no default
  // here.
  engine::Reflect<VR_BaseBackpack>("Roadmoor.VR_BaseBackpack")
      .Field("bigSlot", &VR_BaseBackpack::bigSlot)
      .Field("bigSlotScaleTimer", &VR_BaseBackpack::bigSlotScaleTimer, 0.4f)
      .Field("inventoryScaler", &VR_BaseBackpack::inventoryScaler)
      .Field("inventoryScaleTimer", &VR_BaseBackpack::inventoryScaleTimer, 0.4f);
  // Only the field this class adds is listed; the slot and scaler fields come through the base
  // entry.
  engine::Reflect<VR_BackpackInventory>("Roadmoor.VR_BackpackInventory")
      .Base<VR_BaseBackpack>()
      .Field("itemCollector", &VR_BackpackInventory::itemCollector);
  // Lists nothing of its own, so a new field shared by both inventories belongs in the
  // VR_BaseBackpack entry, not in one of these two.
  engine::Reflect<VR_BackpackInventoryVariant>("Roadmoor.VR_BackpackInventoryVariant").Base<VR_BaseBackpack>();
  engine::Reflect<VR_TossedItemCollector>("Roadmoor.VR_TossedItemCollector")
      .Field("backpackInventory", &VR_TossedItemCollector::backpackInventory);
  engine::Reflect<VR_StoredItemUpdater>("Roadmoor.VR_StoredItemUpdater");
  // Movement and rotation have separate speeds with their own defaults, 0.1 and 5, so tuning one
  // leaves the other alone.
  engine::Reflect<VR_WindowOpener>("Roadmoor.VR_WindowOpener")
      .Field("window", &VR_WindowOpener::window)
      .Field("windowOpenTransform", &VR_WindowOpener::windowOpenTransform)
      .Field("windowClosedTransform", &VR_WindowOpener::windowClosedTransform)
      .Field("windowMoveSpeed", &VR_WindowOpener::windowMoveSpeed, 0.1f)
      .Field("windowRotationSpeed", &VR_WindowOpener::windowRotationSpeed, 5.0f);
  engine::Reflect<VR_RaisinGrabber>("Roadmoor.VR_RaisinGrabber").Field("raisinTemplate", &VR_RaisinGrabber::raisinTemplate);
  engine::Reflect<VR_ContactSoundEmitter>("Roadmoor.VR_ContactSoundEmitter");
  engine::Reflect<VR_GrabbedItemReferenceHolder>("Roadmoor.VR_GrabbedItemReferenceHolder")
      .Field("leftHand", &VR_GrabbedItemReferenceHolder::leftHand)
      .Field("rightHand", &VR_GrabbedItemReferenceHolder::rightHand);
  engine::Reflect<VR_ItemPositionReseter>("Roadmoor.VR_ItemPositionReseter")
      .Field("delayToReposition", &VR_ItemPositionReseter::delayToReposition, 5.0f)
      .Field("backpackCollector", &VR_ItemPositionReseter::backpackCollector);
  engine::Reflect<VR_HandInventoryHover>("Roadmoor.VR_HandInventoryHover")
      .Field("handGrabber", &VR_HandInventoryHover::handGrabber);
  // The text keeps the member's unusual capital, uIDisplay. Anything that looks the field up by
  // name must spell it the same way, so do not tidy one side alone.
  engine::Reflect<VR_BackpackSlot>("Roadmoor.VR_BackpackSlot")
      .Field("uIDisplay", &VR_BackpackSlot::uIDisplay)
      .Field("uIAnimationCurve", &VR_BackpackSlot::uIAnimationCurve);
  engine::Reflect<VR_InventorySlotActivator>("Roadmoor.VR_InventorySlotActivator");
}

}  // namespace

// Where a base and its derived type are both registered here, the base comes first: OXR_SceneSetup
// before the scene setups, RayInteractionHandlerBase before CurvedCanvasRayInteractionHandler,
// OXRZetoSelectableElement before OXRLockedBoxElement. Keep to that order when adding a type, so
// that nothing depends on whether a base may be named before it is registered. Bases from
// engine::xr are named here but not registered by this function.
void RegisterVRTypes() {
  using Cindervale::XRForceMode;
  // This enum and RuntimeConfig belong to the Cindervale namespace, and their texts carry that
  // prefix instead of Roadmoor. The enum comes just before the class whose forceVRmode field uses
  // it; that field starts as None.
  engine::RegisterEnum<XRForceMode>(
      "Cindervale.XRForceMode",
      {{"None", XRForceMode::None}, {"Enabled", XRForceMode::Enabled}, {"Disabled", XRForceMode::Disabled}});
  // The fields are in RuntimeConfig's own Describe, so a new setting is added there and this line
  // stays as it is.
  engine::Reflect<Cindervale::RuntimeConfig>("Cindervale.RuntimeConfig");
  engine::Reflect<OXRBlackBackgroundBox>("Roadmoor.VR.OXRBlackBackgroundBox");
  engine::Reflect<OXR_InteractableCanvas>("Roadmoor.VR.OXR_InteractableCanvas")
      .Field("canvasRef", &OXR_InteractableCanvas::canvasRef);
  engine::Reflect<OXRScreenFader>("Roadmoor.VR.OXRScreenFader");
  // The class's Describe lists only maxIntersectionDepth. The measured depths and the trigger flag
  // are left out because Update works them out again every frame.
  engine::Reflect<TriggerIntersector>("Roadmoor.VR.TriggerIntersector");
  engine::Reflect<OXRHeadCollisionController>("Roadmoor.VR.OXRHeadCollisionController");
  // The nested struct needs an entry of its own, with a dot in the text where C++ has a double
  // colon. The CullingMask default of -1 has every bit set, so as a layer mask it selects all
  // layers; a default of 0 would select none.
  engine::Reflect<OXR_Rig::CameraSettings>("Roadmoor.VR.OXR_Rig.CameraSettings")
      .Field("ClearFlags", &OXR_Rig::CameraSettings::ClearFlags, engine::CameraClearFlags::Depth)
      .Field("CullingMask", &OXR_Rig::CameraSettings::CullingMask, -1)
      .Field("Depth", &OXR_Rig::CameraSettings::Depth, -100.0f);
  engine::Reflect<OXR_Rig>("Roadmoor.VR.OXR_Rig");
  // Registered ahead of OXR_SceneSetup. Only makeNonRaycastable states a default, false, so a
  // setup that says nothing about it leaves the flag off.
  engine::Reflect<OXR_Canvas_Setup>("Roadmoor.VR.OXR_Canvas_Setup")
      .Field("targetOXRCanvasComponent", &OXR_Canvas_Setup::targetOXRCanvasComponent)
      .Field("reference", &OXR_Canvas_Setup::reference)
      .Field("makeNonRaycastable", &OXR_Canvas_Setup::makeNonRaycastable, false);
  engine::Reflect<OXR_SceneSetup>("Roadmoor.VR.OXR_SceneSetup");
  // A helper makes this entry in place of Reflect: the referenced service is the template
  // argument, and the text names this one instantiation. A reference to another service would need
  // its own call with its own text.
  Cindervale::Utility::ReflectHierarchyReference<InputService>("Roadmoor.InputServiceHierarchyReference");
  // The prefix is not uniform: this setup is under "Roadmoor." while the main menu and game scene
  // setups below are under "Roadmoor.VR.". Copy a type's text exactly instead of deriving it from
  // its neighbours.
  engine::Reflect<OXR_SceneSetup_Boot>("Roadmoor.OXR_SceneSetup_Boot")
      .Base<OXR_SceneSetup>()
      .Field("inputService", &OXR_SceneSetup_Boot::inputService);
  // This entry and the next add only a name and a base, so whatever OXR_SceneSetup exposes is
  // shared by both.
  engine::Reflect<OXR_Setup_MainMenu>("Roadmoor.VR.OXR_Setup_MainMenu").Base<OXR_SceneSetup>();
  engine::Reflect<OXR_Setup_GameScene>("Roadmoor.VR.OXR_Setup_GameScene").Base<OXR_SceneSetup>();
  // The last field's text differs from its member because template is a reserved word in C++:
  // reflection knows it as "template", the code as targetTemplate. Keep the difference when
  // renaming either.
  engine::Reflect<OXR_RideSetup::CanvasTargetSetup>("Roadmoor.VR.OXR_RideSetup.CanvasTargetSetup")
      .Field("parent", &OXR_RideSetup::CanvasTargetSetup::parent)
      .Field("camera", &OXR_RideSetup::CanvasTargetSetup::camera)
      .Field("template", &OXR_RideSetup::CanvasTargetSetup::targetTemplate);
  engine::Reflect<OXR_RideSetup>("Roadmoor.VR.OXR_RideSetup").Base<OXR_SceneSetup>();
  engine::Reflect<OXR_Switch>("Roadmoor.VR.OXR_Switch");
  engine::Reflect<OXR_EventSystem>("Roadmoor.VR.OXR_EventSystem");
  // The list of materials is described in the class itself. The compare value is a compile-time
  // constant there, so it is not a field that data could change.
  engine::Reflect<OXR_UI>("Roadmoor.VR.OXR_UI");
  engine::Reflect<OXR_SplineModifier>("Roadmoor.OXR_SplineModifier");
  engine::Reflect<OXR_GhostHand>("Roadmoor.VR.OXR_GhostHand");
  engine::Reflect<OXR_GhostHandTrigger>("Roadmoor.VR.OXR_GhostHandTrigger");
  engine::Reflect<OXR_HandAnimation>("Roadmoor.VR.OXR_HandAnimation");
  engine::Reflect<OXR_HandMaterialState>("Roadmoor.VR.OXR_HandMaterialState");
  engine::Reflect<OXR_VRHandMaterialState>("Roadmoor.VR.OXR_VRHandMaterialState");
  engine::Reflect<OXR_Controller>("Roadmoor.VR.OXR_Controller");
  // The base is the toolkit's controller. The class only overrides when the update runs, moving it
  // from Update to LateUpdate, and has no fields of its own to list.
  engine::Reflect<OXR_XRController>("Roadmoor.VR.OXR_XRController").Base<engine::xr::interaction::ActionBasedController>();
  engine::Reflect<VR_HandTrackingInfoStorer>("Roadmoor.VR.VR_HandTrackingInfoStorer");
  engine::Reflect<OXR_CanvasTarget>("Roadmoor.VR.OXR_CanvasTarget");
  engine::Reflect<OXR_Canvas>("Roadmoor.VR.OXR_Canvas");
  engine::Reflect<OXR_RelativePositionSynchronizer>("Roadmoor.VR.OXR_RelativePositionSynchronizer");
  engine::Reflect<OXR_InteractablePosition>("Roadmoor.VR.OXR_InteractablePosition");
  engine::Reflect<OXR_ScreenBasedScaler>("Roadmoor.VR.OXR_ScreenBasedScaler");
  // SourceTransform and rigToWorld are described in the class. With rigToWorld at its default of
  // false, a component runs TransformFromWorldToRig.
  engine::Reflect<OXR_TransformToSpace>("Roadmoor.VR.OXR_TransformToSpace");
  engine::Reflect<OXR_Interactable>("Roadmoor.VR.OXR_Interactable");
  // OXR_Utils also adds this component from code, to the parent it makes for a tracked camera, and
  // sets no angle there; such a parent starts from the default.
  engine::Reflect<OXR_CameraOffsetTransform>("Roadmoor.VR.OXR_CameraOffsetTransform")
      .Field("offsetAngle", &OXR_CameraOffsetTransform::offsetAngle, 0.0f);
  engine::Reflect<OXR_RigOverride>("Roadmoor.VR.OXR_RigOverride");
  engine::Reflect<OXR_RigPositionOverride>("Roadmoor.VR.OXR_RigPositionOverride");
  engine::Reflect<OXR_RIgMover>("Roadmoor.VR.OXR_RIgMover");
  engine::Reflect<OXR_CameraAdjuster>("Roadmoor.VR.OXR_CameraAdjuster");
  // The enum is nested in VR_BodyIKTarget, so its text carries the class name, and it is
  // registered before that class. A new body part needs a pair here besides its enumerator.
  engine::RegisterEnum<VR_BodyIKTarget::Type>("Roadmoor.VR_BodyIKTarget.Type",
                                              {{"LeftFoot", VR_BodyIKTarget::Type::LeftFoot},
                                               {"RightFoot", VR_BodyIKTarget::Type::RightFoot},
                                               {"Pelvis", VR_BodyIKTarget::Type::Pelvis}});
  engine::Reflect<VR_BodyIKReferenceHolder>("Roadmoor.VR_BodyIKReferenceHolder");
  engine::Reflect<VR_BodyIKTarget>("Roadmoor.VR_BodyIKTarget");
  engine::Reflect<VR_RMRigReferenceAssigner>("Roadmoor.VR_RMRigReferenceAssigner");
  engine::Reflect<VR_RigCollisionChanger>("Roadmoor.VR_RigCollisionChanger");
  engine::Reflect<VR_RotationSnapper>("Roadmoor.VR_RotationSnapper");
  engine::Reflect<VR_RigPositionReseter>("Roadmoor.VR_RigPositionReseter");
  // No entry outside that function names an inventory type as its base, so only the order inside
  // it matters to them.
  RegisterBackpackTypes();
  engine::Reflect<OXR_CurvedCanvasLaserPointer_ImpulseConfig>("Roadmoor.VR.OXR_CurvedCanvasLaserPointer_ImpulseConfig");
  engine::Reflect<CurvedCanvasLaserBeam>("Roadmoor.VR.CurvedCanvasLaserBeam");
  // The class is abstract, with three pure virtual methods, so no object of exactly this type can
  // exist. It is registered to give handlers a common base entry and their shared flag. No default
  // is stated here; the member itself starts as false, which means the handler is not limited to
  // rides.
  engine::Reflect<RayInteractionHandlerBase>("Roadmoor.VR.RayInteractionHandlerBase")
      .Field("activeOnlyDuringRide", &RayInteractionHandlerBase::activeOnlyDuringRide);
  // Names the base so that activeOnlyDuringRide is not listed a second time.
  engine::Reflect<CurvedCanvasRayInteractionHandler>("Roadmoor.VR.CurvedCanvasRayInteractionHandler")
      .Base<RayInteractionHandlerBase>();
  engine::Reflect<InteractablesRayInteractionHandler>("Roadmoor.VR.InteractablesRayInteractionHandler");
  engine::Reflect<OXR_CurvedCanvasLaserPointer>("Roadmoor.VR.OXR_CurvedCanvasLaserPointer");
  engine::Reflect<HandUIPointer_CVL>("Roadmoor.VR.HandUIPointer_CVL");
  engine::Reflect<HandInputModuleHelper>("Roadmoor.VR.HandInputModuleHelper");
  // As with OXR_XRController, the base is an engine type; only the derived name is given here.
  engine::Reflect<OXRRayInteractor>("Roadmoor.VR.OXRRayInteractor").Base<engine::xr::XRRayInteractor>();
  engine::Reflect<OXR_InputQuery>("Roadmoor.VR.OXR_InputQuery");
  engine::Reflect<OXR_Init>("Roadmoor.VR.OXR_Init");
  engine::Reflect<BackpackInteractable>("Roadmoor.VR.BackpackInteractable");
  engine::Reflect<OXR_SubtitlesController>("Roadmoor.VR.OXR_SubtitlesController")
      .Field("canvasGroupVR", &OXR_SubtitlesController::canvasGroupVR)
      .Field("textMeshVR", &OXR_SubtitlesController::textMeshVR);
  // Of these fields only subtitlesRotationSpeed states a default, 7. VR_SpeechBubble below has a
  // field with the same name and the same default, but the two are separate entries and changing
  // one does not affect the other.
  engine::Reflect<OXRSubtitles>("Roadmoor.OXRSubtitles")
      .Field("offsetTransform", &OXRSubtitles::offsetTransform)
      .Field("subtitlesRotationSpeed", &OXRSubtitles::subtitlesRotationSpeed, 7.0f)
      .Field("angleOffset", &OXRSubtitles::angleOffset)
      .Field("speedVariationCurve", &OXRSubtitles::speedVariationCurve)
      .Field("text", &OXRSubtitles::text)
      .Field("shouldFollowSmoothly", &OXRSubtitles::shouldFollowSmoothly);
  engine::Reflect<VR_SubtitlesReferenceHolder>("Roadmoor.VR_SubtitlesReferenceHolder")
      .Field("mainCamera", &VR_SubtitlesReferenceHolder::mainCamera)
      .Field("subtitlesTarget", &VR_SubtitlesReferenceHolder::subtitlesTarget);
  engine::Reflect<VR_SubtitlesSpeaker>("Roadmoor.VR_SubtitlesSpeaker")
      .Field("indicatorsTarget", &VR_SubtitlesSpeaker::indicatorsTarget);
  // Both speeds default to 7 yet are separate fields, so movement and rotation can be tuned
  // independently.
  engine::Reflect<VR_SpeechBubblesIndicator>("Roadmoor.VR_SpeechBubblesIndicator")
      .Field("speakersIndicatorTarget", &VR_SpeechBubblesIndicator::speakersIndicatorTarget)
      .Field("indicatorsMoveSpeed", &VR_SpeechBubblesIndicator::indicatorsMoveSpeed, 7.0f)
      .Field("indicatorsRotationSpeed", &VR_SpeechBubblesIndicator::indicatorsRotationSpeed, 7.0f)
      .Field("indicatorsOffset", &VR_SpeechBubblesIndicator::indicatorsOffset, 4.0f);
  // The position limits are six separate fields, a minimum and a maximum for each axis, and none
  // states a default. Keep each text matched to its own member: a swapped pair would still compile
  // if the members share a type.
  engine::Reflect<VR_SpeechBubble>("Roadmoor.VR_SpeechBubble")
      .Field("targetTransform", &VR_SpeechBubble::targetTransform)
      .Field("cameraTransform", &VR_SpeechBubble::cameraTransform)
      .Field("diffDistanceLimit", &VR_SpeechBubble::diffDistanceLimit, 0.2f)
      .Field("subtitlesRotationSpeed", &VR_SpeechBubble::subtitlesRotationSpeed, 7.0f)
      .Field("animCurve", &VR_SpeechBubble::animCurve)
      .Field("minPositionX", &VR_SpeechBubble::minPositionX)
      .Field("maxPositionX", &VR_SpeechBubble::maxPositionX)
      .Field("minPositionY", &VR_SpeechBubble::minPositionY)
      .Field("maxPositionY", &VR_SpeechBubble::maxPositionY)
      .Field("minPositionZ", &VR_SpeechBubble::minPositionZ)
      .Field("maxPositionZ", &VR_SpeechBubble::maxPositionZ);
  // The texts repeat the members' shortened spelling, cameraTransf and offsetTransf, unlike
  // cameraTransform in VR_SpeechBubble. The smaller range default, 0.4, belongs to
  // bottomRightRange and the larger, 0.6, to topLeftRange, so take care not to swap them.
  engine::Reflect<VR_LookDirectionFollower>("Roadmoor.VR_LookDirectionFollower")
      .Field("cameraTarget", &VR_LookDirectionFollower::cameraTarget)
      .Field("cameraTransf", &VR_LookDirectionFollower::cameraTransf)
      .Field("offsetTransf", &VR_LookDirectionFollower::offsetTransf)
      .Field("mainCamera", &VR_LookDirectionFollower::mainCamera)
      .Field("cameraFollowSpeed", &VR_LookDirectionFollower::cameraFollowSpeed, 7.0f)
      .Field("hintDelay", &VR_LookDirectionFollower::hintDelay, 60.0f)
      .Field("scarecrowPhotoIndicatorDuration", &VR_LookDirectionFollower::scarecrowPhotoIndicatorDuration, 5.0f)
      .Field("bottomRightRange", &VR_LookDirectionFollower::bottomRightRange, 0.4f)
      .Field("topLeftRange", &VR_LookDirectionFollower::topLeftRange, 0.6f);
  // The speed default of 7 matches the one in VR_SpeechBubblesIndicator, but nothing links the two
  // values.
  engine::Reflect<VR_LookAtEventIndicator>("Roadmoor.VR_LookAtEventIndicator")
      .Field("indicatorsMoveSpeed", &VR_LookAtEventIndicator::indicatorsMoveSpeed, 7.0f)
      .Field("radius", &VR_LookAtEventIndicator::radius, 60.0f)
      .Field("imageComponent", &VR_LookAtEventIndicator::imageComponent);
  engine::Reflect<VR_LookAtIndicatorActivator>("Roadmoor.VR_LookAtIndicatorActivator");
  engine::Reflect<LookAtDeactivator>("Roadmoor.LookAtDeactivator").Field("interactable", &LookAtDeactivator::interactable);
  // Builds on the toolkit's interactable and lists only the three fields added to it, none with a
  // stated default.
  engine::Reflect<OXRZetoSelectableElement>("Roadmoor.VR.OXRZetoSelectableElement")
      .Base<engine::xr::XRBaseInteractable>()
      .Field("selectable", &OXRZetoSelectableElement::selectable)
      .Field("highlightProfile", &OXRZetoSelectableElement::highlightProfile)
      .Field("disableCollidersWhenNotInteractable", &OXRZetoSelectableElement::disableCollidersWhenNotInteractable);
  // The base chain has two steps: this type reaches the three fields above through
  // OXRZetoSelectableElement, and that type in turn names XRBaseInteractable. It has to stay after
  // the entry it builds on.
  engine::Reflect<OXRLockedBoxElement>("Roadmoor.VR.OXRLockedBoxElement")
      .Base<OXRZetoSelectableElement>();
}

}  // namespace Roadmoor::VR
