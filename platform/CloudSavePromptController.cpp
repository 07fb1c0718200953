/*
 * Shows two saves side by side and turns one keep action into an answer. Display fills both
 * panels, binds the answer callback to each and raises isShowing, which lets Update poll the
 * player's actions until Hide clears it. hasHighlight and highlightedPanel must stay in step with
 * the two highlight images, since Update decides from the flags and never reads the images. Giving
 * an answer does not close the dialog: whoever supplied the callback has to call Hide.
 */
#include "platform/CloudSavePromptController.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/loc/Localize.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "framework/services/FindService.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "platform/GameCenterAdapter.h"
#include "platform/SaveVersionPanel.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TranslationUtils.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::SaveGameData;

// An action that is not set reads as not pressed, so callers may pass it unchecked.
bool Pressed(const RoadmoorPlayerActions::Button& action) { return action && action->WasPressed(); }
bool Held(const RoadmoorPlayerActions::Button& action) { return action && action->IsPressed(); }

// The ride's interface, when a ride runs.
UIManager* RideUI() {
  // Null covers both cases, no game manager and a manager without an interface, and callers then
  // skip the ride-only steps.
  GameManager* game = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  return game ? game->UIManager() : nullptr;
}

}  // namespace

void CloudSavePromptController::Describe(engine::TypeBuilder<CloudSavePromptController>& t) {
  t.Field("panelA", &CloudSavePromptController::panelA)
      .Field("panelB", &CloudSavePromptController::panelB)
      .Field("panelAhighlight", &CloudSavePromptController::panelAhighlight)
      .Field("panelBhighlight", &CloudSavePromptController::panelBhighlight)
      .Field("headerText", &CloudSavePromptController::headerText)
      .Field("playerIDLabel", &CloudSavePromptController::playerIDLabel)
      .Field("playerIDText", &CloudSavePromptController::playerIDText)
      .Field("defaultLineSpacing", &CloudSavePromptController::defaultLineSpacing, 0.0f)
      .Field("arabicLineSpacing", &CloudSavePromptController::arabicLineSpacing, -50.0f)
      .Field("selectableGroup", &CloudSavePromptController::selectableGroup);
}

void CloudSavePromptController::Awake() {
  node().SetActive(false);
  if (auto* image = panelAhighlight.Get()) image->SetEnabled(false);
  if (auto* image = panelBhighlight.Get()) image->SetEnabled(false);
}

// Looks services up on first use and keeps them, as Update and Hide work with the stored input
// service. A missing group, panel, service or label is skipped, so the dialog still opens with
// what it has.
void CloudSavePromptController::Display(const SaveGameData& local, const SaveGameData& cloud, Answer chosenDataset) {
  // 1
  if (!_inputService) _inputService = Tarnwick::Services::FindService<Roadmoor::InputService>();
  if (!localizationService)
    localizationService = Tarnwick::Services::FindService<Tarnwick::Services::LocalizationService>();
  node().SetActive(true);
  isShowing = true;
  if (!selectableGroup) selectableGroup = node().GetComponent<Roadmoor::SelectableGroup>();
  Roadmoor::SelectableGroup* group = selectableGroup.Get();
  if (group) group->Init(true);

  // 2, 3
  const auto show = [&](SaveVersionPanel* panel, const SaveGameData& save, CloudSaveCheckDiffAnswer answer) {
    if (!panel) return;
    const Tarnwick::Persistence::SaveGameMetaData* meta = save.saveMetaData.get();
    // A save without metadata still fills its panel: an empty device name, a default time and the
    // text of a game not started.
    panel->SetTexts(meta ? meta->deviceID.value_or("") : "",
                    meta ? meta->timestamp() : Tarnwick::Persistence::DateTime{}, GetRideString(save),
                    [chosenDataset, answer] {
                      // The callback and the answer are captured by value because the keep button
                      // is pressed after Display has returned, when the outer lambda's references
                      // are no longer valid.
                      if (chosenDataset) chosenDataset(answer);
                    });
  };
  show(panelA.Get(), local, CloudSaveCheckDiffAnswer::KEEP_LOCAL);
  show(panelB.Get(), cloud, CloudSaveCheckDiffAnswer::KEEP_CLOUD);

  // 4, 5
  if (auto* loca = localizationService.Get()) {
    loca->SetTextMeshTextByLocalize(nullptr, headerText.Get(), nullptr);
    loca->SetTextMeshTextByLocalize(nullptr, playerIDLabel.Get(), nullptr);
    loca->SetTextMeshText(GameCenterAdapter::UserName(), playerIDText.Get(), nullptr);
    SetLineSpacing(loca->GetLanguageCode() == "ar" ? arabicLineSpacing : defaultLineSpacing);
  } else {
    SetLineSpacing(defaultLineSpacing);
  }

  // 6
  prevGroup = Roadmoor::SelectableGroup::SelectedGroup();

  // 7
  Roadmoor::InputService* input = _inputService.Get();
  // Outside a ride neither the input mode nor the pause flag is touched. Hide makes the same test,
  // and sets Gameplay rather than a remembered mode.
  if (UIManager* ui = RideUI()) {
    if (input) input->SetGameInputMode(GameInputMode::Menu);
    ui->PrettyPleaseDontPause = true;
  }
  CursorUtil::SetCursorVisible_CloudSavePrompt(true);

  // 8
  if (group) {
    group->Rediscover(true, false);
    if (input) input->EnterSelectableGroup(group, EnterFlags::ForceSelect, 0);
  }
}

