/*
 * Writes a line when something the player can see differs from what was remembered the frame
 * before. Observe polls the ride, the menus, the subtitles, the choice panel and the hint, and
 * each observer updates its remembered value as it reports. Puzzle events and saves arrive by
 * callback in the middle of a frame, so they are stamped with frame_, which BeginFrame must have
 * set by then. Every line goes out through Note, and without an output file nothing is observed.
 */
#include "app/Transcript.h"

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/xr/InputDevices.h"
#include "flow/GameManager.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "presentation/cameras/MirrorReflection.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "ui/UIManager.h"
#include "ui/UIPlayerChoicesController.h"
#include "ui/hud/UIHintTextController.h"
#include "ui/hud/UIScreenTextController.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "vr/OXR.h"
#include "vr/OXRSubtitles.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"

namespace roadmoor::app {
namespace {

using Tarnwick::Persistence::PlayerService;

PlayerService* Players() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  return locator ? locator->GetService<PlayerService>() : nullptr;
}

// Null outside a ride; the observers built on this then see no subtitles, choices or hint.
Roadmoor::UIManager* RideUI() {
  return Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance()->UIManager() : nullptr;
}

std::string Shown(const engine::text::TextMesh* text) {
  std::string line;
  if (text) text->AppendShownText(line);
  return line;
}

const char* SpeakerName(Roadmoor::DriverSpeechNarrativeNode::SpeechType type) {
  using Type = Roadmoor::DriverSpeechNarrativeNode::SpeechType;
  switch (type) {
    case Type::Driver:
      return "Driver";
    case Type::Radio:
      return "Radio";
    case Type::Waitress:
      return "Waitress";
  }
  return "";
}

// Re-hosted canvases: in world space, drawn for the rig's UI camera.
int CanvasesFacingTheUICamera() {
  const Roadmoor::VR::OXR_Rig* rig = Roadmoor::VR::OXR_Rig::staticRig.Get();
  const engine::Camera* ui = rig ? rig->staticUICamera.Get() : nullptr;
  if (!ui) return 0;
  int count = 0;
  for (const engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>(true))
    if (canvas->renderMode == engine::RenderMode::WorldSpace && canvas->worldCamera.Get() == ui) ++count;
  return count;
}

int MirrorReflections() {
  int count = 0;
  for (const Roadmoor::MirrorReflection* mirror : engine::SceneManager::FindObjectsOfType<Roadmoor::MirrorReflection>(true))
    count += mirror->reflections();
  return count;
}

}  // namespace

// The listeners capture this, so they must go before the object does. Removal goes by key: the
// keys have to be the same two WatchPuzzles used, while the empty lambdas are mere fillers. A
// puzzle whose reference now gives null is skipped.
Transcript::~Transcript() {
  for (auto& puzzle : puzzles_)
    if (auto* p = puzzle.Get()) {
      p->onPuzzleStarted.RemoveListener(engine::Delegate<void()>::Keyed(this, [] {}));
      p->onPuzzleSolved.RemoveListener(engine::Delegate<void()>::Keyed(&puzzles_, [] {}));
    }
}

void Transcript::Note(long frame, const std::string& line) {
  if (!out_) return;
  std::fprintf(out_, "%ld %s\n", frame, line.c_str());
  // Flushed line by line, so lines already noted have left the program's buffer if it ends
  // abruptly.
  std::fflush(out_);
}

void Transcript::Observe(long frame) {
  if (!out_) return;
  frame_ = frame;
  // The ride goes first: its start line then precedes the first screen of that ride, and the
  // values it resets are fresh for the observers below.
  ObserveRide(frame);
  ObserveScreen(frame);
  ObserveSubtitle(frame);
  if (Roadmoor::VR::OXR::enabled) ObserveHeadsetSubtitle(frame);
  ObserveChoices(frame);
  ObserveHint(frame);
}

