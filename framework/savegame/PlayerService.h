#pragma once
// PlayerService: the save-game service ("PlayerService"). It knows the rides in order (one
// scene set per ride, ride number n is entry n - 1), keeps the save game in memory with a
// working copy of the progress record of the ride being played, reads the save game at
// start-up (ReadSaveGame), writes it whole at every checkpoint and at the end of a ride,
// starts rides (new game, continue, replay) and unlocks the next ride when one is finished.
//
// Ride state: CurrentRide is -1 before the first read, then numRidesUnlocked, the ride being
// played while one is, and 0 after a new game or the last ride. ContinueRide is the ride
// "continue" plays (0 after the last ride).
//
// The scene sets, their loading, the game configuration's current ride, the headset's fade
// and the saving icon belong to the folders above the framework: they are reached through
// Lookups, which the game flow installs at start-up. Without them no ride loads, the ride
// names are empty and the other steps are skipped.
//
// In this build there is no cloud store: the cloud persister sits on the null file system,
// nothing is compared and the service never waits for the player. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/savegame/SaveGameData.h"
#include "framework/savegame/SaveGamePersistenceKeys.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/utility/TryOp.h"

namespace Tarnwick::Services {
class SceneSet;
}

namespace Tarnwick::Persistence {

class SettingsService;

class PlayerService : public ServiceLoader::AbstractNeedInitService {
 public:
  using SceneSetRef = std::shared_ptr<Services::SceneSet>;

  // What the service reaches above the framework.
  struct Lookups {
    // A scene set's serializationName.
    std::function<std::string(const Services::SceneSet&)> sceneSetSerializationName;
    // Loads the set with held activation behind its loading screen.
    std::function<void(SceneSetRef)> loadSceneSet;
    // The game configuration's currentRideIndex.
    std::function<void(int)> setCurrentRideIndex;
    // Fades the headset's view to black over that many seconds.
    std::function<void(float)> fadeToBlack;
    // Shows the head-up display's saving icon (the component is the saveIndicator).
    std::function<void(engine::Component&)> triggerSaveIndicator;
  };
  static void InstallLookups(Lookups lookups) { lookups_ = std::move(lookups); }

  [[nodiscard]] std::string Name() const override { return "PlayerService"; }
  // The identifier, fresh records for every ride; no file is read here.
  void InitService() override;
  void AfterAllInitialized() override;
  void Close() override {}
  void OnAuthenticationFinished(bool /*success*/) {}

  // The installation's identifier from the preference key "UUID", made and stored once.
  static void GetUUID();

  // Rides and keys.
  [[nodiscard]] int GetNumRides() const { return static_cast<int>(_rides.size()); }
  [[nodiscard]] SceneSetRef GetRideSceneSet(int rideIndex) const;
  [[nodiscard]] SceneSetRef GetCurrentRideSceneSet() const { return GetRideSceneSet(CurrentRideIndex()); }
  // "NORIDE" for 0; the ride's scene set's serializationName; empty outside the rides.
  [[nodiscard]] std::string GetRideName(int rideNum) const;
  [[nodiscard]] std::string GetRideKey(int rideNum);
  [[nodiscard]] int CurrentRide() const { return _currentRide; }
  [[nodiscard]] int CurrentRideIndex() const { return std::max(0, _currentRide - 1); }
  [[nodiscard]] int ContinueRideIndex() const { return std::max(0, ContinueRide - 1); }
  void SetCurrentRide(int rideNum);
  [[nodiscard]] int UnlockedRides() const;
  void SetUnlockedRides(int rides);
  [[nodiscard]] bool CanContinue() const;
  [[nodiscard]] SaveGameData& RunTimeSaveGameData() { return runtimeSaveGameData; }
  void SetGlobalChoice(const std::string& key, int value);
  [[nodiscard]] int GetGlobalChoice(const std::string& key) const;

