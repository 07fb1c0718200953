/*
 * Keeps a TextMesh in step with the current language by listening only while enabled.
 */
#include "engine/loc/Localize.h"

#include "engine/loc/LocalizationPackage.h"
#include "engine/text/TextMesh.h"

namespace engine::loc {

void Localize::OnLocalize() {
  auto* textMesh = GetComponent<text::TextMesh>();
  std::string translation;
  if (textMesh && LocalizationPackage::TryGetTranslation(term, translation))
    textMesh->SetText(std::move(translation));
}

void Localize::OnEnable() {
  LocalizationPackage::OnLocalizeEvent().AddListener({this, &Localize::OnLocalize});
  // Catches up on language changes missed while disabled.
  OnLocalize();
}

void Localize::OnDisable() {
  // Must name the same object and method as AddListener.
  LocalizationPackage::OnLocalizeEvent().RemoveListener({this, &Localize::OnLocalize});
}

}  // namespace engine::loc
