// Plays a puzzle's ride as the player would, through the scripted device only, and checks
// what the puzzle leaves at the ride's checkpoint; with --resume it starts the game anew on
// the same data folder, enters the ride again and checks what came back from the checkpoint.
//   puzzles_play <puzzle> <data folder> [--resume]
// The puzzle's script (scripts/<puzzle>.json) names the camera the pieces are seen through,
// the narrative events the ride must tell in order, the graph variables it must leave, and
// the steps: {"click": node, "times": n} moves the mouse onto the node and clicks it n times,
// {"press": node} moves the mouse onto an interface button and clicks it, {"use": node} waits
// until the node's interactable may be used, turns the player's look with the mouse until the
// node is in the middle of the view and presses the interaction key, {"answer": "right" or
// "wrong"} uses the shell game's coaster under the right bottle or one beside it,
// {"material": node, "is": asset} checks what the node's renderer draws with, {"text": node,
// "is": text} what its label reads, {"playing": node, "state": name} that the node's animator
// is in that state, {"reached": node, "z": z} that the node has come at least as far as z,
// {"waitFor": event, "times": n} steps until the event has been told n times (once unless
// given), {"frames": n} steps n frames, {"interact": n} presses the interaction key n times
// wherever the player looks, {"sign": "right" or "wrong"} uses the street sign of the
// crossroads reached last that shows an Asper anagram, or one that does not, {"steer": node,
// "with": glider} waits for the node to show up, then moves the mouse each frame towards it
// as seen from the glider until the glider has taken it (it hangs elsewhere). "sounds"
// counts, per emitter of the audio service, how often each event started on it; "poses" where
// nodes stand and "interactables" whether each named interactable may be used ("interactable")
// and which of its interactions are on ("enabled": {name: bool}), both once played and once
// resumed; "activateables" whether each named on/off object is on and "interactionsEnabled"
// whether no interaction mute is left, both once played and once resumed; "solved" whether
// the last puzzle started was solved, once played; "never" the events the ride must not tell;
// "expectedErrors" the beginnings of the error lines the game writes on its way (they are
// shown as "[expected error]", so they fail nothing). A variable given as a whole number is
// read as an integer, as a list of them it must hold one of them, else it is read as a flag.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "input/InputTypes.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/video/VideoService.h"
#include "puzzles/PuzzleSystemController.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/shellgame/MustardMontePuzzle.h"
#include "puzzles/streetsigns/FindAsperStreetPuzzleController.h"
#include "tests/flow/savegame/GameProcess.h"

namespace Roadmoor::testing {
namespace {

constexpr int CLICK_FRAMES = 20;       // a drum's turn and the bar's reaction fit in these
constexpr int WAIT_FRAMES = 72 * 60;   // a minute of play at most for one awaited event
constexpr int LOOK_FRAMES = 30;        // the smoothed look settles within these
constexpr float AIM_DEGREES = 1.0f;    // off the middle of the view by at most this
constexpr float PROBE_PIXELS = 2.0f;   // the first motion, that tells how far a pixel turns
constexpr float STEER_PIXELS = 4.0f;   // the mouse's motion per frame while steering
constexpr const char* BEGIN = "PuzzleRide.Begin";
constexpr const char* LOADED = "PuzzleRide.Loaded";

// The log on stderr as usual, but the error lines the script expects are marked as such.
class PlayLogSink final : public engine::LogSink {
 public:
  explicit PlayLogSink(std::vector<std::string> expected) : expected_(std::move(expected)) {
    engine::Log::SetStderrEnabled(false);
    engine::Log::AddSink(this);
  }
  ~PlayLogSink() override {
    engine::Log::RemoveSink(this);
    engine::Log::SetStderrEnabled(true);
  }
  PlayLogSink(const PlayLogSink&) = delete;
  PlayLogSink& operator=(const PlayLogSink&) = delete;

