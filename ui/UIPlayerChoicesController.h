#pragma once
// UIPlayerChoicesController: the panel on which the player answers the driver. Slot i shows
// answer i (hidden answers leave gaps); the highlight moves by the digital up and down
// actions, an analog axis, the look input or, in VR, the laser pointer; the interaction
// action confirms when released over the answer it was pressed on, once the panel has faded
// in. The panel is transparent until its second late update, fades in over selectionDelay,
// and confirms over two frames; a pause during those frames leaves it open. It mutes the
// interactions once while open and unmutes exactly that mute when it closes.
// Pause (registered in VR only) deactivates the canvas, remembering whether to show it again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/BoundEvent.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/updates/IPausable.h"
#include "input/AxisBasedButtonPress.h"
#include "ui/UIPlayerChoiceCrossHair.h"
#include "ui/UIPlayerChoicesPointerHandler.h"
#include "ui/layout/RectTransformBehaviour.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class PlayerChoiceKey;
class InputService;
class SoundService;
class PlayerCameraController;

class UIPlayerChoicesController : public RectTransformBehaviour, public IPausable {
 public:
  enum class MovementType {
    oldTimeBasedMode = 0,
    fakeWorldSpaceCanvas = 1,
    followMouseMoveVertical = 2,
    followMouseMoveHorizontalAndVertical = 3,
  };
  enum class SelectedIndexSource { AnalogInput = 0, DigitalInput = 1, Both = 2 };
  struct PlayerChoiceTuple {
    engine::Ref<engine::Node> sceneNode;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::text::TextMesh> text;
    engine::Ref<UIPlayerChoicesPointerHandler> pointerHandler;
  };
  using ChoiceCallback = engine::Delegate<void(int)>;
  // An answer on the panel: its slot and text.
  struct ShownChoice {
    int position = 0;
    std::string text;
  };

  UIPlayerChoicesController() : playerChoiceSelectUp(0.1f, false), playerChoiceSelectDown(-0.1f, true) {}

  // Set in the editor.
  MovementType movementType = MovementType::oldTimeBasedMode;
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color highlightedColor{1, 1, 1, 1};
  float selectionTime = 0.5f;
  float deathTime = 0.05f;
  float selectionDelay = 0.3f;
  float cameraMoveMultiplier = 10.0f;
  std::vector<engine::Ref<engine::Node>> choices;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasScaler> playerChoiceCanvasScaler;
  engine::Ref<UIPlayerChoiceCrossHair> playerchoiceCrosshair;
  engine::Ref<UIScalableTextLayoutGroup> layoutGroup;
  engine::BoundEvent<> onPanelShown;
  // The canvas above the panel; its node is shown and hidden with the panel.
  engine::Ref<engine::Node> canvas;

  void Init();
  void DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback);
  // Closes the panel with no choice: no sound, no callback.
  void ForceClearPlayerChoices();
  // Confirms the slot at once, also during the fade-in; nothing while a choice is confirmed.
  void InvokePlayerChoiceByButton(int index);
  void ForcePlayerChoice(int index) { InvokePlayerChoiceByButton(index); }
  void SelectPlayerChoice(int newIndex, SelectedIndexSource source);

  void HidePlayerChoices();
  void SetPlayerChoicesAlpha(float alpha);
  void SetCanvasActive(bool active);
  void UpdatePlayerChoiceVisuals();
  [[nodiscard]] int NextSelectableChoice() const;
  [[nodiscard]] int PrevSelectableChoice() const;
  void MovePanelToSelectChoice(int choice, bool log);
  void MovePanelToSelectFirstChoice() { MovePanelToSelectChoice(firstSelectableChoice, false); }
  void FirstFrameDisplayInit();
  void SetDistanceBetweenMarkers();
  void RecalculateCanvasScaleFactor();
  void ChangePlayerChoicesLayer(int newLayer);
  void RevertPlayerChoicesLayer();

  void OnPause() override;
  void OnResume() override;
  void OnPointerEnter(engine::Node& selectedObject);
  void OnPointerExit(engine::Node& selectedObject);

  [[nodiscard]] int SelectedIndex() const {
    return _selectedIndexSource == SelectedIndexSource::AnalogInput ? _selectedAnalogIndex : _selectedDigitalIndex;
  }
  [[nodiscard]] int LastSelectedIndex() const { return lastSelectedIndex_; }
  [[nodiscard]] bool IsPlayerChoiceVisible() const { return static_cast<bool>(currentChoiceCallback) && !choiceInvoked; }
  [[nodiscard]] const std::vector<ShownChoice>& ShownChoices() const { return shownChoices_; }
  [[nodiscard]] const std::vector<PlayerChoiceTuple>& playerChoices() const { return playerChoices_; }
  [[nodiscard]] float alpha() const { return canvasGroup ? canvasGroup->alpha : alpha_; }

  // The late-update step; public so the hub can hold it.
  void ManagedLateTick();

 protected:
  // A panel still open when its ride goes leaves the hub's late update.
  void OnDestroy() override { Unsubscribe(); }

 private:
  static constexpr int SLOT_COUNT = 4;

  engine::Routine InvokeChoiceSelection();
  void StartConfirmation();
  void Subscribe();
  void Unsubscribe();
  void Unmute();
  void SetCrosshairGraphic(bool playerChoice);
  void ProcessRelativeInputMovement();
  void HitTest();
  [[nodiscard]] bool SlotActive(int index) const;
  [[nodiscard]] engine::Rect ScreenRect(int index) const;
  [[nodiscard]] engine::Vector2 IsScreenPointWithinActiveChoices(engine::Vector2 point) const;
  void SetRectY(float offset);
  void OffsetRect(float dx, float dy);

  Tarnwick::Services::LocalizationService* localizationService_ = nullptr;
  InputService* inputService_ = nullptr;
  SoundService* soundService_ = nullptr;
  std::vector<PlayerChoiceTuple> playerChoices_;
  SelectedIndexSource _selectedIndexSource = SelectedIndexSource::Both;
  int _selectedAnalogIndex = 0;
  int _selectedDigitalIndex = 0;
  int lastSelectedIndex_ = -1;
  int firstSelectableChoice = -1;
  int answerCount = 0;
  ChoiceCallback currentChoiceCallback;
  bool choiceInvoked = true;
  bool muted_ = false;
  bool subscribed_ = false;
  float selectionTimer = 0, deathTimer = 0, selectionDelayTimer = 0;
  bool selectionIsEnabled = false;
  float inputMovement = 0, lastInputMovement = 0;
  int numFrameSinceDisplayCall = 0;
  engine::Vector2 canvasScaleFactor{1.0f};
  engine::Ref<PlayerCameraController> camController;
  float initialCameraYRot = 0;
  AxisBasedButtonPress playerChoiceSelectUp, playerChoiceSelectDown;
  bool reactivateChoices = false;
  float alpha_ = 0;
  std::vector<ShownChoice> shownChoices_;
  engine::RoutineHandle confirmation_;
};

}  // namespace Roadmoor
