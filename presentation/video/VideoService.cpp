/*
 * Pushes the cutscene camera onto the ride's camera manager and pops it again. Calls belong in
 * pairs, since a pop names no camera; outside a ride both do nothing.
 */
#include "presentation/video/VideoService.h"

#include "flow/GameManager.h"
#include "presentation/cameras/CameraManager.h"

namespace Roadmoor {

CameraManager* VideoService::CameraManager() {
  return GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
}

void VideoService::ActivateCutsceneCamera() {
  if (auto* cameras = CameraManager()) cameras->PushMainCamera(_cutsceneUICameraName);
}

void VideoService::DeactivateCutsceneCamera() {
  if (auto* cameras = CameraManager()) cameras->PopMainCamera();
}

}  // namespace Roadmoor
