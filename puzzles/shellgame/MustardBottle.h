#pragma once
// MustardBottle: one of the three bottles of the shell game. Its look is the float "_blend"
// of the shared material of the skinned mesh below it: 1 the solid bottle, 0 the hologram.
// currentPlace is where the puzzle thinks the bottle stands; a swap never changes it, only
// the RightBottle flags move. When disabled, a bottle on the left shows solid and the others
// as holograms. A bottle without a skinned mesh logs one error at creation and keeps no look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Roadmoor {

class MustardMontePuzzle;

class MustardBottle : public engine::Component {
 public:
  enum class MustardPlace { left = 0, middle = 1, right = 2 };

  // Set in the editor.
  MustardPlace startPlace = MustardPlace::left;
  bool RightBottle = false;
  engine::Ref<MustardMontePuzzle> puzzleMaster;  // not read

  MustardPlace currentPlace = MustardPlace::left;

  void Init() { currentPlace = startPlace; }
  void SetHoloFloat(float value);
  // 0 without a skinned mesh or material.
  [[nodiscard]] float HoloFloat() const;
  [[nodiscard]] bool HasLook() const { return Look() != nullptr; }
  // The animator on the bottle's node; null without one.
  [[nodiscard]] engine::Animator* animator() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  [[nodiscard]] engine::Material* Look() const;

  engine::Ref<engine::SkinnedMeshRenderer> mesh_;
};

}  // namespace Roadmoor
