#pragma once
// GlobalGraphBlackboard: a named variable store outside any graph, as a scene component; its
// name is its node's name, its variables the field `variables` (in scene files the list form
// of GraphBlackboard's text). The runtime lists every live store in a fixed order, the order in
// which they woke (Awake); a store leaves the list when destroyed.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graph/GraphBlackboard.h"

namespace engine::graph {

class GlobalGraphBlackboard : public Component {
 public:
  GraphBlackboard variables;

  ~GlobalGraphBlackboard() override;

  [[nodiscard]] const std::string& Name() const;

  [[nodiscard]] static const std::vector<GlobalGraphBlackboard*>& All();
  // The first listed store of that name, or null.
  [[nodiscard]] static GlobalGraphBlackboard* Find(std::string_view name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unlist();
};

}  // namespace engine::graph
