/*
 * Exposes a numeric interactable extension to a narrative graph. The value outputs fetch the bound
 * extension at each read and so follow it live, while the flow outputs are driven by listeners set
 * up once at graph start.
 */
#include "narrative_nodes/InteractableValueNarrativeNode.h"

namespace Roadmoor {

void InteractableValueNarrativeNode::DeclarePorts() {
  key_ = &AddValueIn<std::string>("Key");
  // Turns a getter into a port reader. The getter is a plain function pointer, so the lambdas
  // passed in must stay without captures; the returned lambda copies it because the parameter is
  // gone by the time a port is read.
  auto read = [this](float (*get)(const InteractableExtensionValue&)) {
    return [this, get] {
      const auto* extension = myInteractableExtension.Extension();
      return extension ? get(*extension) : 0.0f;
    };
  };
  AddValueOut<float>("Value", read([](const InteractableExtensionValue& e) { return e.Value; }));
  AddValueOut<float>("MinValue", read([](const InteractableExtensionValue& e) { return e.MinValue(); }));
  AddValueOut<float>("MaxValue", read([](const InteractableExtensionValue& e) { return e.MaxValue(); }));
  AddValueOut<float>("Step", read([](const InteractableExtensionValue& e) { return e.Step(); }));
  increase_ = &AddFlowOut("Increase");
  decrease_ = &AddFlowOut("Decrease");
  onValueChange_ = &AddFlowOut("OnValueChange");
}

void InteractableValueNarrativeNode::OnGraphBegin() {
  auto* extension = myInteractableExtension.Bind(key_->Value(), "InteractableExtensionValue");
  // Unbound, the limits read 0 as well, so a graph sees the range 0 to 0.
  if (!extension) return;
  auto onInteracted = [](Interaction* interaction) {
    return interaction ? &interaction->onInteracted : nullptr;
  };
  myInteractableExtension.Listen(onInteracted(extension->IncreaseInteraction), *increase_, myFlow);
  myInteractableExtension.Listen(onInteracted(extension->DecreaseInteraction), *decrease_, myFlow);
  myInteractableExtension.Listen(&extension->onValueChange, *onValueChange_, myFlow);
}

}  // namespace Roadmoor