  // Playing rides.
  void OnNewGame();
  void OnContinue();
  void OnReplayRide(int rideNum);
  // In VR after a 0.2 s fade to black and 0.2 s of real time; a request while one waits is
  // refused with a warning.
  void PlayRide(int rideNum);
  void ResetRide(int rideNum);
  void ResetCurrentRideFromPauseMenu() { ResetRide(CurrentRide()); }
  Utility::TryOp TryRestoreSave();
  void FinishRide(int rideFinished);
  void FinishGame();

  // Reading and writing.
  void ReadSaveGame() { ReadOrWriteSaveGame(false, nullptr); }
  void ReadOrWriteSaveGame(bool isSaving, const std::function<void()>& onFinishedCallback);
  // Captures the ride at the checkpoint into the working record, copies it into the save
  // game, marks the game started, writes everything, then calls back.
  void WriteSaveGameAtCheckpoint(const std::optional<std::string>& checkpointName,
                                 const std::function<void()>& onFinishedCallback, bool whiteFade);
  // Each record falls back to a fresh one on its own.
  [[nodiscard]] SaveGameData Read(IPersister& persister);
  // The saving icon first; every record whole.
  void Write(SaveGameData& data, IPersister& persister, bool updateData);
  void WriteToDeviceAndCloud(SaveGameData& data, bool updateData);
  [[nodiscard]] SaveGameData ReadFromDevice();
  [[nodiscard]] SaveGameData ReadFromCloud();
  void WriteToDevice(SaveGameData& data, bool updateData);
  void WriteToCloud(SaveGameData& data, bool updateData);
  void Write();
  void SetCurrentSaveGame(SaveGameData saveGame);
  void Reset(bool writeToDeviceAndCloud);
  void InitialLoadingFinished() { isInitialLoading = false; }
  void GotoMainMenuAfterKeepingCloudSave();

  // The answer to a save conflict, from the cloud-save service (never asked in this build).
  enum class CloudSaveCheckDiffAnswer { NO_ANSWER = 0, KEEP_LOCAL = 1, KEEP_CLOUD = 2 };
  void OnCloudSaveCheckDiffAnswer(CloudSaveCheckDiffAnswer answer, SaveGameData local, SaveGameData cloud,
                                  bool isSaving, const std::function<void()>& onFinishedCallback);

  // Set in the editor.
  engine::Ref<EachKeyOneFilePersister> stdPersister;
  engine::Ref<EachKeyOneFilePersister> cloudPersister;
  std::vector<SceneSetRef> _rides;
  engine::Ref<engine::Component> saveIndicator;
  SaveGamePersistenceKeys _persistenceKeys;
  SceneSetRef _sceneSetToLoadWhenSaveMismatches;

  engine::Ref<SettingsService> _settingsService;
  // The sign-in service, when the platform has one.
  engine::Ref<engine::Component> _authenticationService;

  SaveGameData runtimeSaveGameData;
  // The working record of the ride being played.
  std::shared_ptr<PlayerData> CurrentPlayerData;
  int ContinueRide = 0;
  bool isReplay = false;
  bool hasJustFinishedRide = false;
  bool showCredits = false;
  bool IsCheatCodeEnabled = false;
  bool isInitialLoading = true;
  engine::Event<> onSaveStateChanged{"PlayerService.onSaveStateChanged"};
  std::string endOfGameString = "Finale";

  static inline std::string uuid;

 private:
  void PlayRide_Internal(int rideNum);
  engine::Routine PlayRide_Routine(int rideNum);
  SaveGamePersistenceKeys& PersistenceKeys();
  // The saved record of a ride number, or null (with one error) outside the records.
  std::shared_ptr<PlayerData>* SavedRecord(int rideNum, const char* operation);

  int _currentRide = -1;
  engine::RoutineHandle playRideRoutine_;
  int pendingRide_ = 0;

  static inline Lookups lookups_;
};

}  // namespace Tarnwick::Persistence
