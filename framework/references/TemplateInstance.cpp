/*
 * Turns a held template into a live copy under the component's node, then does the same for the
 * instances inside that copy.
 */
#include "framework/references/TemplateInstance.h"

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"

namespace Pellbarrow {

void TemplateInstance::Awake() {
  if (instance_when_play && !only_in_editor) Bake();
}

void TemplateInstance::Bake() {
  if (!template_ || !enabled() || only_in_editor) return;
  SetEnabled(false);  // bakes once
  engine::Node* copy = engine::SceneManager::Instantiate(*template_);
  // A failed copy leaves the component disabled with its template still held, so calling Bake
  // again returns at the first check.
  if (!copy) return;
  const engine::Quaternion instancedRotation = copy->localRotation();
  const engine::Vector3 instancedScale = copy->localScale();
  copy->SetParent(&node(), false);
  if (useCustomTransform) {
    copy->SetLocalPosition(localPosition);
    copy->SetLocalScale(localScale);
    copy->SetLocalRotation(engine::QuaternionEuler(localRotation));
  } else {
    copy->SetLocalPosition(engine::Vector3(0.0f));
    copy->SetLocalScale(instancedScale);
    copy->SetLocalRotation(instancedRotation);
  }
  template_.reset();
  _instance = copy;
  // Inner instances that have already baked are disabled and return at once, so none is copied
  // twice.
  for (TemplateInstance* inner : copy->GetComponentsInChildren<TemplateInstance>()) inner->Bake();
}

void TemplateInstance::BakeCake() {
  for (TemplateInstance* p : engine::SceneManager::FindObjectsOfType<TemplateInstance>()) p->Bake();
}

}  // namespace Pellbarrow
