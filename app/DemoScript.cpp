/*
 * Plays the game by itself as a state machine: Update acts on step_ each frame, from the services
 * through the main menu, the ride and its pause menu back to the main menu, where it quits. Scene
 * loads reach it through the scene service's finished event, which raises loaderFinished_ for the
 * next Update to consume. In the ride a frame counter fires the cues; car and environment changes
 * arrive through delegates, while menus, the puzzle overlay and the cutscene video are polled and
 * compared with the state seen last.
 */
#include "app/DemoScript.h"

#include <fmt/format.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/graph/GraphController.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "narrative/NarrativeSystemManager.h"
#include "presentation/audio/SoundService.h"
#include "presentation/video/VideoController.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/UIManager.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/pause/PauseMenuController.h"

namespace roadmoor::app {
namespace {

// When, counted from the ride's first frame, the "player" acts and the driver changes speed.
constexpr int EASE_FRAME = 10;
// DriveRide raises its counter before testing it with ==, so the first frame counts as 1 and a cue
// set to 0 would not fire.
constexpr int WINDOW_FRAME = 30;
constexpr int RADIO_FRAME = 60;
constexpr int DUSK_FRAME = 80;
// Has to stay the largest of these: at this frame the step turns to Paused and DriveRide is no
// longer called, so a cue at 401 would not come.
constexpr int PAUSE_FRAME = 400;

// The driver eases down to this speed, and once past the farm track's marker slows to a
// stop at its gate.
constexpr float CRUISING_SPEED = 6.0f;
constexpr float EASING_SECONDS = 0.5f;
const char* const SLOW_DOWN_MARKER = "Farm";
const char* const STOP_MARKER = "Gate";
const char* const DUSK = "Dusk";
const char* const ENVIRONMENT_EVENTS[] = {"Environment.ChangeTo.OpenRoad", "Environment.ChangeTo.Dusk"};

using Roadmoor::Car::SpeedValue;
using Roadmoor::Car::SpeedValueType;

}  // namespace

// Flushed line by line, so the lines written so far survive if the process dies. The stream is
// borrowed from whoever built the component and has to outlive it.
void DemoScript::Note(const std::string& line) {
  std::fprintf(transcript_, "%s\n", line.c_str());
  std::fflush(transcript_);
}

void DemoScript::Start() {
  // Kept for the run: the game configuration's current ride names the ride's variables.
  auto* content = engine::Content::TryCurrent();
  // The result is null both without current content and when the loaded asset is not a GameConfig;
  // the test below treats the two alike.
  config_ = content ? std::dynamic_pointer_cast<GameConfig>(
                          content->LoadAsset("Config/GameConfig.json", engine::AssetKind::Config))
                    : nullptr;
  if (!config_) {
    Note("demo: Config/GameConfig.json is missing; nothing to play");
    engine::World::Current().RequestQuit();
    // Keeps Update idle from here on, so it does not look for services while the quit request
    // takes effect.
    step_ = Step::Done;
  }
}

// The boot scene's queues start the services; the demo listens once the scene service is there.
void DemoScript::FindServices() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  auto* scenes = locator ? locator->GetService<Tarnwick::Services::SceneManagementService>() : nullptr;
  // The step stays StartingServices, so the next Update asks again. Once the service is found the
  // step moves on, which also keeps the delegate below from being added twice.
  if (!scenes) return;
  scenes->onFinished += engine::Delegate<void()>(this, &DemoScript::OnLoaderFinished);
  scenes_ = scenes;
  // May be null: OnEnvironmentChanged then reports an empty music name.
  sound_ = locator->GetService<Roadmoor::SoundService>();
  step_ = Step::WaitingForMainMenu;
}

