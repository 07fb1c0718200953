#pragma once
// CloudSavePromptController: the dialog that settles a conflict between the local save
// (panel A) and the cloud save (panel B): device, time of the last save and ride reached side
// by side, and a keep button each. Display shows it and enters its navigation group; in a
// ride it also switches to menu input and keeps the pause menu away, and it always asks for
// the cursor. While shown, each frame:
//   no highlight   left, right or the navigation move switches panel A's highlight on
//   a highlight    its keep button is selected; right moves A to B, left B to A, else
//                  submit or interaction held keeps the highlighted save
// Touch and mouse press the keep buttons directly. Hide undoes Display. The dialog is
// inactive, both highlights off, from its creation until Display.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/savegame/PlayerService.h"
#include "framework/savegame/SaveGameData.h"

namespace engine {
class Image;
}
namespace engine::text {
class TextMesh;
}
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InputService;
class SaveVersionPanel;
class SelectableGroup;

using CloudSaveCheckDiffAnswer = Tarnwick::Persistence::PlayerService::CloudSaveCheckDiffAnswer;

class CloudSavePromptController : public engine::Component {
 public:
  using Answer = std::function<void(CloudSaveCheckDiffAnswer)>;

  void Display(const Tarnwick::Persistence::SaveGameData& local, const Tarnwick::Persistence::SaveGameData& cloud,
               Answer chosenDataset);
  void Hide();
  // The translated "Start.NewGame" (else "-") for a game not started; otherwise the ride
  // after the last one unlocked, and 5 once all five are.
  [[nodiscard]] std::string GetRideString(const Tarnwick::Persistence::SaveGameData& save) const;

  engine::Ref<SaveVersionPanel> panelA, panelB;
  engine::Ref<engine::Image> panelAhighlight, panelBhighlight;
  engine::Ref<engine::text::TextMesh> headerText, playerIDLabel, playerIDText;
  float defaultLineSpacing = 0.0f;
  float arabicLineSpacing = -50.0f;
  // The dialog's own when not set.
  engine::Ref<Roadmoor::SelectableGroup> selectableGroup;
  engine::Ref<Roadmoor::SelectableGroup> prevGroup;
  bool isShowing = false;
  bool hasHighlight = false;
  // false: A, true: B.
  bool highlightedPanel = false;
  engine::Ref<Roadmoor::InputService> _inputService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;

  static void Describe(engine::TypeBuilder<CloudSavePromptController>& t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Highlight(bool panelB);
  void SetLineSpacing(float lineSpacing);
};

}  // namespace Roadmoor
