#pragma once
// RuntimeHierarchy, RuntimeInspector: the developer tools' windows that list the scene's
// objects and show the selected one's fields. A window is shown while its node is active;
// its page scrolls go through the scroll view on its node.
// What this stand-in cannot do: list, inspect or draw anything.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/data/Reflection.h"

namespace engine::devtools {

class RuntimeWindow : public Component {
 public:
  [[nodiscard]] bool IsVisible() const { return node().activeInHierarchy(); }
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }
};

class RuntimeHierarchy : public RuntimeWindow {
 public:
  static void Describe(TypeBuilder<RuntimeHierarchy>&) {}
};

class RuntimeInspector : public RuntimeWindow {
 public:
  static void Describe(TypeBuilder<RuntimeInspector>&) {}
};

}  // namespace engine::devtools