// The player clicks the main screen's continue button.
void DemoScript::ContinueFromMainMenu() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  player_ = locator ? locator->GetService<Tarnwick::Persistence::PlayerService>() : nullptr;
  if (!player_) {
    Note("demo: no save-game service; nothing to play");
    engine::World::Current().RequestQuit();
    step_ = Step::Done;
    return;
  }
  auto* menu = engine::SceneManager::FindObjectOfType<Roadmoor::MainScreenController>();
  const auto* screen = menu ? menu->MainScreen() : nullptr;
  engine::Button* button = screen ? screen->continueButton.Get() : nullptr;
  if (!button) {
    Note("demo: the main screen has no continue button; nothing to play");
    engine::World::Current().RequestQuit();
    step_ = Step::Done;
    return;
  }
  // Set before the click, because OnLoaderFinished registers the environment listeners only in
  // this step; a load that finished within Click would otherwise be missed.
  step_ = Step::LoadingRide;
  button->Click();
  Note("demo: continuing ride " + std::to_string(player_->CurrentRide()));
}

// As the main screen's exit button and its dialog's yes do; a menu without that dialog quits
// as its yes would; without a menu the demo ends all the same.
void DemoScript::QuitFromMainMenu() {
  // Set first, so that whichever way out is taken below, the next Update does nothing more.
  step_ = Step::Done;
  auto* menu = engine::SceneManager::FindObjectOfType<Roadmoor::MainScreenController>();
  if (!menu) {
    engine::World::Current().RequestQuit();
    return;
  }
  Note("demo: quitting from the main menu");
  const auto* screen = menu->MainScreen();
  engine::Button* exit = screen ? screen->exitButton.Get() : nullptr;
  Roadmoor::ModalWindowController* dialog =
      menu->_mainMenuReferences ? menu->_mainMenuReferences->modalWindowController.Get() : nullptr;
  if (exit && dialog) {
    exit->Click();
    // Noted between the click and the answer, so the texts are those the dialog has after the exit
    // button was pressed.
    NoteDialog(*dialog);
    dialog->Yes();
  } else {
    menu->QuitGame();
  }
}

// The demo's listener comes before the ride root's, so the hub hears the first switch.
void DemoScript::OnLoaderFinished() {
  loaderFinished_ = true;
  // The same event ends the loads of the main menu, before and after the ride. The step check
  // leaves those out, so the hub's listeners are added only for a ride being loaded.
  if (step_ != Step::LoadingRide || !Roadmoor::GameManager::IsInstantiated()) return;
  if (auto* hub = Roadmoor::GameManager::Instance()->narrativeSystemManager.Get())
    for (const char* event : ENVIRONMENT_EVENTS)
      hub->eventSystem.RegisterAction(event,
                                      Roadmoor::EventCallback(this, &DemoScript::OnEnvironmentChanged));
}

void DemoScript::OnEnvironmentChanged(const std::string& event) {
  // Without a sound service, or with music that is not playing, the note shows an empty name
  // between the quotes and does not leave the music out.
  const engine::audio::SoundEventEmitter* music = sound_ ? sound_->Music() : nullptr;
  Note(fmt::format("demo: narrative heard '{}': fog density {:g}, music '{}'", event,
                   engine::RenderSettings::fogDensity(),
                   music && music->IsPlaying() ? music->eventPath : std::string()));
}

// The menu has built itself in the loader's finished event: its first screen is on top.
void DemoScript::NoteMainMenu() {
  Note("demo: main menu loaded, active scene '" + engine::SceneManager::GetActiveScene().name() + "'");
  auto* menu = engine::SceneManager::FindObjectOfType<Roadmoor::MainMenuReferences>();
  // Null when there is no menu or its history has no top screen; both are noted as 'nothing'.
  Roadmoor::MainMenuScreen* top = menu ? menu->MainMenuHistory.TopScreen() : nullptr;
  Note("demo: the main menu opens on '" + (top ? top->node().name() : std::string("nothing")) + "'");
}

