#pragma once
// SubtitleBehaviour: one subtitle clip of a cutscene timeline at run time (a copy of its
// clip's template): the localisation key of its line and the cached translation the editor
// shows, fetched again when the key changed ("<NO LOCA FOUND>" for a key without one).
#include <string>

#include "engine/data/Reflection.h"
#include "engine/timeline/Playable.h"

namespace Roadmoor {

class SubtitleBehaviour : public engine::PlayableBehaviour {
 public:
  static constexpr const char* NO_TRANSLATION = "<NO LOCA FOUND>";

  static void Describe(engine::TypeBuilder<SubtitleBehaviour>& t) {
    t.Field("SubtitleKey", &SubtitleBehaviour::SubtitleKey);
  }

  [[nodiscard]] const std::string& text();
  // Translates SubtitleKey with the right-to-left fix.
  void GetText();

  std::string SubtitleKey;
  std::string _key;
  std::string _text;
};

}  // namespace Roadmoor