// The main menu's screen history, else the ride's menu stack; nothing on top is no screen.
void Transcript::ObserveScreen(long frame) {
  std::string top;
  if (Roadmoor::UIManager* ui = RideUI()) {
    if (Roadmoor::MenuOverlayBase* menu = ui->TopMenu()) top = menu->node().name();
  } else if (auto* menu = engine::SceneManager::FindObjectOfType<Roadmoor::MainMenuReferences>()) {
    if (Roadmoor::MainMenuScreen* screen = menu->MainMenuHistory.TopScreen()) top = screen->node().name();
  }
  if (top == screen_) return;
  // Remembered even when empty, so closing a menu and opening the same one again gives a second
  // line.
  screen_ = top;
  if (top.empty()) return;
  Note(frame, "screen: " + top);
  if (!Roadmoor::VR::OXR::enabled) return;
  if (top == "MainScreen") NoteCanvases(frame);
  if (top == "PauseMenu" && !pauseNoted_) {
    pauseNoted_ = true;
    Note(frame, "demo: the rear-view mirror reflected " + std::to_string(MirrorReflections()) + " times");
  }
}

void Transcript::NoteCanvases(long frame) {
  Note(frame, "demo: in VR, " + std::to_string(CanvasesFacingTheUICamera()) + " canvases face the UI camera");
  const Roadmoor::VR::OXRScreenFader* fader = Roadmoor::VR::OXRScreenFader::instance.Get();
  // Any alpha above zero counts as covered, a half-finished fade included; with no fader the view
  // is clear.
  const bool covered = fader && fader->currentAlpha() > 0.0f;
  Note(frame, "demo: in VR, recentred " + std::to_string(engine::xr::XRInputSubsystem::recenterRequests()) +
                  " times, the view is " + (covered ? "covered" : "clear"));
}

void Transcript::ObserveRide(long frame) {
  const bool inRide = Roadmoor::GameManager::IsInstantiated();
  PlayerService* players = Players();
  if (inRide != inRide_) {
    inRide_ = inRide;
    if (inRide) {
      // Kept in ride_ so that the end line names the same ride, whatever the player service holds
      // by then. It is 0 without the service.
      ride_ = players ? players->CurrentRide() : 0;
      Note(frame, "ride: start " + std::to_string(ride_));
      pauseNoted_ = false;
      if (Roadmoor::VR::OXR::enabled) NoteCanvases(frame);
      WatchPuzzles();
    } else {
      Note(frame, "ride: end " + std::to_string(ride_));
      // Forgotten so that the next ride is compared with a clean start: were 5 left here, a count
      // that stood at 5 when first seen in the next ride would pass unnoticed.
      subtitles_ = 0;
      headsetLine_.clear();
      choicesShown_ = false;
      hint_.clear();
    }
  }
  const auto* record = players ? players->CurrentPlayerData.get() : nullptr;
  const std::string checkpoint = record && record->checkpointName ? *record->checkpointName : std::string();
  if (checkpoint != checkpoint_) {
    checkpoint_ = checkpoint;
    if (!checkpoint.empty()) Note(frame, "checkpoint: " + checkpoint);
  }
}

void Transcript::ObserveSubtitle(long frame) {
  Roadmoor::UIManager* ui = RideUI();
  auto* subtitles = ui ? ui->screenTextController.Get() : nullptr;
  // The count is compared, not the text, so the same words spoken twice give two lines.
  if (!subtitles || subtitles->Count() == subtitles_) return;
  subtitles_ = subtitles->Count();
  Roadmoor::IScreenTextController* presenter = subtitles->GetControllerForCurrentPlatform();
  const std::string text = Shown(presenter ? presenter->textComponent() : nullptr);
  if (text.empty()) return;
  // A cutscene's subtitle comes from no spoken line, so it has no speaker.
  const auto* speech = Roadmoor::DriverSpeechNarrativeNode::LastEnteredNode;
  const std::string speaker = speech ? std::string(SpeakerName(speech->speechType())) + ": " : std::string();
  Note(frame, "line: " + speaker + text);
}

