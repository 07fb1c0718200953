#pragma once
// Graphic: a drawable element of the user interface with a colour (images and plain texts).
// Its canvas renderer multiplies the colour by a tint of its own, which the cross-fades drive:
// each new cross-fade replaces the running one and moves the tint to its target over the
// given time (game or real time); a graphic not active in the hierarchy, or a duration of 0
// or less, takes the target at once.
// Its mesh is a quad over its rect in its colour, built by UpdateGeometry, which then hands it
// to the mesh effects of its node (BaseMeshEffect.h); headless it is built only when asked.
// What this stand-in cannot do: draw, mask or receive ray casts.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};

  // The tint the cross-fades drive, white until one runs.
  [[nodiscard]] const Color& canvasRendererColor() const { return rendererColor_; }
  // What is shown: the colour times the renderer's tint.
  [[nodiscard]] Color shownColor() const { return color * rendererColor_; }

  void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  void UpdateGeometry();
  // Null until first built.
  [[nodiscard]] const Mesh* mesh() const { return mesh_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartTween(const Color& target, float duration, bool ignoreTimeScale);
  Routine Tween(Color from, Color to, float duration, bool ignoreTimeScale);

  Color rendererColor_{1, 1, 1, 1};
  std::unique_ptr<Mesh> mesh_;
  RoutineHandle tween_;
};

}  // namespace engine
