/*
 * Checks how animator controllers and override controllers described as JSON reach a live
 * animator. Fields are read by reflection, directly or through content files written to a
 * temporary folder, and the resulting asset is given to an animator in code or named by a scene.
 * An override controller refers to a base controller and fills its clip slots, so a state's length
 * comes from the clip in its slot. The types must be registered before the content that names them
 * is read, and the files must be written before the content is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideControllerAsset.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/ReadContext.h"
#include "engine/data/SceneManager.h"
#include "engine/data/Reflection.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/app/TempFolder.h"

namespace engine {
namespace {

TEST(AnimatorControllerAsset, AnAnimatorInstallsTheControllerItsFieldNamesWhenItWakes) {
  RegisterEngineTypes();
  testing::HeadlessWorld world;
  // The path only labels the context here; the text is parsed from the literal below.
  ReadContext context("Animations/Splash.json");
  Json file;
  ASSERT_TRUE(context.Parse(R"({"layers": [{"name": "Base", "states": [
      {"name": "Hidden", "length": 0.0}, {"name": "SplashScreen", "length": 2.0, "loop": true}]}]})",
                            file));
  const TypeInfo* type = TypeRegistry::Find("engine.AnimatorController");
  ASSERT_TRUE(type);
  auto asset = std::make_shared<AnimatorControllerAsset>();
  type->ReadFields(type->Self<Asset>(*asset), file, context);
  EXPECT_EQ(context.errorCount(), 0);
  ASSERT_EQ(asset->layers.size(), 1u);
  EXPECT_EQ(asset->layers[0].states[1].length, 2.0f);
  // The file gives no speed for this state, so the field keeps its default of 1.
  EXPECT_EQ(asset->layers[0].states[0].speed, 1.0f);

  Node& node = world.CreateNode("Splash");
  // The field must be filled before the node is activated, since the animator installs the
  // controller it names on waking.
  node.SetActive(false);
  auto& animator = node.AddComponent<Animator>();
  animator.controller = asset;
  node.SetActive(true);
  EXPECT_EQ(animator.layerCount(), 1);
  animator.Play("SplashScreen");
  // The state loops, so after 200 steps the animator must still be in it.
  world.Step(200);
  const AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("SplashScreen"));
  EXPECT_TRUE(state.loop);

  // A controller installed in code wins over the field.
  Node& other = world.CreateNode("Other");
  // The layer counts tell which controller won: the one built in code has two layers, the asset
  // only one. The field is assigned last, so the result does not depend on which was set later.
  other.SetActive(false);
  auto& coded = other.AddComponent<Animator>();
  auto code = std::make_shared<AnimatorController>();
  code->layers.push_back({"A", {{"One"}}});
  code->layers.push_back({"B", {{"Two"}}});
  coded.SetRuntimeAnimatorController(code);
  coded.controller = asset;
  other.SetActive(true);
  EXPECT_EQ(coded.layerCount(), 2);
}

// Counts the entries into the state it sits on, in every animator's copy.
struct EnterCount final : StateMachineBehaviour {
  // Shared by all copies, because each animator runs clones of the behaviour and a count held in
  // an instance would stay with its clone. The fixture sets it back to zero for each test.
  static inline int entered = 0;
  std::string stateName;
  // The copy carries the state name read from the content along to the clone.
  [[nodiscard]] std::unique_ptr<StateMachineBehaviour> Clone() const override {
    return std::make_unique<EnterCount>(*this);
  }
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
    if (info.IsName(stateName)) ++entered;
  }
};

// A rig's controller and its override controller as content: a trigger takes any state to
// the wave, which returns to the idle when it ends.
class OverrideContent : public ::testing::Test {
 protected:
  OverrideContent() {
    RegisterEngineTypes();
    // Rig.json names this type by the same string, so the registration has to come before the
    // controller is loaded.
    Reflect<EnterCount>("Test.EnterCount").Base<StateMachineBehaviour>().Field("stateName", &EnterCount::stateName);
    EnterCount::entered = 0;
    // Paths relative to the content root, with their text. A test may add or replace entries until
    // it calls WriteFiles. The states name their clips as plain strings, and these strings are the
    // slots that the override file refers to; it fills WaveDefault and leaves IdleDefault out.
    files = {
        {"build.json", R"({"scenes": []})"},
        {"Animations/Rig.json", R"({"type": "engine.AnimatorController", "fields": {
            "parameters": [{"name": "Go", "type": "Trigger"}],
            "layers": [{"name": "Body", "states": [
                {"name": "Idle", "loop": true, "clip": "IdleDefault",
                 "behaviours": [{"type": "Test.EnterCount", "fields": {"stateName": "Idle"}}]},
                {"name": "Wave", "clip": "WaveDefault",
                 "transitions": [{"destinationState": "Idle", "hasExitTime": true}]}],
              "anyStateTransitions": [{"destinationState": "Wave", "conditions": [{"parameter": "Go"}]}],
              "ikPass": true}]}})"},
        {"Animations/Wave.json", R"({"type": "engine.AnimationClip", "fields": {"name": "Wave", "length": 3.0}})"},
        {"Animations/RigOverrides.json", R"({"type": "engine.AnimatorOverrideController", "fields": {
            "controller": {"asset": "Animations/Rig.json"},
            "overrides": [{"slot": "WaveDefault", "clip": {"asset": "Animations/Wave.json"}}]}})"},
    };
  }

  // Writes the map as it stands and returns the root folder, so changes to the entries have to be
  // made before this call.
  const std::filesystem::path& WriteFiles() {
    for (const auto& [path, text] : files) {
      // Opening a file for writing does not create its folders.
      std::filesystem::create_directories((folder.path() / path).parent_path());
      // The stream is a temporary that closes at the end of the statement, so the text is on disk
      // before the content is read.
      std::ofstream(folder.path() / path) << text;
    }
    return folder.path();
  }
  // Gives null when the asset is missing or of another type, which is why the callers assert on
  // the result before using it.
  static std::shared_ptr<AnimatorOverrideControllerAsset> LoadOverrides(Content& content) {
    return std::dynamic_pointer_cast<AnimatorOverrideControllerAsset>(
        content.LoadAsset("Animations/RigOverrides.json", AssetKind::Config));
  }

  testing::TempFolder folder;
  std::map<std::string, std::string> files;
};

TEST_F(OverrideContent, TheOverrideFillsItsSlotsAndTheControllerRunsItsTransitions) {
  testing::HeadlessWorld world;
  Content content(world.world(), WriteFiles());
  const auto overrides = LoadOverrides(content);
  ASSERT_TRUE(overrides);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
  ASSERT_TRUE(overrides->Get("WaveDefault"));
  EXPECT_EQ(overrides->Get("WaveDefault")->name, "Wave");
  EXPECT_FALSE(overrides->Get("IdleDefault")) << "a slot the file leaves out stays empty";
  // Compares addresses: the override controller must hand out the very controller its field refers
  // to, not a copy.
  EXPECT_EQ(overrides->runtimeAnimatorController().get(),
            static_cast<const AnimatorController*>(overrides->controller.get()));
  ASSERT_EQ(overrides->controller->layers.size(), 1u);
  EXPECT_TRUE(overrides->controller->layers[0].ikPass);

  Node& node = world.CreateNode("Driver");
  auto& animator = node.AddComponent<Animator>();
  animator.SetOverrideController(overrides);
  world.Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // The any-state transition takes the trigger from Idle to Wave within the next step.
  animator.SetTrigger("Go");
  world.Step();
  AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Wave"));
  EXPECT_FLOAT_EQ(state.length, 3.0f) << "the slot's clip gives the state its length";
  // Two seconds are short of the clip's three, so Wave goes on. The further 1.5 make 3.5 in total,
  // past the end, where the transition with an exit time and no conditions returns to Idle.
  world.StepSeconds(2.0);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
  world.StepSeconds(1.5);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back at the clip's end";
  EXPECT_EQ(EnterCount::entered, 2) << "the idle's behaviour heard both entries";
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

TEST_F(OverrideContent, AnAnimatorWhoseContentNamesAnOverrideInstallsItInsteadOfThePlainController) {
  files["Scenes/Rig.json"] = R"({"nodes": [{"id": 1, "name": "Driver", "components": [
      {"type": "engine.Animator", "fields": {"controller": {"asset": "Animations/Rig.json"},
                                              "overrideController": {"asset": "Animations/RigOverrides.json"}}}]}]})";
  // Replaces the empty scene list, so that index 0 below means the scene just added.
  files["build.json"] = R"({"scenes": ["Scenes/Rig.json"]})";
  testing::HeadlessWorld world;
  Content content(world.world(), WriteFiles());
  SceneManager::LoadScene(0);
  world.Step();
  Node* node = SceneManager::Find("Driver");
  ASSERT_TRUE(node);
  auto* animator = node->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  // Played by name without the trigger, since only the length of the state matters here.
  animator->Play("Wave");
  world.Step();
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Wave"));
  EXPECT_FLOAT_EQ(state.length, 3.0f) << "the override's slot clip, not the plain controller's default length";
  EXPECT_EQ(world.log().Count(LogLevel::Error), 0);
}

// A damaged override controller: one error naming the file; what it can do, it does.
TEST_F(OverrideContent, AnOverrideItsControllerCannotTakeIsOneError) {
  struct Case {
    const char* fields;
    const char* error;
    // Whether the valid WaveDefault entry still receives its clip despite the error.
    bool waveFilled;
  };
  // Without a controller there are no slots to fill, so even the valid entry is dropped. In the
  // second case "Wave" is the name of a state, not of a clip slot; that entry comes first, which
  // shows that the ones after it are still applied.
  const Case cases[] = {
      {R"({"overrides": [{"slot": "WaveDefault", "clip": {"asset": "Animations/Wave.json"}}]})",
       "'Animations/RigOverrides.json' has no controller", false},
      {R"({"controller": {"asset": "Animations/Rig.json"}, "overrides": [
           {"slot": "Wave", "clip": {"asset": "Animations/Wave.json"}},
           {"slot": "WaveDefault", "clip": {"asset": "Animations/Wave.json"}}]})",
       "'Animations/RigOverrides.json' overrides 'Wave', which is no clip of its controller", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    files["Animations/RigOverrides.json"] =
        std::string(R"({"type": "engine.AnimatorOverrideController", "fields": )") + c.fields + "}";
    // A new world for each case starts with an empty log, so exactly one error can be expected
    // every time.
    testing::HeadlessWorld world;
    Content content(world.world(), WriteFiles());
    const auto overrides = LoadOverrides(content);
    ASSERT_TRUE(overrides);
    ASSERT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_THAT(world.log().entries.back().message, ::testing::HasSubstr(c.error));
    EXPECT_EQ(overrides->Get("WaveDefault") != nullptr, c.waveFilled);
  }
}

}  // namespace
}  // namespace engine
