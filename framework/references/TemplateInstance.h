#pragma once
// TemplateInstance: puts a copy of a node template under its own node. With
// instance_when_play set it bakes at creation (Awake), once: the component switches itself
// off and forgets the template, and templates inside the copy are baked the same way.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"

namespace Pellbarrow {

class TemplateInstance : public engine::Component {
 public:
  std::shared_ptr<engine::NodeTemplate> template_;  // "template" in content; cleared once copied
  engine::Vector3 localPosition{0.0f};
  engine::Vector3 localRotation{0.0f};  // Euler angles in degrees
  engine::Vector3 localScale{1.0f};
  bool useCustomTransform = false;
  bool instance_when_play = false;
  bool only_in_editor = false;

  [[nodiscard]] engine::Ref<engine::Node> instance() const { return _instance; }

  // Bakes this instance, then every active one inside its copy (depth first).
  void Bake();
  // Bakes every active TemplateInstance of the loaded scenes; an editor tool, not called in play.
  static void BakeCake();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Node> _instance;
};

}  // namespace Pellbarrow