void DemoScript::Update() {
  // Read and cleared in every step, even those that ignore it. A load that finishes during InRide
  // is used up there and cannot pass for the one LeavingRide waits for.
  const bool finished = std::exchange(loaderFinished_, false);
  switch (step_) {
    case Step::StartingServices:
      FindServices();
      break;
    case Step::WaitingForMainMenu:
      if (finished) {
        NoteMainMenu();
        ContinueFromMainMenu();
      }
      break;
    case Step::LoadingRide:
      // A load that finishes without a ride manager leaves the step as it is, to wait for the next
      // finished event.
      if (finished && Roadmoor::GameManager::IsInstantiated()) {
        Note("demo: in the ride, active scene '" + engine::SceneManager::GetActiveScene().name() + "'");
        step_ = Step::InRide;
      }
      break;
    case Step::InRide:
      DriveRide();
      break;
    case Step::Paused:
      WatchPauseMenu();
      break;
    case Step::LeavingRide:
      if (finished) {
        if (auto* player = player_.Get())
          Note("demo: the ride is left, rides unlocked: " + std::to_string(player->UnlockedRides()));
        NoteMainMenu();
        // Listed before the quit below, while the menu's sounds can still be heard.
        for (const std::string& event : engine::audio::AudioRuntime::Instance().PlayingEvents())
          Note("demo: hearing '" + event + "'");
        QuitFromMainMenu();
      }
      break;
    case Step::Done:
      break;
  }
}

void DemoScript::DriveRide() {
  auto* root = Roadmoor::GameManager::Instance();
  auto* hub = root ? root->narrativeSystemManager.Get() : nullptr;
  // Frames without a narrative hub are not counted, so a hub that appears late delays all the cues
  // by as much.
  if (!hub) return;
  ++framesInRide_;
  // The note goes out before the event, so in the transcript the cue stands above whatever its
  // listeners write while it is being sent.
  auto send = [&](const char* event) {
    Note(std::string("demo: narrative event '") + event + "'");
    hub->eventSystem.SendEvent(event);
  };
  // The two watchers run before the cues, so what a cue changes is noted on the next frame at the
  // earliest: an effect of frame 30 shows up at 31. They are not called once the step is Paused.
  WatchPuzzleOverlay(root->UIManager());
  WatchCutsceneVideo();
  if (framesInRide_ == EASE_FRAME) DriveCar();
  if (framesInRide_ == WINDOW_FRAME) send("Driver.TooWarm");
  if (framesInRide_ == RADIO_FRAME) send("Radio.TurnOn");
  if (framesInRide_ == DUSK_FRAME) {
    Note(std::string("demo: the ride turns to '") + DUSK + "'");
    // Switched after its note, so that the line from OnEnvironmentChanged, with the new fog and
    // music, follows it.
    root->environmentManager.SetEnvironment(DUSK);
  }
  if (framesInRide_ == PAUSE_FRAME) {
    // The graph's variables are read before the pause menu opens, so they show what the ride's
    // cues left behind and not what the menu adds.
    if (auto* controller = hub->lastAddedGraphController.Get()) {
      auto& store = controller->Blackboard();
      Note("demo: the graph heard '" + store.GetValue<std::string>("heardEvent") +
           "', window opened: " + (store.GetValue<bool>("windowOpened") ? "yes" : "no") +
           ", fuse box done: " + (store.GetValue<bool>("fuseBoxDone") ? "yes" : "no") +
           ", cutscene seen: " + (store.GetValue<bool>("cutsceneSeen") ? "yes" : "no"));
    } else {
      Note("demo: the ride has no narrative graph");
    }
    Note("demo: the player pauses the ride");
    step_ = Step::Paused;
    // Without a UI manager nothing opens, and WatchPauseMenu takes its way out without a menu on
    // the next Update.
    if (auto* ui = root->UIManager()) ui->OpenPauseMenu();
  }
}