  void Write(const engine::LogEntry& entry) override {
    const bool expected = entry.level == engine::LogLevel::Error &&
                          std::any_of(expected_.begin(), expected_.end(),
                                      [&](const std::string& e) { return entry.message.starts_with(e); });
    if (!expected) return stderr_.Write(entry);
    std::cerr << "[expected error] " << engine::StripRichText(entry.message) << "\n";
  }

 private:
  std::vector<std::string> expected_;
  engine::StderrSink stderr_;
};

class Play {
 public:
  Play(std::string puzzle, std::string dataDir, bool resume)
      : puzzle_(std::move(puzzle)), dataDir_(std::move(dataDir)), resume_(resume) {}

  bool Run() {
    if (!ReadScript()) return false;
    logSink_ = std::make_unique<PlayLogSink>(script_.value("expectedErrors", std::vector<std::string>{}));
    if (!resume_) {
      std::error_code ignored;
      std::filesystem::remove_all(dataDir_, ignored);
    }
    std::filesystem::create_directories(dataDir_);
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    RegisterInputTypes();
    GameProcess::Options options;
    options.contentDir = ROADMOOR_CONTENT_DIR;
    options.dataDir = dataDir_;
    options.gameConfig = "Config/PuzzleRides.json";
    options.inputMiddlewareTemplate = "Resources/Input/InputMiddleware_Devices.json";
    options.playerActionsTemplate = "Resources/Input/RoadmoorPlayerActions_Devices.json";
    game_ = std::make_unique<GameProcess>(options);
    if (!game_->configured || !game_->gameConfig) return Fail("the game does not start");
    if (!StartSound()) return Fail("the audio service does not start");
    StartVideo();
    const int ride = RideNumber();
    if (ride < 1) return Fail("no ride for the puzzle '" + puzzle_ + "' in Config/PuzzleRides.json");
    game_->service->PlayRide(ride);
    if (!game_->StepUntilLoaded()) return Fail("the ride never loads");
    Listen();
    return resume_ ? Resume() : PlayToCheckpoint();
  }

 private:
  bool PlayToCheckpoint() {
    for (const auto& step : script_["steps"])
      if (!RunStep(step)) return false;
    const std::string record = dataDir_ + "/SaveGames/playerStats_" + puzzle_ + ".xml";
    if (!StepUntil([&] { return Saved(record); })) return Fail("no checkpoint saved in " + record);
    if (!Heard(BEGIN)) return Fail("the ride never began");
    std::vector<std::string> told;
    for (const std::string& e : heard_)
      if (Expected(e)) told.push_back(e);
    if (told != script_["events"].get<std::vector<std::string>>())
      return Fail("the ride told " + nlohmann::json(told).dump() + ", not " + script_["events"].dump());
    for (const auto& never : script_.value("never", nlohmann::json::array()))
      if (Heard(never)) return Fail("the ride told " + never.dump());
    for (const auto& [emitter, events] : soundsWatched_.items()) {
      for (const auto& [event, times] : events.items()) {
        const int started = sounds_[emitter].contains(event) ? sounds_[emitter].at(event) : 0;
        if (started != times.get<int>())
          return Fail("the sound \"" + event + "\" started " + std::to_string(started) + " times on " + emitter +
                      ", not " + times.dump() + " (started: " + nlohmann::json(sounds_[emitter]).dump() + ")");
      }
    }
    if (script_.contains("solved")) {
      const PuzzleSystemController* controller =
          PuzzleSystemController::IsInstantiated() ? PuzzleSystemController::Instance() : nullptr;
      const RegisteredPuzzleSystem* puzzle = controller ? controller->CurrentPuzzle() : nullptr;
      if (!puzzle || puzzle->IsPuzzleSolved() != script_["solved"].get<bool>())
        return Fail(std::string("the puzzle is ") + (puzzle && puzzle->IsPuzzleSolved() ? "" : "not ") + "solved");
    }
    return CheckVariables() && CheckPoses() && CheckInteractables() && CheckActivateables() && CheckInteractionsEnabled();
  }

