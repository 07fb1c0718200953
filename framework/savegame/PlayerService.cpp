/*
 * Moves a save game between storage, memory and the ride being played. Storage is read into
 * runtimeSaveGameData; PlayRide clones one ride's record into CurrentPlayerData; a checkpoint
 * refreshes that working copy, clones it back and writes the whole save game. _currentRide selects
 * the record a checkpoint replaces, so it has to stay on the ride until its last write is done.
 * Ride numbers start at 1, while scene sets, records and the configuration's ride index start at
 * 0.
 */
#include "framework/savegame/PlayerService.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "framework/logging/Dbg.h"
#include "framework/savegame/SaveGameScene.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "vr/OXR.h"

namespace Tarnwick::Persistence {

namespace {

constexpr float VR_FADE_SECONDS = 0.2f;

// Null when nothing readable is stored (the serializer has logged a damaged record).
template <class R>
std::shared_ptr<R> ReadRecord(IPersister& persister, const std::string& key) {
  return std::shared_ptr<R>(R::Read(persister, key));
}

}  // namespace

// GetUUID comes before UpdateData, which copies the static uuid into the meta record. Listeners
// are told last, when there is a fresh record for each ride.
void PlayerService::InitService() {
  GetUUID();
  runtimeSaveGameData = SaveGameData(GetNumRides());
  runtimeSaveGameData.saveMetaData->UpdateData();
  initFinished.Invoke(this, true);
}

void PlayerService::AfterAllInitialized() {
  // The cloud-save and sign-in services are not part of this build.
  if (Services::ServiceLocator::IsInstantiated())
    _settingsService = Services::ServiceLocator::Instance()->GetService<SettingsService>();
}

void PlayerService::GetUUID() {
  if (engine::PlayerPrefs::HasKey("UUID")) {
    uuid = engine::PlayerPrefs::GetString("UUID");
    return;
  }
  uuid = engine::NewUuid();
  engine::PlayerPrefs::SetString("UUID", uuid);
  engine::PlayerPrefs::Save();
}

// --- rides and keys ---

PlayerService::SceneSetRef PlayerService::GetRideSceneSet(int rideIndex) const {
  // The upper bound is checked before the cast: ride number 0 arrives here as index -1 and gives
  // null, not a huge index.
  return rideIndex >= 0 && rideIndex < GetNumRides() ? _rides[static_cast<std::size_t>(rideIndex)] : nullptr;
}

std::string PlayerService::GetRideName(int rideNum) const {
  if (rideNum == 0) return "NORIDE";
  const SceneSetRef set = GetRideSceneSet(rideNum - 1);
  return set && lookups_.sceneSetSerializationName ? lookups_.sceneSetSerializationName(*set) : std::string();
}

// The keys are set up on first use, with whatever _authenticationService holds at that moment.
// Ride names are looked up again for every key, so they follow later changes to _rides or the
// lookups.
SaveGamePersistenceKeys& PlayerService::PersistenceKeys() {
  if (!_persistenceKeys.isInitialized())
    _persistenceKeys.Initialize(_authenticationService, [this](int rideNum) { return GetRideName(rideNum); });
  return _persistenceKeys;
}

std::string PlayerService::GetRideKey(int rideNum) { return PersistenceKeys().GetRideKey(rideNum); }

void PlayerService::SetCurrentRide(int rideNum) {
  _currentRide = rideNum;
  // The configuration counts from 0: ride 3 is passed as 2, and "no ride" (0) as -1.
  if (lookups_.setCurrentRideIndex) lookups_.setCurrentRideIndex(rideNum - 1);
}

int PlayerService::UnlockedRides() const {
  // The cheat changes only the answer; numRidesUnlocked keeps its value.
  if (IsCheatCodeEnabled) return GetNumRides();
  return runtimeSaveGameData.saveMetaData ? runtimeSaveGameData.saveMetaData->numRidesUnlocked : 0;
}

void PlayerService::SetUnlockedRides(int rides) {
  if (runtimeSaveGameData.saveMetaData) runtimeSaveGameData.saveMetaData->numRidesUnlocked = rides;
}

bool PlayerService::CanContinue() const {
  // With 5 rides and 5 unlocked there is nothing left to continue, even though the game was
  // started. The cheat code has the same effect, because UnlockedRides then equals the ride count.
  return UnlockedRides() < GetNumRides() && runtimeSaveGameData.saveMetaData &&
         runtimeSaveGameData.saveMetaData->isGameStarted;
}

void PlayerService::SetGlobalChoice(const std::string& key, int value) {
  if (runtimeSaveGameData.globalChoices) runtimeSaveGameData.globalChoices->SetChoice(key, value);
}

int PlayerService::GetGlobalChoice(const std::string& key) const {
  return runtimeSaveGameData.globalChoices ? runtimeSaveGameData.globalChoices->GetChoice(key) : -1;
}

// Returns the address of the list entry, so that a caller can swap in another record. It is valid
// only until playerDataPerRide is resized or runtimeSaveGameData is replaced.
std::shared_ptr<PlayerData>* PlayerService::SavedRecord(int rideNum, const char* operation) {
  auto& records = runtimeSaveGameData.playerDataPerRide;
  if (rideNum >= 1 && rideNum <= static_cast<int>(records.size())) return &records[static_cast<std::size_t>(rideNum - 1)];
  Dbg::LogErrorFormat("{0}: ride <i>{1}</i> has no progress record!", operation, rideNum);
  return nullptr;
}

// --- playing rides ---

void PlayerService::OnNewGame() {
  // The reset comes first: it puts empty records in memory and storage, and PlayRide then clones
  // the empty record of ride 1.
  Reset(true);
  PlayRide(1);
}

void PlayerService::OnContinue() {
  isReplay = false;
  // ContinueRide is 0 after the last ride, which also leads to ride 1.
  PlayRide(ContinueRide < 2 ? 1 : ContinueRide);
}

void PlayerService::OnReplayRide(int rideNum) {
  // Right after a ride is finished, choosing the next one is normal progress. Treated as a replay,
  // its end would unlock nothing, since FinishRide returns early when isReplay is set.
  if (hasJustFinishedRide && rideNum == ContinueRide) {
    OnContinue();
    return;
  }
  isReplay = true;
  ResetRide(rideNum);
  PlayRide(rideNum);
}

void PlayerService::PlayRide(int rideNum) {
  // Outside VR the ride is started before this call returns. In VR the call returns during the
  // fade, while CurrentRide still has its old value.
  if (!Roadmoor::VR::OXR::enabled) {
    PlayRide_Internal(rideNum);
    return;
  }
  // A second ride chosen during the fade would make the first one current under the
  // second one's record: the first request stands.
  if (playRideRoutine_.IsRunning()) {
    Dbg::LogWarningFormat("Ride <i>{0}</i> is still being started: ride <i>{1}</i> is not played", pendingRide_,
                          rideNum);
    return;
  }
  pendingRide_ = rideNum;
  playRideRoutine_ = StartRoutine(PlayRide_Routine(rideNum));
}

engine::Routine PlayerService::PlayRide_Routine(int rideNum) {
  if (lookups_.fadeToBlack) lookups_.fadeToBlack(VR_FADE_SECONDS);
  // Waits exactly as long as the fade lasts, so the scene change starts when the view is black.
  co_await engine::WaitRealtime(VR_FADE_SECONDS);
  PlayRide_Internal(rideNum);
}

void PlayerService::PlayRide_Internal(int rideNum) {
  hasJustFinishedRide = false;
  const SceneSetRef set = GetRideSceneSet(rideNum - 1);
  if (!set) {
    Dbg::LogErrorFormat("Unable to load ride <i>{0}</i>!", rideNum);
    return;
  }
  SetCurrentRide(rideNum);
  const auto& records = runtimeSaveGameData.playerDataPerRide;
  const auto index = static_cast<std::size_t>(rideNum - 1);
  // Playing works on a clone, so items added to the inventory stay out of the saved record until a
  // checkpoint copies them back. It is set before the scenes load, ready for TryRestoreSave.
  CurrentPlayerData =
      index < records.size() && records[index] ? records[index]->Clone() : std::make_shared<PlayerData>();
  if (lookups_.loadSceneSet) lookups_.loadSceneSet(set);
}

// Puts a new record in the slot and leaves the old object alone, since copies of the save game may
// share it. Storage and CurrentPlayerData are not touched here.
void PlayerService::ResetRide(int rideNum) {
  if (auto* record = SavedRecord(rideNum, "ResetRide")) *record = std::make_shared<PlayerData>();
}

Utility::TryOp PlayerService::TryRestoreSave() {
  return CurrentPlayerData ? CurrentPlayerData->TryRestoreSave() : Utility::TryOp::Failure;
}

void PlayerService::FinishRide(int rideFinished) {
  if (isReplay) return;
  if (!SavedRecord(rideFinished, "FinishRide")) return;
  // Finishing ride 2 with 4 already unlocked keeps 4.
  SetUnlockedRides(std::max(rideFinished, UnlockedRides()));
  ContinueRide = rideFinished + 1;
  if (ContinueRide <= GetNumRides()) {
    // The next ride must start from its beginning, so older progress in it is dropped before the
    // save game is written.
    ResetRide(ContinueRide);
    hasJustFinishedRide = true;
    WriteSaveGameAtCheckpoint(std::nullopt, nullptr, false);
    return;
  }
  // After ride 5 of 5, ContinueRide is 6 and no next record exists. The write has to precede
  // SetCurrentRide(0): it looks up its record by _currentRide, and for 0 it would only log an
  // error.
  WriteSaveGameAtCheckpoint(std::nullopt, nullptr, false);
  ContinueRide = 0;
  SetCurrentRide(0);
  hasJustFinishedRide = false;
  showCredits = true;
}

void PlayerService::FinishGame() {
  ContinueRide = 0;
  SetCurrentRide(0);
  hasJustFinishedRide = false;
  showCredits = true;
}

// --- reading and writing ---

void PlayerService::ReadOrWriteSaveGame(bool isSaving, const std::function<void()>& onFinishedCallback) {
  // No cloud store in this build: the device copy is the save game.
  if (EachKeyOneFilePersister* persister = stdPersister.Get()) {
    if (isSaving) {
      Write(runtimeSaveGameData, *persister, true);
    } else {
      // Replaces the whole save game in memory, along with the current and continue rides derived
      // from it.
      SetCurrentSaveGame(Read(*persister));
      isInitialLoading = false;
    }
  } else {
    Dbg::LogError("No persister set: the save game is neither read nor written");
  }
  // Runs on failure too, so a caller waiting for it is not left hanging; it does not signal
  // success.
  if (onFinishedCallback) onFinishedCallback();
}

void PlayerService::WriteSaveGameAtCheckpoint(const std::optional<std::string>& checkpointName,
                                              const std::function<void()>& onFinishedCallback, bool whiteFade) {
  std::shared_ptr<PlayerData>* saved = SavedRecord(_currentRide, "WriteSaveGameAtCheckpoint");
  if (!saved) {
    if (onFinishedCallback) onFinishedCallback();
    return;
  }
  // A ride loaded without this service has no working record yet.
  if (!CurrentPlayerData) CurrentPlayerData = std::make_shared<PlayerData>();
  // The environment name has to be in the scene before UpdateData captures it.
  if (SaveGameScene* scene = SaveGameScene::Current())
    scene->SetRideText("currentEnvironment", scene->CurrentEnvironmentName());
  CurrentPlayerData->whiteFade = whiteFade;
  CurrentPlayerData->UpdateData(checkpointName);
  *saved = CurrentPlayerData->Clone();
  // Set before the write, so that the stored meta record already lets CanContinue offer this game.
  runtimeSaveGameData.saveMetaData->isGameStarted = true;
  ReadOrWriteSaveGame(true, onFinishedCallback);
}

SaveGameData PlayerService::Read(IPersister& persister) {
  SaveGamePersistenceKeys& keys = PersistenceKeys();
  SaveGameData data;
  data.saveMetaData = ReadRecord<SaveGameMetaData>(persister, keys.GetSaveMetaDataKey());
  data.isLoadedSavegame = data.saveMetaData != nullptr;
  if (!data.saveMetaData) {
    data.saveMetaData = std::make_shared<SaveGameMetaData>();
    data.saveMetaData->UpdateData();
  }
  // The count later selects the current and continue rides, so it is brought into range here: with
  // 5 rides, 9 becomes 5 and -2 becomes 0. The warning is logged before the assignment because
  // unlocked refers to the record itself.
  if (int& unlocked = data.saveMetaData->numRidesUnlocked; unlocked < 0 || unlocked > GetNumRides()) {
    const int clamped = std::clamp(unlocked, 0, GetNumRides());
    Dbg::LogWarningFormat("The save game unlocks {0} rides of {1}, using {2}", unlocked, GetNumRides(), clamped);
    unlocked = clamped;
  }
  data.globalChoices = ReadRecord<GlobalChoices>(persister, keys.GetGlobalChoicesKey());
  if (!data.globalChoices) data.globalChoices = std::make_shared<GlobalChoices>();
  for (int ride = 1; ride <= GetNumRides(); ++ride) {
    auto record = ReadRecord<PlayerData>(persister, keys.GetRideKey(ride));
    // An unreadable ride still gets an entry; skipping it would shift the records of all later
    // rides.
    data.playerDataPerRide.push_back(record ? std::move(record) : std::make_shared<PlayerData>());
  }
  return data;
}

void PlayerService::Write(SaveGameData& data, IPersister& persister, bool updateData) {
  if (saveIndicator && lookups_.triggerSaveIndicator) lookups_.triggerSaveIndicator(*saveIndicator);
  SaveGamePersistenceKeys& keys = PersistenceKeys();
  if (updateData && data.saveMetaData) data.saveMetaData->UpdateData();
  if (data.saveMetaData) data.saveMetaData->Write(persister, keys.GetSaveMetaDataKey());
  if (data.globalChoices) data.globalChoices->Write(persister, keys.GetGlobalChoicesKey());
  for (std::size_t i = 0; i < data.playerDataPerRide.size(); ++i) {
    if (const auto& record = data.playerDataPerRide[i]) record->Write(persister, keys.GetRideKey(static_cast<int>(i) + 1));
  }
}

void PlayerService::WriteToDeviceAndCloud(SaveGameData& data, bool updateData) {
  // Stamped once here, and both writes pass false, so the two copies carry the same time.
  if (updateData && data.saveMetaData) data.saveMetaData->UpdateData();
  if (EachKeyOneFilePersister* cloud = cloudPersister.Get()) Write(data, *cloud, false);
  if (EachKeyOneFilePersister* device = stdPersister.Get()) Write(data, *device, false);
}

SaveGameData PlayerService::ReadFromDevice() {
  return stdPersister ? Read(*stdPersister) : SaveGameData(GetNumRides());
}

SaveGameData PlayerService::ReadFromCloud() {
  return cloudPersister ? Read(*cloudPersister) : SaveGameData(GetNumRides());
}

void PlayerService::WriteToDevice(SaveGameData& data, bool updateData) {
  if (stdPersister) Write(data, *stdPersister, updateData);
}

void PlayerService::WriteToCloud(SaveGameData& data, bool updateData) {
  if (cloudPersister) Write(data, *cloudPersister, updateData);
}

void PlayerService::Write() { WriteToDevice(runtimeSaveGameData, false); }

// Needs a non-null meta record, which Read guarantees. With 3 of 5 rides unlocked, the current
// ride is 3 and the continue ride 4; with 5 of 5, the continue ride is 0. Listeners are notified
// after both are set.
void PlayerService::SetCurrentSaveGame(SaveGameData saveGame) {
  runtimeSaveGameData = std::move(saveGame);
  const int unlocked = runtimeSaveGameData.saveMetaData->numRidesUnlocked;
  SetCurrentRide(unlocked);
  ContinueRide = unlocked + 1 > GetNumRides() ? 0 : unlocked + 1;
  onSaveStateChanged.Invoke();
}

void PlayerService::Reset(bool writeToDeviceAndCloud) {
  isReplay = false;
  hasJustFinishedRide = false;
  SetCurrentRide(0);
  ContinueRide = 1;
  runtimeSaveGameData = SaveGameData(GetNumRides());
  if (writeToDeviceAndCloud) WriteToDeviceAndCloud(runtimeSaveGameData, true);
}

void PlayerService::GotoMainMenuAfterKeepingCloudSave() {
  if (lookups_.loadSceneSet) lookups_.loadSceneSet(_sceneSetToLoadWhenSaveMismatches);
}

void PlayerService::OnCloudSaveCheckDiffAnswer(CloudSaveCheckDiffAnswer answer, SaveGameData local,
                                               SaveGameData cloud, bool isSaving,
                                               const std::function<void()>& onFinishedCallback) {
  isWaitingForUserInput = false;
  switch (answer) {
    // The cloud copy replaces both stores and memory. During a save a ride is in progress whose
    // state no longer matches, so the player leaves it.
    case CloudSaveCheckDiffAnswer::KEEP_CLOUD:
      WriteToDeviceAndCloud(cloud, true);
      SetCurrentSaveGame(cloud);
      if (isSaving) {
        GotoMainMenuAfterKeepingCloudSave();
      } else {
        InitialLoadingFinished();
      }
      break;
    case CloudSaveCheckDiffAnswer::KEEP_LOCAL:
      if (isSaving) {
        // During a save the running game is the local side, so it is written as it stands, without
        // SetCurrentSaveGame moving the current ride.
        WriteToDeviceAndCloud(runtimeSaveGameData, true);
      } else {
        WriteToDeviceAndCloud(local, true);
        SetCurrentSaveGame(local);
        InitialLoadingFinished();
      }
      break;
    // Nothing is written or replaced, but the service still stops being busy and calls back.
    case CloudSaveCheckDiffAnswer::NO_ANSWER:
      break;
  }
  SetIsBusy(false);
  if (onFinishedCallback) onFinishedCallback();
}

}  // namespace Tarnwick::Persistence
