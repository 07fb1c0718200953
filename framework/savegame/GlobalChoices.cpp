/*
 * Keeps integer choices in an insertion-ordered vector, with a hash map from key to position for
 * lookup. `choices` is the stored form: it is filled from the vector before writing, and vector
 * and map are rebuilt from it after reading. Positions stay valid because entries are appended or
 * replaced in place, and removed only all together.
 */
#include "framework/savegame/GlobalChoices.h"

namespace Tarnwick::Persistence {

GlobalChoices::GlobalChoices() { choices.push_back(std::make_shared<SerializedGlobalChoice>("e", 0)); }

std::shared_ptr<SerializedGlobalChoice> GlobalChoices::Find(std::string_view key) const {
  const auto found = choiceIndex.find(std::string(key));
  return found == choiceIndex.end() ? nullptr : choiceDict[found->second];
}

int GlobalChoices::GetChoice(std::string_view key) const {
  const auto entry = Find(key);
  return entry ? entry->value : -1;
}

void GlobalChoices::SetChoice(const std::string& key, int value) {
  auto entry = Find(key);
  if (!entry) {
    entry = std::make_shared<SerializedGlobalChoice>();
    // The size before the push is the new entry's position.
    choiceIndex.insert_or_assign(key, choiceDict.size());
    choiceDict.push_back(entry);
  }
  entry->key = key;
  entry->value = value;
}

void GlobalChoices::Clear() {
  choiceDict.clear();
  choiceIndex.clear();
  choices.clear();
}

GlobalChoices GlobalChoices::Clone() const {
  GlobalChoices clone;
  for (const auto& entry : choices)
    if (entry && entry->key) clone.SetChoice(*entry->key, entry->value);
  return clone;
}

// Copies pointers, so a later SetChoice on an existing key shows in `choices` too.
void GlobalChoices::OnBeforeSerialize() { choices = choiceDict; }

void GlobalChoices::OnAfterDeserialize() {
  choiceDict.clear();
  choiceIndex.clear();
  for (const auto& entry : choices) {
    // An entry read without a key has none to be found under.
    if (!entry || !entry->key) continue;
    const auto [at, added] = choiceIndex.try_emplace(*entry->key, choiceDict.size());
    if (added) {
      choiceDict.push_back(entry);
    } else {
      // For keys a, b, a the second a takes over position 0.
      choiceDict[at->second] = entry;
    }
  }
}

const XmlLayout<GlobalChoices>& GlobalChoices::XmlMembers() {
  using L = XmlLayout<GlobalChoices>;
  static const L layout("GlobalChoices",
                        {L::Field("version", &GlobalChoices::version), L::Field("choices", &GlobalChoices::choices)});
  return layout;
}

}  // namespace Tarnwick::Persistence