  bool Resume() {
    game_->w.Step(30);
    if (!Heard(LOADED)) return Fail("the checkpoint was not loaded");
    if (Heard(BEGIN)) return Fail("the ride began again");
    const PuzzleSystemController* controller =
        PuzzleSystemController::IsInstantiated() ? PuzzleSystemController::Instance() : nullptr;
    if (!controller) return Fail("the ride has no puzzle controller");
    if (controller->CurrentPuzzle()) return Fail("the puzzle was started again");
    return CheckVariables() && CheckPoses() && CheckInteractables() && CheckActivateables() && CheckInteractionsEnabled();
  }

  bool RunStep(const nlohmann::json& step) {
    if (step.contains("frames")) {
      Frames(step["frames"].get<int>());
      return true;
    }
    if (step.contains("press")) return Press(step["press"]);
    if (step.contains("interact")) {
      for (int i = 0; i < step["interact"].get<int>(); ++i) {
        engine::InputScript::Press(engine::KeyCode::Return);
        Frames(CLICK_FRAMES);
      }
      return true;
    }
    if (step.contains("use")) return Use(step["use"].get<std::string>());
    if (step.contains("steer")) return Steer(step["steer"].get<std::string>(), step.value("with", ""));
    if (step.contains("answer")) return Answer(step["answer"] == "right");
    if (step.contains("material")) {
      const std::string name = step["material"];
      const engine::Node* node = engine::SceneManager::Find(name);
      const engine::Renderer* renderer = node ? node->GetComponent<engine::Renderer>() : nullptr;
      const engine::Material* drawn = renderer ? renderer->drawnMaterial(0) : nullptr;
      const std::string is = step.value("is", "");
      if (!drawn || drawn->path() != is)
        return Fail("'" + name + "' draws with " + (drawn ? "'" + drawn->path() + "'" : "nothing") + ", not '" + is + "'");
      return true;
    }
    if (step.contains("text")) {
      const std::string name = step["text"], is = step.value("is", "");
      const engine::Node* node = engine::SceneManager::Find(name);
      const auto* label = node ? node->GetComponent<engine::text::TextMesh>() : nullptr;
      if (!label) return Fail("no text '" + name + "'");
      return label->text() == is || Fail("'" + name + "' reads \"" + label->text() + "\", not \"" + is + "\"");
    }
    if (step.contains("reached")) {
      const std::string name = step["reached"];
      const engine::Node* node = engine::SceneManager::Find(name);
      if (!node) return Fail("no node '" + name + "'");
      const float z = step.value("z", 0.0f);
      return node->position().z >= z || Fail("'" + name + "' stands at z " + std::to_string(node->position().z) +
                                              ", short of " + std::to_string(z));
    }
    if (step.contains("waitFor")) {
      const std::string name = step["waitFor"];
      const auto times = static_cast<std::ptrdiff_t>(step.value("times", 1));
      return StepUntil([&] { return std::count(heard_.begin(), heard_.end(), name) >= times; }) ||
             Fail("never told \"" + name + "\" " + std::to_string(times) + " times");
    }
    if (step.contains("sign")) return Sign(step["sign"] == "right");
    if (step.contains("playing")) {
      const std::string name = step["playing"], state = step.value("state", "");
      const engine::Node* node = engine::SceneManager::Find(name);
      const engine::Animator* animator = node ? node->GetComponent<engine::Animator>() : nullptr;
      if (!animator) return Fail("no animator on '" + name + "'");
      return animator->GetCurrentAnimatorStateInfo(0).IsName(state) || Fail("'" + name + "' is not in " + state);
    }
    if (step.contains("click")) {
      const std::string name = step["click"];
      const engine::Node* target = engine::SceneManager::Find(name);
      if (!target) return Fail("no node '" + name + "' to click");
      if (!camera_) return Fail("no camera '" + script_.value("camera", "") + "' to point through");
      const int times = step.value("times", 1);
      for (int i = 0; i < times; ++i) {
        const engine::Vector3 at = camera_->WorldToScreenPoint(target->position());
        // Moved there, as a hand moves it: the motion also makes the mouse the device in use.
        const engine::Vector3 from = engine::Input::mousePosition();
        engine::InputScript::MoveMouse({at.x - from.x, at.y - from.y});
        Frames(3);  // the pointer hovers the piece first
        engine::InputScript::Press(engine::KeyCode::Mouse0);
        Frames(CLICK_FRAMES);
      }
      return true;
    }
    return Fail("a step of an unknown kind: " + step.dump());
  }