// Gives navigation back to the group stored by Display, or just leaves the dialog's own group when
// there was none or it is gone.
void CloudSavePromptController::Hide() {
  Roadmoor::InputService* input = _inputService.Get();
  if (Roadmoor::SelectableGroup* previous = prevGroup.Get()) {
    if (input) input->EnterSelectableGroup(previous, EnterFlags::None, 0);
  } else if (Roadmoor::SelectableGroup* group = selectableGroup.Get()) {
    group->Exit();
  }
  hasHighlight = false;
  // Back to panel A, because the first input after the next Display lights A's image without
  // setting this flag.
  highlightedPanel = false;
  if (auto* image = panelAhighlight.Get()) image->SetEnabled(false);
  if (auto* image = panelBhighlight.Get()) image->SetEnabled(false);
  node().SetActive(false);
  isShowing = false;
  if (UIManager* ui = RideUI()) {
    if (input) input->SetGameInputMode(GameInputMode::Gameplay);
    ui->PrettyPleaseDontPause = false;
  }
  CursorUtil::SetCursorVisible_CloudSavePrompt(false);
}

std::string CloudSavePromptController::GetRideString(const SaveGameData& save) const {
  const Tarnwick::Persistence::SaveGameMetaData* meta = save.saveMetaData.get();
  // Missing metadata counts as a game not started.
  if (!meta || !meta->isGameStarted) {
    // The panel's text goes through the localisation service, which applies its own
    // right-to-left treatment.
    if (Cindervale::TranslationUtils::HasTranslate("Start.NewGame", true))
      return Cindervale::TranslationUtils::Translate("Start.NewGame", true, 0, false);
    return "-";
  }
  // With 0 rides unlocked the text is "1" and with 4 it is "5"; 5 stays "5" instead of becoming
  // "6".
  if (meta->numRidesUnlocked == 5) return "5";
  // Widened: a damaged record may hold the largest int.
  return std::to_string(static_cast<long long>(meta->numRidesUnlocked) + 1);
}

void CloudSavePromptController::Update() {
  if (!isShowing) return;
  Roadmoor::InputService* input = _inputService.Get();
  const RoadmoorPlayerActions* actions = input ? input->PlayerActions() : nullptr;
  if (!actions) return;
  const float lookX = actions->cameraLook ? actions->cameraLook->Value().x : 0.0f;
  // Any sideways look counts, without a dead zone. If lookX reads 0.3 in two frames running, the
  // first lights panel A and the second moves on to B.
  const bool left = Pressed(actions->navigationMoveLeft) || lookX < 0.0f;
  const bool right = Pressed(actions->navigationMoveRight) || lookX > 0.0f;

  // The first input only makes the highlight visible. Submit is ignored until then, so a save
  // can't be kept by button before the player sees which one is meant.
  if (!hasHighlight) {
    const bool move = actions->navigationMove && actions->navigationMove->WasPressed();
    if (left || right || move) {
      if (auto* image = panelAhighlight.Get()) image->SetEnabled(true);
      hasHighlight = true;
    }
    return;
  }
  // Taken before any move below, so in the frame of a move the old panel's button is still
  // selected; the new one follows in the next frame.
  SaveVersionPanel* panel = (highlightedPanel ? panelB : panelA).Get();
  if (panel) panel->SelectButton();
  if (right && !highlightedPanel) {
    Highlight(true);
  } else if (left && highlightedPanel) {
    Highlight(false);
  } else if (Held(actions->navigationSubmit) || Held(actions->interaction)) {
    // Reached only when no move took place, so a move wins over submit in the same frame. The
    // callback may call Hide from inside this call, so nothing after it should rely on the dialog
    // still being shown.
    if (panel) panel->InvokeOnKeep();
  }
}

// The parameter hides the member panelB: here the name is the flag, true for panel B, not the
// panel itself.
void CloudSavePromptController::Highlight(bool panelB) {
  highlightedPanel = panelB;
  if (auto* image = panelAhighlight.Get()) image->SetEnabled(!panelB);
  if (auto* image = panelBhighlight.Get()) image->SetEnabled(panelB);
}

void CloudSavePromptController::SetLineSpacing(float lineSpacing) {
  for (const auto* text : {&headerText, &playerIDLabel, &playerIDText})
    if (engine::text::TextMesh* live = text->Get()) live->lineSpacing = lineSpacing;
  if (auto* panel = panelA.Get()) panel->SetLineSpacing(lineSpacing);
  if (auto* panel = panelB.Get()) panel->SetLineSpacing(lineSpacing);
}

}  // namespace Roadmoor
