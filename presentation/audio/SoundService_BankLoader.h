#pragma once
// SoundService_BankLoader: the audio service's banks. Preloaded banks are loaded at
// start-up and stay for the whole process: only Close unloads them (it sets
// allowUnloadingPreloadedBanks around its UnloadAllBanks). Banks come from the resource text
// asset "AudioAssets/" + name, or from bank files by name, as the middleware's import
// setting says. Each failure is one error line naming the bank; nothing throws.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace Roadmoor {

class SoundService_BankLoader {
 public:
  // The start-up form: loads the preloaded banks one per frame.
  engine::Routine InitRoutine(std::vector<std::string> preloadedBanks, bool disableBankLoading);
  // The immediate form: all at once.
  void Init(const std::vector<std::string>& preloadedBanks, bool disableBankLoading);

  // False for an empty name, a bank already loaded, loading disabled, a missing resource
  // or a failed load.
  bool LoadBank(const std::string& name, bool loadSamples);
  // True when every bank loaded; every name is tried.
  bool LoadBanks(const std::vector<std::string>& names, bool loadSamples);
  bool UnloadBank(const std::string& name);
  bool UnloadBanks(const std::vector<std::string>& names);
  // Every loaded bank in load order, the preloaded ones only while allowed.
  bool UnloadAllBanks();
  // In the order they were loaded.
  [[nodiscard]] const std::vector<std::string>& LoadedBanks() const { return _loadedBanks; }

  bool allowUnloadingPreloadedBanks = false;

 private:
  void SetUp(const std::vector<std::string>& preloadedBanks, bool disableBankLoading);

  bool _disableBankLoading = false;
  std::vector<std::string> _loadedBanks;
  std::set<std::string, std::less<>> _preloadedBanks;
};

}  // namespace Roadmoor