  // The interface stand-in finds no node under a pointer, so the click reaches the button
  // under it here, as the input module hands it on: pointer down and up, then the click of
  // an active, interactable button.
  bool Press(const std::string& name) {
    engine::Node* node = engine::SceneManager::Find(name);
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) return Fail("no button '" + name + "' to press");
    engine::Vector2 at(node->position());
    if (const auto* rect = node->GetComponent<engine::RectTransform>()) {
      std::array<engine::Vector3, 4> corners;
      rect->GetWorldCorners(corners);
      at = engine::Vector2((corners[0] + corners[2]) * 0.5f);
    }
    const engine::Vector3 from = engine::Input::mousePosition();
    engine::InputScript::MoveMouse({at.x - from.x, at.y - from.y});
    Frames(3);
    engine::InputScript::Press(engine::KeyCode::Mouse0);
    engine::ExecutePointerEvent(*node, engine::PointerEvent::Down);
    engine::ExecutePointerEvent(*node, engine::PointerEvent::Up);
    if (!node->activeInHierarchy() || !button->isActiveAndEnabled() || !button->IsInteractable())
      return Fail("the button '" + name + "' cannot be pressed");
    button->Click();
    Frames(CLICK_FRAMES);
    return true;
  }

  // Waits until the interactable may be used, aims at it and presses the interaction key: the
  // interactable markers click the object closest to the middle of the view on its release.
  bool Use(const std::string& name) {
    engine::Ref<RegisteredInteractable> object;
    const auto usable = [&] {
      // A target may register only once it shows up.
      return (object || GameManager::TryGetAsset<RegisteredInteractable>(name, object)) && object->IsInteractable();
    };
    if (!StepUntil(usable)) return Fail("'" + name + "' never becomes usable");
    return Use(*object);
  }
  bool Use(const RegisteredInteractable& object) {
    if (!Aim(object.node())) return false;
    engine::InputScript::Press(engine::KeyCode::Return);
    Frames(CLICK_FRAMES);
    return true;
  }

  // Steers the glider into the node with the mouse, as the player would, until it is taken.
  bool Steer(const std::string& name, const std::string& with) {
    const engine::Node* glider = engine::SceneManager::Find(with);
    if (!glider) return Fail("no glider '" + with + "' to steer");
    engine::Node* target = nullptr;
    if (!StepUntil([&] { return (target = engine::SceneManager::Find(name)) != nullptr; }))
      return Fail("'" + name + "' never shows up");
    const engine::Node* hangsFrom = target->parent();
    const auto taken = [&] {
      const engine::Vector3 off = target->position() - glider->position();
      const engine::Vector2 across(off.x, off.y);
      if (glm::length(across) > 0.05f) engine::InputScript::MoveMouse(glm::normalize(across) * STEER_PIXELS);
      return target->parent() != hangsFrom;
    };
    return StepUntil(taken) || Fail("the glider never takes '" + name + "'");
  }

