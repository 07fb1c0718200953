#pragma once
// CableEndView: a cable end's button in the box, its light bulb (neutral while nothing is
// plugged in, then success or failure by the end's rule), the point a cable attaches to and
// the view of what the end wants.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/IGenericView.h"

namespace engine {
class Button;
class Material;
class Node;
class Renderer;
}  // namespace engine

namespace Roadmoor {

class CableEnd;
class DesiredCableDataView;

class CableEndView : public engine::Component, public IGenericView<engine::Ref<CableEnd>> {
 public:
  // Set in the editor.
  engine::Ref<engine::Button> button;
  std::shared_ptr<engine::Material> neutralMaterial;
  std::shared_ptr<engine::Material> successMaterial;
  std::shared_ptr<engine::Material> failureMaterial;
  engine::Ref<engine::Renderer> lightBulb;
  engine::Ref<engine::Node> attachTransform;
  engine::Ref<DesiredCableDataView> desiredCableDataUI;
  engine::Ref<CableEnd> _model;

  [[nodiscard]] const engine::Ref<CableEnd>& model() const override { return _model; }
  void SetModel(engine::Ref<CableEnd> model) override { _model = std::move(model); }
  void UpdateView() override;
  void UpdateSuccess();
};

}  // namespace Roadmoor
