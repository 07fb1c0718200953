/*
 * Registers the XR enums, components and component fields with the reflection system under string
 * names, all from one call. Each enum that a field uses is registered ahead of the type with that
 * field. A field's third argument is its default and repeats the member's initializer, as with
 * 30.0f for maxRaycastDistance, so the two need to change together. Members that are not listed
 * here are state set while the program runs.
 */
#include "engine/xr/XRTypes.h"

#include "engine/data/Reflection.h"
#include "engine/xr/HeadsetColorSpace.h"
#include "engine/xr/TrackedHand.h"
#include "engine/xr/TrackedPoseDriver.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/PlayerController.h"
#include "engine/xr/hands/Socket.h"
#include "engine/xr/hands/SocketFilter.h"
#include "engine/xr/hands/UIInputModule.h"
#include "engine/xr/hands/UIPointer.h"
#include "engine/xr/interaction/ActionBasedController.h"
#include "engine/xr/interaction/XRBaseInteractable.h"
#include "engine/xr/interaction/XRRayInteractor.h"

namespace engine::xr {

void RegisterXRTypes() {
  RegisterEnum<HeadsetColorSpace>("engine.xr.HeadsetColorSpace", {{"Unmanaged", HeadsetColorSpace::Unmanaged},
                                                                  {"Rec709", HeadsetColorSpace::Rec709},
                                                                  {"Rec2020", HeadsetColorSpace::Rec2020},
                                                                  {"P3", HeadsetColorSpace::P3}});
  Reflect<TrackedPoseDriver>("engine.xr.TrackedPoseDriver");
  RegisterEnum<TrackedHand::Handedness>("engine.xr.TrackedHand.Handedness",
                                        {{"Left", TrackedHand::Handedness::Left}, {"Right", TrackedHand::Handedness::Right}});
  Reflect<TrackedHand>("engine.xr.TrackedHand")
      .Field("handedness", &TrackedHand::handedness, TrackedHand::Handedness::Left)
      .Field("pointerPose", &TrackedHand::pointerPose);
  // No fields: the update count and last phase are private and change with each controller update.
  Reflect<interaction::ActionBasedController>("engine.xr.interaction.ActionBasedController");
  // The registered name follows the C++ namespace engine::xr, not the interaction folder the
  // header lies in.
  Reflect<XRBaseInteractable>("engine.xr.XRBaseInteractable").Field("colliders", &XRBaseInteractable::colliders);
  // The default mask ~0 has every bit set, so no layer is excluded. selectActive is not
  // registered, being live input.
  Reflect<XRRayInteractor>("engine.xr.XRRayInteractor")
      .Field("maxRaycastDistance", &XRRayInteractor::maxRaycastDistance, 30.0f)
      .Field("raycastMask", &XRRayInteractor::raycastMask, ~0);
  using hands::HandSide;
  RegisterEnum<HandSide>("engine.xr.hands.HandSide", {{"Left", HandSide::Left}, {"Right", HandSide::Right}});
  // currentUIElement and pointerEvent stay out because whoever drives the pointer sets them as it
  // moves.
  Reflect<hands::UIPointer>("engine.xr.hands.UIPointer")
      .Field("handSide", &hands::UIPointer::handSide, HandSide::Left)
      .Field("camera", &hands::UIPointer::camera)
      .Field("lineRenderer", &hands::UIPointer::lineRenderer);
  Reflect<hands::UIInputModule>("engine.xr.hands.UIInputModule")
      .Field("pointers", &hands::UIInputModule::pointers)
      .Field("canvases", &hands::UIInputModule::canvases);
  // The grabbers, grabbables and sockets register no fields, so a hold does not come from here but
  // from HandGrabber::Grab or Socket::TryGrab.
  Reflect<hands::HandGrabber>("engine.xr.hands.HandGrabber");
  Reflect<hands::Grabbable>("engine.xr.hands.Grabbable");
  Reflect<hands::Socket>("engine.xr.hands.Socket");
  using hands::ItemKind;
  // None is 0, so SocketFilter::HasKind answers false for a filter left at its default: 0 & 1 is
  // 0.
  RegisterEnum<ItemKind>("engine.xr.hands.ItemKind", {{"None", ItemKind::None}, {"Item", ItemKind::Item}});
  Reflect<hands::SocketFilter>("engine.xr.hands.SocketFilter")
      .Field("socketType", &hands::SocketFilter::socketType, ItemKind::None);
  Reflect<hands::PlayerController>("engine.xr.hands.PlayerController")
      .Field("leftHandGrabber", &hands::PlayerController::leftHandGrabber)
      .Field("rightHandGrabber", &hands::PlayerController::rightHandGrabber);
}

}  // namespace engine::xr