  // The coaster under the right bottle once the shuffle is over, or the first one beside it.
  bool Answer(bool right) {
    const auto* game = engine::SceneManager::FindObjectOfType<MustardMontePuzzle>();
    if (!game) return Fail("no shell game");
    if (!StepUntil([&] { return game->LeftCoaster && game->LeftCoaster->IsInteractable(); }))
      return Fail("the shell game's coasters are never armed");
    const MustardBottle* rightBottle = nullptr;
    for (const auto& bottle : game->bottles)
      if (bottle && bottle->RightBottle) rightBottle = bottle.Get();
    if (!rightBottle) return Fail("the shell game has no right bottle");
    const std::array<const RegisteredInteractable*, 3> coasters = {game->LeftCoaster.Get(), game->MiddleCoaster.Get(),
                                                                   game->RightCoaster.Get()};
    const auto under = static_cast<std::size_t>(rightBottle->currentPlace);
    for (std::size_t i = 0; i < coasters.size(); ++i)
      if ((i == under) == right && coasters[i]) return Use(coasters[i]->node().name());
    return Fail("no coaster to answer with");
  }

  // The sign of the crossroads reached last that shows an anagram, or the first that does not.
  bool Sign(bool right) {
    const auto* puzzle = engine::SceneManager::FindObjectOfType<FindAsperStreetPuzzleController>();
    if (!puzzle) return Fail("no street signs");
    const auto crossroads = static_cast<std::size_t>(puzzle->phase - 1);
    if (puzzle->phase < 1 || crossroads >= puzzle->streetSignSets.size()) return Fail("no crossroads reached");
    for (const auto& sign : puzzle->streetSignSets[crossroads]) {
      const auto& names = puzzle->asperAnagrams;
      const bool anagram = sign && std::find(names.begin(), names.end(), sign->overrideDisplayName) != names.end();
      if (sign && anagram == right) return Use(*sign);
    }
    return Fail(std::string("no ") + (right ? "right" : "wrong") + " sign at the crossroads");
  }

  // Turns the player's look with the mouse until the node is within AIM_DEGREES of the middle
  // of the main camera's view. The first motion measures how far a pixel turns the look.
  bool Aim(const engine::Node& target) {
    const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
    const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return Fail("no main camera to aim with");
    const engine::Vector2 first = AimError(*camera, target);
    if (std::abs(first.x) <= AIM_DEGREES && std::abs(first.y) <= AIM_DEGREES) return true;
    if (lookPerPixel_.x == 0.0f || lookPerPixel_.y == 0.0f) {
      const engine::Vector2 before = AimError(*camera, target);
      engine::InputScript::MoveMouse({PROBE_PIXELS, PROBE_PIXELS});
      Frames(LOOK_FRAMES);
      lookPerPixel_ = (before - AimError(*camera, target)) / PROBE_PIXELS;
      if (std::abs(lookPerPixel_.x) < 1e-4f || std::abs(lookPerPixel_.y) < 1e-4f)
        return Fail("the mouse does not turn the player's look");
    }
    for (int round = 0; round < 12; ++round) {
      const engine::Vector2 off = AimError(*camera, target);
      if (std::abs(off.x) <= AIM_DEGREES && std::abs(off.y) <= AIM_DEGREES) return true;
      engine::InputScript::MoveMouse(off / lookPerPixel_);
      Frames(LOOK_FRAMES);
    }
    return Fail("the look never comes to rest on '" + target.name() + "'");
  }
  // How far the node is from the middle of the view, in degrees to the right and up.
  static engine::Vector2 AimError(const engine::Camera& camera, const engine::Node& target) {
    const engine::Node& eye = camera.node();
    const engine::Vector3 local = glm::inverse(eye.rotation()) * (target.position() - eye.position());
    return {glm::degrees(std::atan2(local.x, local.z)), glm::degrees(std::atan2(local.y, std::hypot(local.x, local.z)))};
  }

