#pragma once
// Localize: the package's per-text term component. While enabled it writes the translation
// of its term (right-to-left fix on) into the TextMesh of its node: when it is enabled and
// at every localise event. A term the package lacks leaves the text as it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine::loc {

class Localize : public Component {
 public:
  std::string term;

  void OnLocalize();

  static void Describe(TypeBuilder<Localize>& t) { t.Field("term", &Localize::term); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::loc
