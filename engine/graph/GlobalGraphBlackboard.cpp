/*
 * Keeps one process-wide list of woken stores: Awake appends to it, while OnDestroy and the
 * destructor erase from it, so All and Find walk the stores in wake order.
 */
#include "engine/graph/GlobalGraphBlackboard.h"

#include <algorithm>

namespace engine::graph {
namespace {
std::vector<GlobalGraphBlackboard*>& Listed() {
  static std::vector<GlobalGraphBlackboard*> stores;
  return stores;
}
}  // namespace

GlobalGraphBlackboard::~GlobalGraphBlackboard() { Unlist(); }

const std::string& GlobalGraphBlackboard::Name() const { return node().name(); }

const std::vector<GlobalGraphBlackboard*>& GlobalGraphBlackboard::All() { return Listed(); }

GlobalGraphBlackboard* GlobalGraphBlackboard::Find(std::string_view name) {
  for (auto* store : Listed())
    if (store->Name() == name) return store;
  return nullptr;
}

void GlobalGraphBlackboard::Awake() { Listed().push_back(this); }

void GlobalGraphBlackboard::OnDestroy() { Unlist(); }

// Erasing a pointer that is no longer listed changes nothing, so the destructor can follow
// OnDestroy.
void GlobalGraphBlackboard::Unlist() { std::erase(Listed(), this); }

}  // namespace engine::graph
