#pragma once
// TextLocalizer: fills the rich text on its node from a term key once, as soon as the
// localisation service exists: at its first start, else in the first Update that finds the
// service; then it switches itself off, so a later language change does not reach it.
// Created on a node without a rich text it throws engine::MissingComponentError (logged by
// the engine) and sets nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/text/TextMesh.h"

namespace Tarnwick::Services {
class LocalizationService;
}

class TextLocalizer : public engine::Component {
 public:
  engine::Ref<engine::text::TextMesh> textComponent;
  std::string locakey;
  engine::Ref<Tarnwick::Services::LocalizationService> locaService;

  static void Describe(engine::TypeBuilder<TextLocalizer>& t) { t.Field("locakey", &TextLocalizer::locakey); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindService();
  // False while there is no service.
  bool TrySetText();
};
