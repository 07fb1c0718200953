#pragma once
// UIPlayerChoicesController: the player-choice panel as the pause model sees it (in VR it is
// in every pause): pause hides its canvas, remembering whether it was active; resume shows
// it again when it was. Until the panel draws its slots it keeps the answers it shows: those
// at positions 0 to 3 that are valid and not struck out; the player's choice closes it and
// calls the callback with the position.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/updates/IPausable.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor {
class PlayerChoiceKey;
}

namespace Roadmoor::UI {

class UIPlayerChoicesController : public engine::Component, public Roadmoor::IPausable {
 public:
  // A second pause before the resume keeps what the first one found.
  void OnPause() override {
    if (paused_) return;
    paused_ = true;
    wasActive_ = canvas && canvas->activeSelf();
    if (canvas) canvas->SetActive(false);
  }
  void OnResume() override {
    if (!paused_) return;
    paused_ = false;
    if (wasActive_ && canvas) canvas->SetActive(true);
  }

  // The panel's node and its active children onto newLayer (in VR, over the black box).
  void ChangePlayerChoicesLayer(int newLayer) {
    if (canvas && newLayer >= 0) VR::OXR_Utils::ForceLayer(*canvas, newLayer, false);
  }
  // Back onto "XR3D".
  void RevertPlayerChoicesLayer() { ChangePlayerChoicesLayer(engine::LayerMask::NameToLayer("XR3D")); }

  engine::Ref<engine::Node> canvas;

  using ChoiceCallback = engine::Delegate<void(int)>;
  struct ShownChoice {
    int position = 0;
    std::string text;
  };

  void Init() {}
  void DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback);
  // Closes the panel without a call.
  void ForceClearPlayerChoices();
  // Chooses as the player does; nothing while the panel is closed.
  void InvokePlayerChoiceByButton(int index);
  [[nodiscard]] bool IsPlayerChoiceVisible() const { return static_cast<bool>(choiceCallback_); }
  [[nodiscard]] const std::vector<ShownChoice>& ShownChoices() const { return shownChoices_; }

 private:
  ChoiceCallback choiceCallback_;
  std::vector<ShownChoice> shownChoices_;
  bool paused_ = false;
  bool wasActive_ = false;
};

}  // namespace Roadmoor::UI
