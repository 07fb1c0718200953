#pragma once
// UIManager: the ride's user-interface root, held by the ride root (GameManager). What the
// ride root, the pause model and the overlay menus call of it; its other screens and the
// head-up display come with the user interface.
//   Init       the ride root's start order, in the ride's first frame (frame step 4): the
//              interactable markers' records, then the inventory's and the puzzle
//              overlay's Init
//   LateUpdate after all updates of the frame (frame step 6): the pending pop, then the
//              pending push land; then the top menu's OnUpdate
//   Deinit     when the ride root is destroyed
// The look-at screen comes with the user interface: until then the interactable or item
// handed to DisplayLookAt is only kept, and so are the answers handed to the player-choice
// panel and the hint line's keys.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/ManagedCrosshair.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIInteractableController.h"
#include "ui/UIPlayerChoicesController.h"

namespace Roadmoor {
class InputService;
class InventoryItem;
class InventoryUIController;
class PlayerChoiceKey;
class PuzzlePlaceholderUI;
class RegisteredInteractable;
}  // namespace Roadmoor

namespace Roadmoor::UI {

class UIManager : public engine::Component {
 public:
  virtual void Init();
  virtual void Deinit() {}

  // The item whose interactable opens the inventory.
  std::shared_ptr<InventoryItem> menuOpenerItem;

  // Set in the editor; may be empty.
  engine::Ref<Roadmoor::InventoryUIController> inventoryController;
  engine::Ref<Roadmoor::PuzzlePlaceholderUI> puzzlePlaceholderUI;

  // Hands the interactable or the item to the close-up inspection screen.
  void DisplayLookAt(RegisteredInteractable& interactable);
  void DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem);
  // Opens the inventory screen (its OpenInventory), counting the openings.
  void OpenInventory();
  [[nodiscard]] RegisteredInteractable* DisplayedLookAt() const { return displayedLookAt_.Get(); }
  [[nodiscard]] const std::shared_ptr<InventoryItem>& DisplayedLookAtItem() const { return displayedLookAtItem_; }
  [[nodiscard]] int InventoryOpenings() const { return inventoryOpenings_; }

  // Queues the menu for the overlay stack: it lands after all updates of the frame unless
  // pushImmediately. One push may be pending at a time ("[UIManager] Can't push more than one
  // menu per frame!" otherwise). In VR the rig's black background box is shown first.
  void PushMenu(MenuOverlayBase* menuScreen, bool pushImmediately);
  // Queues popping the top menu, with the same deferral; one pop may be pending.
  void PopMenu(bool popImmediately = false);
  [[nodiscard]] MenuOverlayBase* TopMenu() const;
  [[nodiscard]] std::size_t MenuCount() const { return menuStack_.size(); }
  // The service found through the service locator; null without it.
  [[nodiscard]] Roadmoor::InputService* InputService() const;

  // The player-choice panel: its slots show the answers at positions 0 to 3 that are valid
  // and not struck out; the player's choice closes it and calls the callback with the
  // position. ClearPlayerChoices closes it without a call; ForcePlayerChoice chooses as the
  // player does (nothing while it is closed).
  using ChoiceCallback = engine::Delegate<void(int)>;
  struct ShownChoice {
    int position = 0;
    std::string text;
  };
  void DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback);
  void ClearPlayerChoices();
  void ForcePlayerChoice(int index);
  [[nodiscard]] bool IsPlayerChoiceVisible() const { return static_cast<bool>(choiceCallback_); }
  [[nodiscard]] const std::vector<ShownChoice>& ShownChoices() const { return shownChoices_; }

  // The hint line: two keys shown until hidden or replaced, or for that many seconds; the
  // animation is the index of the only hint animation active.
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey);
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayDuration);
  void ClearHintText() { hintVisible_ = false; }
  void ChangeHintTextAnimation(int indexOfAnimation) { hintAnimation_ = indexOfAnimation; }
  [[nodiscard]] bool IsHintVisible() const { return hintVisible_; }
  [[nodiscard]] const std::array<std::string, 2>& HintKeys() const { return hintKeys_; }
  // None for a hint shown without a time.
  [[nodiscard]] std::optional<float> HintDisplayDuration() const { return hintDuration_; }
  [[nodiscard]] int HintAnimation() const { return hintAnimation_; }

  // Covers the view with the colour over the duration (unscaled seconds); in VR through the
  // headset's screen fader.
  void FadeOutScene(float fadeDuration, const engine::Color& fadeColor);
  // The colour the view is covered with and how far (0 clear, 1 covered).
  [[nodiscard]] const engine::Color& FadeColor() const { return fadeColor_; }
  [[nodiscard]] float FadeAlpha() const { return fadeAlpha_; }

  // Pushes the pause menu at once, without the usual one-frame deferral, unless it is visible.
  void OpenPauseMenuFromFocusLoss() { pauseMenuVisible_ = true; }
  [[nodiscard]] bool IsPauseMenuVisible() const { return pauseMenuVisible_; }

  [[nodiscard]] Roadmoor::UI::ManagedCrosshair& ManagedCrosshair() { return crosshair_; }

  // Shows the subtitle of the localisation key for that many seconds, replacing the one
  // before; nothing for a time of 0 or less. Until the head-up display shows subtitles, the
  // key and time are only kept, with a count of the subtitles shown.
  void DisplayScreenText(std::string_view key, float displayDuration);
  [[nodiscard]] const std::string& ScreenTextKey() const { return screenTextKey_; }
  [[nodiscard]] float ScreenTextDuration() const { return screenTextDuration_; }
  [[nodiscard]] int ScreenTextCount() const { return screenTextCount_; }

  engine::Ref<UIPlayerChoicesController> playerChoicesController;
  engine::Ref<UIInteractableController> interactableController;

 protected:
  void LateUpdate() override;

 private:
  engine::Routine Fade(float fadeDuration);
  void LandPush(MenuOverlayBase& menu);
  void LandPop();

  Roadmoor::UI::ManagedCrosshair crosshair_;
  engine::Color fadeColor_{0, 0, 0, 1};
  float fadeAlpha_ = 0.0f;
  engine::RoutineHandle fade_;
  bool pauseMenuVisible_ = false;
  engine::Ref<RegisteredInteractable> displayedLookAt_;
  std::shared_ptr<InventoryItem> displayedLookAtItem_;
  int inventoryOpenings_ = 0;
  std::vector<engine::Ref<MenuOverlayBase>> menuStack_;
  engine::Ref<MenuOverlayBase> pendingPush_;
  bool pendingPop_ = false;
  std::string screenTextKey_;
  float screenTextDuration_ = 0.0f;
  int screenTextCount_ = 0;
  ChoiceCallback choiceCallback_;
  std::vector<ShownChoice> shownChoices_;
  bool hintVisible_ = false;
  std::array<std::string, 2> hintKeys_;
  std::optional<float> hintDuration_;
  int hintAnimation_ = 0;
};

}  // namespace Roadmoor::UI
