/*
 * Loads and unloads audio banks through the AudioRuntime singleton. Both start-up forms store the
 * preloaded names and the disable flag before their first load, and every load and unload goes
 * through the single-bank methods. Those ask the runtime whether a bank is present; the list kept
 * here only records what this loader loaded, in order, and drives the unloading of everything.
 */
#include "presentation/audio/SoundService_BankLoader.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioRuntime.h"
#include "engine/data/Resources.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::audio::AudioRuntime;
using Tarnwick::Dbg;

// Replaces the earlier set of names and leaves banks that are already loaded alone.
void SoundService_BankLoader::SetUp(const std::vector<std::string>& preloadedBanks, bool disableBankLoading) {
  _disableBankLoading = disableBankLoading;
  _preloadedBanks = {preloadedBanks.begin(), preloadedBanks.end()};
}

// The names come by value because the coroutine outlives the call and reads them again after each
// frame wait. A failed bank also takes its frame and does not stop the rest.
engine::Routine SoundService_BankLoader::InitRoutine(std::vector<std::string> preloadedBanks,
                                                     bool disableBankLoading) {
  SetUp(preloadedBanks, disableBankLoading);
  for (const std::string& name : preloadedBanks) {
    LoadBank(name, false);
    co_await engine::NextFrame();
  }
}

void SoundService_BankLoader::Init(const std::vector<std::string>& preloadedBanks, bool disableBankLoading) {
  SetUp(preloadedBanks, disableBankLoading);
  LoadBanks(preloadedBanks, false);
}

bool SoundService_BankLoader::LoadBank(const std::string& name, bool loadSamples) {
  if (name.empty()) return false;
  AudioRuntime& runtime = AudioRuntime::Instance();
  if (runtime.HasBankLoaded(name)) {
    Dbg::LogError("[Sound] Bank <i>'" + name + "'</i> is already loaded!");
    return false;
  }
  if (_disableBankLoading) {
    Dbg::LogError("[Sound] Can't load bank <i>'" + name + "'</i>: bank loading is disabled!");
    return false;
  }
  try {
    if (runtime.importType == engine::audio::BankImport::Files) {
      runtime.LoadBank(name, loadSamples);
    } else {
      auto asset = engine::Resources::Load<engine::TextAsset>("AudioAssets/" + name);
      if (!asset) {
        Dbg::LogError("[Sound] Failed to load bank <i>'" + name + "'</i> from TextAsset");
        return false;
      }
      runtime.LoadBank(*asset, loadSamples);
    }
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to load bank <i>'" + name + "'</i>: " + e.what());
    return false;
  }
  // Reached only when the runtime's load did not throw, so a failed bank never enters the list.
  _loadedBanks.push_back(name);
  return true;
}

bool SoundService_BankLoader::LoadBanks(const std::vector<std::string>& names, bool loadSamples) {
  bool all = true;
  // The call stands left of && so that an earlier failure cannot short-circuit it: when the first
  // bank fails, the second is still tried and the result stays false.
  for (const std::string& name : names) all = LoadBank(name, loadSamples) && all;
  return all;
}

bool SoundService_BankLoader::UnloadBank(const std::string& name) {
  if (name.empty()) return false;
  AudioRuntime& runtime = AudioRuntime::Instance();
  if (!runtime.HasBankLoaded(name)) {
    Dbg::LogError("[Sound] Bank <i>'" + name + "'</i> is already unloaded!");
    return false;
  }
  if (_preloadedBanks.contains(name) && !allowUnloadingPreloadedBanks) {
    Dbg::LogError("[Sound] Bank <i>'" + name + "'</i> is a preloaded bank and should not be unloaded!");
    return false;
  }
  try {
    runtime.UnloadBank(name);
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to unload bank <i>'" + name + "'</i>: " + e.what());
    return false;
  }
  // A bank the runtime holds but this loader did not load has no entry to erase.
  if (auto it = std::find(_loadedBanks.begin(), _loadedBanks.end(), name); it != _loadedBanks.end())
    _loadedBanks.erase(it);
  return true;
}

bool SoundService_BankLoader::UnloadBanks(const std::vector<std::string>& names) {
  bool all = true;
  for (const std::string& name : names) all = UnloadBank(name) && all;
  return all;
}

// Works on a copy because UnloadBank erases from _loadedBanks. With A, B and C loaded, B preloaded
// and unloading it not allowed, the copy holds A and C, so B causes no error line.
bool SoundService_BankLoader::UnloadAllBanks() {
  std::vector<std::string> snapshot;
  for (const std::string& name : _loadedBanks)
    if (allowUnloadingPreloadedBanks || !_preloadedBanks.contains(name)) snapshot.push_back(name);
  return UnloadBanks(snapshot);
}

}  // namespace Roadmoor
