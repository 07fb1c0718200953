// The back-end pairs as the game ships them: templates of content/Resources/Input, made
// beside an event system with both libraries' modules.
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITypes.h"
#include "input/InputService.h"
#include "input/InputTypes.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "interaction/InteractionTypes.h"

namespace Roadmoor::testing {
namespace {

using engine::InputScript;
using engine::KeyCode;

// One back end: the resource paths of its layer and its actions, and the platform the service is
// told it runs on. Both paths in a pair name the same family.
struct Pair {
  const char* layer;
  const char* actions;
  GameInputPlatform platform;
};

class BackEndTemplates : public ::testing::TestWithParam<Pair> {};

TEST_P(BackEndTemplates, ThePairStartsAndAKeyMakesTheSourceKeyboard) {
  // The types are registered before the templates that contain them are loaded.
  engine::RegisterUITypes();
  engine::RegisterInputTypes();
  RegisterInteractionTypes();
  RegisterInputTypes();
  engine::testing::HeadlessWorld w;
  engine::Content content(w.world(), ROADMOOR_CONTENT_DIR);
  auto& eventSystem = w.CreateWith<engine::EventSystem>("EventSystem");
  eventSystem.node().AddComponent<engine::devices::DevicesInputModule>();
  eventSystem.node().AddComponent<engine::actions::InputSystemUIInputModule>();
  eventSystem.node().AddComponent<engine::actions::XRUIInputModule>();
  auto& service = w.CreateWith<InputService>("InputService");
  // Gives null when the template cannot be loaded, so the assertion below reports it before
  // anything is dereferenced. The new node becomes a child of the service's node.
  const auto make = [&](const char* path) {
    auto original = engine::Resources::Load<engine::NodeTemplate>(path);
    return original ? engine::SceneManager::Instantiate(*original, &service.node()) : nullptr;
  };
  engine::Node* layerNode = make(GetParam().layer);
  engine::Node* actionsNode = make(GetParam().actions);
  ASSERT_TRUE(layerNode && actionsNode);
  auto* layer = layerNode->GetComponent<InputMiddleware>();
  auto* actions = actionsNode->GetComponent<RoadmoorPlayerActions>();
  ASSERT_TRUE(layer && actions);

  // The layer's Init is a routine run by the service, so frames are stepped before the layer is
  // handed over.
  service.StartRoutine(layer->Init());
  w.Step(2);
  service.platformSupport.Init(GetParam().platform);
  service._gameInputPlatform = GetParam().platform;
  service.SetInputMiddleware(layer);
  actions->Init(service);
  // The bindings and the Menu mode must be in place before the key is pressed, since
  // navigationSubmit is read in the very next frame.
  actions->SetupBindings();
  actions->SetGameInputMode(GameInputMode::Menu);
  InputScript::Press(KeyCode::Return);
  w.Step();
  EXPECT_TRUE(actions->navigationSubmit->WasPressed());
  // The same press has to arrive twice: at the action, and at the layer as the source of the last
  // input.
  EXPECT_EQ(layer->LastInputSource, InputSource::Keyboard);
  // The count covers loading and setup too, not only the key press.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
  // Static state must not carry over into the next pair or test.
  InputMiddleware_Engine::Instance = nullptr;
}

// Each pair runs as its own test, and a key press must name the keyboard as the source even on the
// Oculus platform.
INSTANTIATE_TEST_SUITE_P(
    Pairs, BackEndTemplates,
    ::testing::Values(Pair{"Input/InputMiddleware_Devices", "Input/RoadmoorPlayerActions_Devices",
                           GameInputPlatform::MouseKeyboardGamepad},
                      Pair{"Input/InputMiddleware_Engine", "Input/RoadmoorPlayerActions_Engine",
                           GameInputPlatform::Oculus}));

}  // namespace
}  // namespace Roadmoor::testing
