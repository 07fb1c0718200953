/*
 * Gives the camera's pieces their common links to the puzzle, movement handler, sound service and
 * outline. A derived Awake calls this one and then adds its click listener; if it skipped the
 * call, puzzleSystem would stay unset here, and MagicCamera, for one, would turn without sound or
 * lock.
 */
#include "puzzles/magiccamera/MagicCameraObject.h"

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/render/HighlightEffect.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/highlight/HighlightEffectHelper.h"
#include "interaction/movement/ObjectMovementHandler.h"
#include "presentation/audio/SoundService.h"
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"
#include "vr/OXR.h"

namespace Roadmoor {

void MagicCameraObject::Awake() {
  puzzleSystem = engine::SceneManager::FindObjectOfType<AssembleMagicCameraPuzzleSystem3D>();
  objectMovementHandler = node().GetComponent<ObjectMovementHandler>();
  const auto* locator = Tarnwick::Services::ServiceLocator::IsInstantiated()
                            ? Tarnwick::Services::ServiceLocator::Instance()
                            : nullptr;
  soundService = locator ? locator->GetService<SoundService>() : nullptr;
  // An outline that is already set is kept.
  if (!outlineHighlight) outlineHighlight = node().GetComponent<engine::HighlightEffect>();
  // In VR the outline listeners below are not added, so setup needed in both modes belongs above
  // this line.
  if (VR::OXR::enabled) return;
  onHoverEnter.AddListener({this, &MagicCameraObject::OutlineOn});
  onSelectionEnter.AddListener({this, &MagicCameraObject::OutlineOn});
  onHoverExit.AddListener({this, &MagicCameraObject::OutlineOff});
  onSelectionExit.AddListener({this, &MagicCameraObject::OutlineOff});
}

void MagicCameraObject::SetOutline(bool on) { HighlightEffectHelper::SetHighlighted(outlineHighlight.Get(), on); }

}  // namespace Roadmoor