  // The audio service as the boot scene makes it: its interface emitter and the master bank.
  bool StartSound() {
    SoundService& sound = game_->sound;
    game_->w.CreateNode("UI", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    if (!sound._emitterConfig) sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    if (!sound._eventConfig) sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound._preloadedBanks = {"Master"};
    sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener([this](auto*, bool) { soundStarted_ = true; });
    sound.InitService();
    for (int i = 0; i < 20 && !soundStarted_; ++i) game_->w.Step();
    return soundStarted_ && sound.UI();
  }

  // The video service as the boot scene makes it, with its full-screen controller.
  void StartVideo() {
    engine::Node& node = game_->w.CreateNode("VideoService");
    engine::World::Current().KeepAcrossLoads(node);
    node.SetActive(false);
    node.AddComponent<engine::VideoPlayer>().playOnAwake = false;
    node.AddComponent<VideoPlayerSettings>();
    auto& video = node.AddComponent<VideoService>();
    video.fullscreenVideoController = &node.AddComponent<VideoController>();
    node.SetActive(true);
    game_->locator.Register(video);
    video.InitService();
  }

  // Steps frame by frame, noting each sound the interface emitter starts.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->w.Step();
      NoteSound();
    }
  }
  void NoteSound() {
    for (const auto& [name, events] : soundsWatched_.items()) {
      const engine::audio::SoundEventEmitter* emitter = game_->sound.Emitters().GetEmitter(name, true);
      const std::string path = emitter ? emitter->eventPath : std::string();
      if (path != lastSound_[name] && !path.empty()) ++sounds_[name][path];
      lastSound_[name] = path;
    }
  }

  bool CheckPoses() {
    const nlohmann::json poses = script_.value("poses", nlohmann::json::object());
    for (const auto& [name, position] : poses.items()) {
      const engine::Node* node = engine::SceneManager::Find(name);
      const auto want = position.get<std::array<float, 3>>();
      if (!node) return Fail("no node '" + name + "'");
      const engine::Vector3 at = node->position();
      if (glm::distance(at, engine::Vector3(want[0], want[1], want[2])) > 1e-4f)
        return Fail("'" + name + "' stands at " + nlohmann::json({at.x, at.y, at.z}).dump() + ", not " + position.dump());
    }
    return true;
  }

  bool CheckInteractables() {
    const nlohmann::json kept = script_.value("interactables", nlohmann::json::object());
    for (const auto& [name, want] : kept.items()) {
      const engine::Ref<RegisteredInteractable> object = GameManager::FindInteractable(name);
      if (!object) return Fail("no interactable '" + name + "'");
      if (want.contains("interactable") && object->IsInteractable() != want["interactable"].get<bool>())
        return Fail("'" + name + "' may " + (object->IsInteractable() ? "" : "not ") + "be used");
      const nlohmann::json interactions = want.value("enabled", nlohmann::json::object());
      for (const auto& [interaction, enabled] : interactions.items()) {
        Interaction* found = nullptr;
        if (!object->TryGetInteraction(interaction, found)) return Fail("'" + name + "' has no interaction " + interaction);
        if (found->Enabled != enabled.get<bool>())
          return Fail("the interaction " + name + "." + interaction + " is not " + (enabled.get<bool>() ? "on" : "off"));
      }
    }
    return true;
  }

  bool CheckActivateables() {
    const nlohmann::json switches = script_.value("activateables", nlohmann::json::object());
    for (const auto& [name, on] : switches.items()) {
      engine::Ref<RegisteredActivateable> object;
      if (!GameManager::TryGetAsset<RegisteredActivateable>(name, object)) return Fail("no on/off object '" + name + "'");
      if (object->target().activeSelf() != on.get<bool>())
        return Fail("'" + name + "' is " + (object->target().activeSelf() ? "on" : "off"));
    }
    return true;
  }

  bool CheckInteractionsEnabled() {
    if (!script_.contains("interactionsEnabled")) return true;
    const bool enabled = GameManager::IsInstantiated() && GameManager::Instance()->globalIsInteractablesEnabled();
    return enabled == script_["interactionsEnabled"].get<bool>() ||
           Fail(std::string("interactions are ") + (enabled ? "enabled" : "muted"));
  }