// The headset's own subtitle canvas, as the player sees it: only while it is shown.
void Transcript::ObserveHeadsetSubtitle(long frame) {
  const auto* game = Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance() : nullptr;
  const Roadmoor::OXRSubtitles* subtitles = game ? game->subtitlesVR.Get() : nullptr;
  const engine::Canvas* canvas = subtitles ? subtitles->subtitleCanvas.Get() : nullptr;
  const engine::CanvasGroup* group = subtitles ? subtitles->canvasGroup.Get() : nullptr;
  // A hidden canvas leaves headsetLine_ as it was, so a line that is hidden and shown again
  // unchanged is not noted twice.
  if (!canvas || !group || !canvas->node().activeInHierarchy() || group->alpha <= 0.0f) return;
  const std::string text = Shown(subtitles->text.Get());
  if (text.empty() || text == headsetLine_) return;
  headsetLine_ = text;
  Note(frame, "demo: in VR, the subtitles show '" + text + "'");
}

void Transcript::ObserveChoices(long frame) {
  Roadmoor::UIManager* ui = RideUI();
  auto* choices = ui ? ui->playerChoicesController.Get() : nullptr;
  const bool shown = choices && choices->IsPlayerChoiceVisible();
  // Acts only as the panel opens or closes: opening lists the options, closing reports the answer.
  if (shown == choicesShown_) return;
  choicesShown_ = shown;
  if (shown) {
    int n = 0;
    for (const auto& choice : choices->ShownChoices()) Note(frame, "option: " + std::to_string(++n) + ": " + choice.text);
    return;
  }
  // A negative index means there is no answer to report.
  if (!choices || choices->LastSelectedIndex() < 0) return;
  int n = 0;
  for (const auto& choice : choices->ShownChoices()) {
    ++n;
    // The index is matched with a choice's position, while the number noted is its place in the
    // list. With positions 0 and 2 shown and index 2 selected, n reaches 2 at the match and the
    // line is "select: 2", in step with "option: 2".
    if (choice.position == choices->LastSelectedIndex()) Note(frame, "select: " + std::to_string(n));
  }
}

void Transcript::ObserveHint(long frame) {
  Roadmoor::UIManager* ui = RideUI();
  auto* hints = ui ? ui->hintTextController.Get() : nullptr;
  // An inactive hint counts as empty, so the same hint is noted again when it comes back.
  const std::string hint =
      hints && hints->node().activeInHierarchy() ? Shown(hints->primaryHintText.Get()) : std::string();
  if (hint == hint_) return;
  hint_ = hint;
  if (!hint.empty()) Note(frame, "hint: " + hint);
}

void Transcript::NoteSaved(const std::filesystem::path& written) {
  if (!out_) return;
  PlayerService* players = Players();
  const auto* persister = players ? players->stdPersister.Get() : nullptr;
  if (!persister) return;
  const std::filesystem::path folder = std::filesystem::path(persister->BasePath()) / persister->relativePath;
  const std::filesystem::path relative = written.lexically_relative(folder);
  // The comparison is on path text alone, without touching the disk. With the folder /data/saves,
  // /data/saves/a.json becomes a.json and is noted as "save: saves/a.json" if relativePath is
  // saves; /data/b.json becomes ../b.json and is dropped. An empty result means the two paths
  // cannot be related.
  if (relative.empty() || *relative.begin() == "..") return;
  Note(frame_, "save: " + (std::filesystem::path(persister->relativePath) / relative).generic_string());
}

// Runs once as each ride starts and adds to puzzles_, which the destructor walks. The keys are two
// addresses belonging to this transcript, one for each event, so its listeners can be told from
// those of others.
void Transcript::WatchPuzzles() {
  for (auto* puzzle : engine::SceneManager::FindObjectsOfType<Roadmoor::RegisteredPuzzleSystem>(true)) {
    puzzles_.emplace_back(puzzle);
    puzzle->onPuzzleStarted.AddListener(
        engine::Delegate<void()>::Keyed(this, [this, puzzle] { OnPuzzle(puzzle, "start"); }));
    puzzle->onPuzzleSolved.AddListener(
        engine::Delegate<void()>::Keyed(&puzzles_, [this, puzzle] { OnPuzzle(puzzle, "solved"); }));
  }
}

void Transcript::OnPuzzle(Roadmoor::RegisteredPuzzleSystem* puzzle, const char* what) {
  Note(frame_, std::string("puzzle: ") + what + " " + puzzle->node().name());
}

}  // namespace roadmoor::app
