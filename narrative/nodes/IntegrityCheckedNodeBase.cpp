/*
 * Provides checks that node types combine in their own IntegrityCheck. They cover localisation
 * terms, interactable keys, timeouts and port connections, and they report problems without
 * stopping at the first one. The interactable checks form a chain from list to entry to string to
 * parsed key, where a later stage runs only if the earlier one passed. The connection checks read
 * the port lists and change nothing.
 */
#include "narrative/nodes/IntegrityCheckedNodeBase.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/loc/LocalizationPackage.h"
#include "interaction/InteractableKey.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"
#include "narrative/RideRoot.h"

namespace Roadmoor {

namespace {
template <class P>
bool IsConnectedAt(const std::vector<P*>& ports, std::size_t i) {
  // The bounds test must come first; a missing or null port then reads as unconnected instead of
  // being dereferenced.
  return i < ports.size() && ports[i] && ports[i]->IsConnected();
}
bool TermExists(std::string_view key) { return engine::loc::LocalizationPackage::HasTerm(key); }
}  // namespace

void IntegrityCheckedNodeBase::CheckLocalizationKey(std::string_view key) {
  if (key.empty()) {
    ReportIntegrityCheckError("Localization key is empty!");
  } else if (!TermExists(key)) {
    ReportIntegrityCheckError(fmt::format("Invalid key '{}'", key));
  }
}

void IntegrityCheckedNodeBase::CheckPlayerChoiceKey(std::string_view key, int answerCount) {
  // The loop runs one number past the count to catch a surplus answer. With a count of 2 and the
  // terms key_1 and key_3, number 2 is reported as missing and number 3 as surplus.
  for (int i = 1; i <= answerCount + 1; ++i) {
    const bool exists = TermExists(fmt::format("{0}_{1}", key, i));
    if (exists && i > answerCount) {
      ReportIntegrityCheckError(
          "Answer count is lower than number of existing answer keys. Some Answers might be displayed "
          "but not connected to any outputs.");
    } else if (!exists && i <= answerCount) {
      if (answerCount > 1) {
        ReportIntegrityCheckError(
            fmt::format("Invalid PlayerChoiceKey({0}): '{1}' ('{2}_{3}')!", i, key, key, i));
      } else if (!TermExists(key)) {
        // Reached with a count of 1 when key_1 is missing: the bare key is accepted in its place,
        // and a message follows only if that is missing too.
        ReportIntegrityCheckError(fmt::format("Invalid PlayerChoiceKey({0}): '{1}'!", i, key));
      }
    }
  }
}

void IntegrityCheckedNodeBase::CheckInteractableKeyList(const std::vector<std::string>& list) {
  CheckInteractableKeys(list);
}

void IntegrityCheckedNodeBase::CheckInteractableKeyArray(std::span<const std::string> array) {
  CheckInteractableKeys(array);
}

void IntegrityCheckedNodeBase::CheckInteractableKeys(std::span<const std::string> keys) {
  // The index travels along because an empty entry has no text by which the author could find it.
  for (std::size_t i = 0; i < keys.size(); ++i) CheckInteractableKeyAt(keys[i], static_cast<int>(i));
}

void IntegrityCheckedNodeBase::CheckInteractableKeyAt(std::string_view key, int i) {
  if (key.empty()) {
    ReportIntegrityCheckError(fmt::format("No key for element {0}. Please dont leave entries empty.", i));
  } else {
    CheckInteractableKeyString(key);
  }
}

void IntegrityCheckedNodeBase::CheckInteractableKeyString(std::string_view key) {
  // The format is tested before an InteractableKey is built, so a malformed string gives one
  // message and no lookup.
  if (!InteractableKey::IsValidFormat(key)) {
    ReportIntegrityCheckError(
        fmt::format("Key '{}' has no valid format. Enter key in format [Interactable].[Interaction]!", key));
  } else if (RideRoot::NarrativeHub()) {
    CheckInteractableKey(InteractableKey(key));
  }
}

void IntegrityCheckedNodeBase::CheckInteractableKey(const InteractableKey& key) {
  const auto interactable = SceneObjectRegistry::FindAsset<RegisteredInteractable>(key.interactableKey, true);
  // HasInteraction needs the object, so an unknown interactable ends the check with a single
  // message. A key without an interaction part is complete once the interactable is found.
  if (!interactable) {
    ReportIntegrityCheckError("Interactable " + key.interactableKey + " is not valid.");
  } else if (key.hasInteractionKey() && !interactable->HasInteraction(key.interactionKey)) {
    ReportIntegrityCheckError("Interaction " + key.interactableKey + "." + key.interactionKey +
                              " of interactable is not valid.");
  }
}

void IntegrityCheckedNodeBase::CheckTimeOut(float timeOut, const engine::graph::FlowOutPort* outTimeOut) {
  // Exactly 3 passes, and zero or negative values skip both tests. A value of 2.5 with an
  // unconnected output gives both messages.
  if (timeOut > 0 && timeOut < 3) ReportIntegrityCheckError("Very short timeout value!");
  if (timeOut > 0 && !(outTimeOut && outTimeOut->IsConnected()))
    ReportIntegrityCheckError("Timeout is set but not connected!");
}

void IntegrityCheckedNodeBase::CheckSelectorInOutputs(
    int inFlowCount, const engine::graph::FlowInPort* flowIn,
    const std::vector<engine::graph::FlowInPort*>& inFlows,
    const std::vector<engine::graph::FlowOutPort*>& outFlows) {
  // A pair the lists do not hold counts as unconnected.
  const std::size_t pairs = inFlowCount > 0 ? static_cast<std::size_t>(inFlowCount) : 0;
  bool mismatch = false;
  bool anyUnconnected = false;
  for (std::size_t i = 0; i < pairs; ++i) {
    const bool in = IsConnectedAt(inFlows, i);
    const bool out = IsConnectedAt(outFlows, i);
    // A pair unconnected on both sides is no mismatch, but it still sets anyUnconnected. With two
    // pairs of which one is fully wired, the first message stays away and the second depends on
    // "In".
    mismatch = mismatch || in != out;
    anyUnconnected = anyUnconnected || !in || !out;
  }
  if (mismatch) ReportIntegrityCheckError("Not every input matches an output.");
  if (!(flowIn && flowIn->IsConnected()) && anyUnconnected)
    ReportIntegrityCheckError("Input \"In\" is not connected.");
}

void IntegrityCheckedNodeBase::CheckAllOutConnectedIfInConnected(
    const engine::graph::FlowInPort* input, const std::vector<engine::graph::FlowOutPort*>& outputs,
    std::string_view prefix) {
  if (!input || input->IsConnected()) CheckAllOutConnected(outputs, prefix);
}

void IntegrityCheckedNodeBase::CheckAllOutConnected(const std::vector<engine::graph::FlowOutPort*>& outputs,
                                                    std::string_view prefix) {
  for (const auto* output : outputs) {
    // Null entries are passed over silently, unlike in IsConnectedAt, where they count as
    // unconnected.
    if (!output || output->IsConnected()) continue;
    // With the prefix "Answer" and an output named "1" the text begins "Answer-Output '1' not
    // connected!".
    std::string message(prefix);
    message.append("-Output '").append(output->Name()).append("' not connected! All ");
    message.append(prefix).append(" outputs need to be connected!");
    ReportIntegrityCheckError(message);
  }
}

}  // namespace Roadmoor
