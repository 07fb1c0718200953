#pragma once
// GlobalChoices: the choices kept across rides, key to integer value, stored under
// "playerStats_global". Queries and changes use the working map; the file holds `choices`,
// which the writer refills from the map (in the order keys were first added) and the reader
// turns back into the map (a later entry of a key wins). The constructor puts {"e", 0} into
// `choices`: a record read from a file holds it in front of the stored entries, so after a
// read GetChoice("e") is 0 unless the file sets it, while a fresh record answers -1 for it.
// The file: version, then choices (one SerializedGlobalChoice per entry: k, v).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/persistence/AbstractPersistableSelfSerializable.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"
#include "framework/savegame/SerializedGlobalChoice.h"

namespace Tarnwick::Persistence {

class GlobalChoices : public AbstractPersistableSelfSerializable<XMLSerializer<GlobalChoices>>,
                      public ITWSerializationCallbackReceiver {
 public:
  GlobalChoices();

  int version = 0;
  std::vector<std::shared_ptr<SerializedGlobalChoice>> choices;

  // -1 when the key was never set.
  [[nodiscard]] int GetChoice(std::string_view key) const;
  void SetChoice(const std::string& key, int value);
  void Clear();
  // Filled from `choices`, the stored form.
  [[nodiscard]] GlobalChoices Clone() const;

  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;

  static const XmlLayout<GlobalChoices>& XmlMembers();

 private:
  // The working map, in first-added order.
  std::vector<std::shared_ptr<SerializedGlobalChoice>> choiceDict;
  std::unordered_map<std::string, std::size_t> choiceIndex;

  std::shared_ptr<SerializedGlobalChoice> Find(std::string_view key) const;
};

}  // namespace Tarnwick::Persistence
