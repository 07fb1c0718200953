#pragma once
// OXR_UI: keeps the user interface drawn over scene geometry in VR: every frame the global UI
// depth test, and that of each listed material, is set to always pass.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Roadmoor::VR {

class OXR_UI : public engine::Component {
 public:
  static constexpr int CompareFunctionInt = 8;  // always pass

  std::vector<std::shared_ptr<engine::Material>> UIMaterials;

  [[nodiscard]] static int UIDepthTestProperty() {
    static const int id = engine::Shader::PropertyToID(engine::Shader::UI_DEPTH_TEST_PROPERTY);
    return id;
  }

  static void Describe(engine::TypeBuilder<OXR_UI>& t) { t.Field("UIMaterials", &OXR_UI::UIMaterials); }

 protected:
  void Update() override {
    const int property = UIDepthTestProperty();
    engine::Shader::SetGlobalInt(property, CompareFunctionInt);
    for (const auto& material : UIMaterials)
      if (material) material->SetInt(property, CompareFunctionInt);
  }
};

}  // namespace Roadmoor::VR