// Each time the top menu changes: the pause menu's main-menu entry is chosen, and its
// dialog is answered "no" the first time and "yes" the second.
void DemoScript::WatchPauseMenu() {
  auto* root = Roadmoor::GameManager::Instance();
  Roadmoor::UIManager* ui = root ? root->UIManager() : nullptr;
  Roadmoor::PauseMenuController* pause = ui ? ui->pauseMenuController.Get() : nullptr;
  Roadmoor::ModalWindowController* dialog = ui ? ui->modalWindowController.Get() : nullptr;
  // Also taken when the ride's root is gone, since ui and both menus are then null; the event is
  // sent only if there is still a hub to send it to.
  if (!pause || !dialog || !pause->mainmenuButton) {
    Note("demo: the ride has no pause menu with its dialog; leaving as the graph ends the ride");
    step_ = Step::LeavingRide;
    if (auto* hub = root ? root->narrativeSystemManager.Get() : nullptr) hub->eventSystem.SendEvent("Demo.Leave");
    return;
  }
  Roadmoor::MenuOverlayBase* top = ui->TopMenu();
  // Acts on a change of the top menu and not on every frame it stays there. The run goes pause
  // menu, dialog, 'no', pause menu again, dialog, 'yes'; the return to the pause menu counts as a
  // change and so brings the second click.
  if (top == shownMenu_.Get()) return;
  // Remembered before the clicks below, so a menu that a click puts on top differs from it and is
  // handled by the next Update. A top that is neither of the two menus is remembered too, but gets
  // no answer.
  shownMenu_ = top;
  auto* graph = root->narrativeSystemManager ? root->narrativeSystemManager->lastAddedGraphController.Get() : nullptr;
  const std::string heard = graph ? graph->Blackboard().GetValue<std::string>("menuEvent") : std::string();
  if (top == pause) {
    Note("demo: the pause menu is open, the graph heard '" + heard + "'; the player chooses the main menu");
    pause->mainmenuButton->Click();
  } else if (top == dialog->menuScreen.Get()) {
    NoteDialog(*dialog);
    Note("demo: the graph heard '" + heard + "'");
    // The counter is read before it is raised: 0 at the first dialog gives 'no', 1 at the second
    // gives 'yes'.
    const bool leave = dialogAnswers_++ > 0;
    Note(std::string("demo: the player answers '") + (leave ? "yes" : "no") + "'");
    if (leave) {
      // Set before the click, so this method is not called again while the ride is being taken
      // down.
      step_ = Step::LeavingRide;
      dialog->YesButton->Click();
    } else {
      dialog->NoButton->Click();
    }
  }
}

void DemoScript::NoteDialog(const Roadmoor::ModalWindowController& dialog) {
  // A button is listed only if it exists, its node is active and it has a label. With both shown
  // the line reads like: the dialog asks 'Leave?' [Yes] [No].
  auto caption = [](const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label) {
    return button && button->node().activeSelf() && label ? " [" + label->text() + "]" : std::string();
  };
  Note("demo: the dialog asks '" + (dialog.headerText ? dialog.headerText->text() : std::string()) + "'" +
       caption(dialog.YesButton, dialog.yesButtonText) + caption(dialog.NoButton, dialog.noButtonText));
}

void DemoScript::WatchCutsceneVideo() {
  const Roadmoor::VideoController* video = Roadmoor::GameManager::VideoController();
  // Progress above zero stands for a video on screen. This also implies that video is not null, so
  // the note below can use it without another test.
  const bool shown = video && video->ProgressValue() > 0.0f;
  if (shown == cutsceneVideoShown_) return;
  cutsceneVideoShown_ = shown;
  if (shown) Note("demo: the cutscene video '" + video->videoPlayer->moviePath.value_or("") + "' shows");
}