  bool ReadScript() {
    const std::string path = std::string(ROADMOOR_PLAY_SCRIPTS_DIR) + "/" + puzzle_ + ".json";
    std::ifstream file(path);
    if (!file) return Fail("no script " + path);
    script_ = nlohmann::json::parse(file, nullptr, false);
    if (script_.is_discarded() || !script_.contains("steps") || !script_.contains("events"))
      return Fail("the script " + path + " is not a puzzle script");
    soundsWatched_ = script_.value("sounds", nlohmann::json::object());
    return true;
  }

  int RideNumber() const {
    const auto& rides = game_->gameConfig->rides;
    for (std::size_t i = 0; i < rides.size(); ++i)
      if (rides[i] && rides[i]->serializationName == puzzle_) return static_cast<int>(i) + 1;
    return 0;
  }

  void Listen() {
    std::vector<std::string> names = {BEGIN, LOADED};
    for (const auto& e : script_["events"]) names.push_back(e);
    for (const auto& e : script_.value("never", nlohmann::json::array())) names.push_back(e);
    for (const auto& step : script_["steps"])
      if (step.contains("waitFor")) names.push_back(step["waitFor"]);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names)
      game_->hub().eventSystem.RegisterAction(name, EventCallback([this](const std::string& e) { heard_.push_back(e); }));
    if (const engine::Node* node = engine::SceneManager::Find(script_.value("camera", "")))
      camera_ = node->GetComponent<engine::Camera>();
  }

  bool CheckVariables() {
    engine::graph::GraphBlackboard* store = game_->graph().Blackboard();
    if (!store) return Fail("the ride's graph has no store");
    const nlohmann::json variables = script_.value("variables", nlohmann::json::object());
    for (const auto& [name, value] : variables.items()) {
      bool same = false;
      if (value.is_array()) {
        const int held = store->GetValue<int>(name);
        same = std::any_of(value.begin(), value.end(), [&](const nlohmann::json& v) { return v.get<int>() == held; });
      } else {
        same = value.is_number_integer() ? store->GetValue<int>(name) == value.get<int>()
                                         : store->GetValue<bool>(name) == value.get<bool>();
      }
      if (!same) return Fail("the variable \"" + name + "\" is not " + value.dump() + " (it holds " +
                             std::to_string(store->GetValue<int>(name)) + ")");
    }
    return true;
  }

  template <class Done>
  bool StepUntil(Done done) {
    for (int i = 0; i < WAIT_FRAMES && !done(); ++i) Frames(1);
    return done();
  }
  bool Heard(const std::string& name) const { return std::find(heard_.begin(), heard_.end(), name) != heard_.end(); }
  bool Expected(const std::string& name) const {
    for (const auto& e : script_["events"])
      if (e == name) return true;
    return false;
  }
  bool Saved(const std::string& record) const {
    std::ifstream file(record);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find(puzzle_ + ".Done") != std::string::npos;
  }
  bool Fail(const std::string& why) const {
    std::cerr << "[puzzles_play] " << puzzle_ << (resume_ ? " (resume)" : "") << ": " << why << "\n";
    return false;
  }

  std::string puzzle_, dataDir_;
  bool resume_;
  nlohmann::json script_;
  std::unique_ptr<PlayLogSink> logSink_;
  std::unique_ptr<GameProcess> game_;
  engine::Camera* camera_ = nullptr;
  engine::Vector2 lookPerPixel_{0.0f};  // degrees the look turns per pixel of mouse motion
  std::vector<std::string> heard_;
  bool soundStarted_ = false;
  nlohmann::json soundsWatched_;
  std::map<std::string, std::string> lastSound_;
  std::map<std::string, std::map<std::string, int>> sounds_;
};

}  // namespace
}  // namespace Roadmoor::testing

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--resume")) {
    std::cerr << "usage: puzzles_play <puzzle> <data folder> [--resume]\n";
    return 2;
  }
  Roadmoor::testing::Play play(args[0], args[1], args.size() == 3);
  return play.Run() ? 0 : 1;
}
