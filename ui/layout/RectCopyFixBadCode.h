#pragma once
// RectCopyFixBadCode: keeps its own rect transform's size delta equal to another's, every
// frame (Update), while both exist.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"

class RectCopyFixBadCode : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rectReference;
  engine::Ref<engine::RectTransform> selfRect;  // its own, taken at creation and when missing

  static void Describe(engine::TypeBuilder<RectCopyFixBadCode>& t) {
    t.Field("rectReference", &RectCopyFixBadCode::rectReference);
  }

 protected:
  void Awake() override { selfRect = GetComponent<engine::RectTransform>(); }
  void Update() override {
    if (!selfRect) selfRect = GetComponent<engine::RectTransform>();
    if (selfRect && rectReference) selfRect->SetSizeDelta(rectReference->sizeDelta());
  }
};