void DemoScript::WatchPuzzleOverlay(Roadmoor::UIManager* ui) {
  const Roadmoor::PuzzlePlaceholderUI* overlay = ui ? ui->puzzlePlaceholderUI.Get() : nullptr;
  // The overlay counts as shown only while it is the top menu, so another menu opening over it is
  // noted as a close and its return as a new opening. A non-null overlay implies a non-null ui.
  if (!overlay || (ui->TopMenu() == overlay) == puzzleOverlayShown_) return;
  puzzleOverlayShown_ = !puzzleOverlayShown_;
  auto text = [](const engine::Ref<engine::Text>& label) { return label ? label->text() : std::string(); };
  if (puzzleOverlayShown_) {
    Note("demo: the puzzle overlay shows '" + text(overlay->txtTitle) + "', counting down from " +
         text(overlay->txtTime));
  } else {
    // This is the label's text as it stands when the close is noticed, so it tells how much of the
    // countdown was left.
    Note("demo: the puzzle overlay closes at " + text(overlay->txtTime));
  }
}

// Null without a ride or a car manager, so callers test the result. It is looked up anew at each
// use, and no pointer to a car is kept between frames.
Roadmoor::Car::RegisteredCarController* DemoScript::PlayerCar() {
  auto* root = Roadmoor::GameManager::Instance();
  Roadmoor::Car::CarManager* cars = root ? root->CarManager() : nullptr;
  return cars ? cars->GetCar({}, true) : nullptr;
}

void DemoScript::DriveCar() {
  Roadmoor::Car::RegisteredCarController* car = PlayerCar();
  if (!car || !car->SpeedController() || !car->SplineController()) {
    Note("demo: the ride has no car to drive");
    return;
  }
  auto& speed = *car->SpeedController();
  // Both ways of changing speed report to the same handler. The delegates are added before the
  // change begins, so even an end that came at once would be heard; DriveCar runs on a single
  // frame of the ride, so they are added once.
  speed.OnSpeedChangeOverTimeEnd += engine::Delegate<void()>(this, &DemoScript::OnSpeedChangeEnded);
  speed.OnSpeedChangeOverDistanceToMarkerEnd +=
      engine::Delegate<void()>(this, &DemoScript::OnSpeedChangeEnded);
  car->SplineController()->OnFrontMarkerReached +=
      engine::Delegate<void(Roadmoor::Car::RegisteredSplineMarker&)>(this, &DemoScript::OnFrontMarkerReached);
  Note(fmt::format("demo: the driver eases down to {:g} units a second", CRUISING_SPEED));
  speed.BeginSpeedChangeOverTime(SpeedValue(SpeedValueType::Absolute, CRUISING_SPEED), EASING_SECONDS);
}

void DemoScript::OnFrontMarkerReached(Roadmoor::Car::RegisteredSplineMarker& marker) {
  Roadmoor::Car::RegisteredCarController* car = PlayerCar();
  // Passing any other marker changes nothing; only the slow-down marker starts the braking.
  if (marker.MarkerName() != SLOW_DOWN_MARKER || !car || !car->SpeedController()) return;
  Note(std::string("demo: the driver slows to a stop at '") + STOP_MARKER + "'");
  // The stop is tied to a place and not to a time: the target speed is 0 and the distance is the
  // one left to the stop marker. A false result is noted, and the car gets no further order here.
  if (!car->SpeedController()->BeginSpeedChangeOverDistanceToMarker(
          SpeedValue(SpeedValueType::Absolute, 0.0f), STOP_MARKER))
    Note(std::string("demo: no marker '") + STOP_MARKER + "' lies ahead");
}

// Serves the timed change and the one up to a marker alike; the speed read from the controller
// tells them apart in the transcript.
void DemoScript::OnSpeedChangeEnded() {
  Roadmoor::Car::RegisteredCarController* car = PlayerCar();
  if (!car || !car->SpeedController()) return;
  Note(fmt::format("demo: the car drives at {:g} units a second", car->SpeedController()->CurrentSpeed()));
}

}  // namespace roadmoor::app
