// The look-at model display: the models made once by name, the one shown, the look-at light
// and its restoration, the render texture's lifetime, the VR menu light.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/data/NodeTemplate.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "interaction/inventory/InventoryItemCollection.h"
#include "interaction/lookat/UILookAtItemDisplay.h"
#include "tests/interaction/InteractableRide.h"
#include "tests/interaction/lookat/LookAtInput.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

// Builds a look-at display from plain nodes and checks the models it clones, the ambient light it
// borrows, the texture it renders into and its VR variants. Make() runs Init and then the cloning,
// so a test sets up its interactables and items first and calls Make() after. EnableObjectWithName
// picks the model, while Show and Hide switch the light, the texture and the camera around it.
// Layer names, ambient settings and the VR flag are static, so their values outlast a single
// display.
constexpr int LOOK_AT = 8;
constexpr int UI_LAYER = 5;

// A model named `name` with an inactive child.
std::shared_ptr<engine::NodeTemplate> Model(const std::string& name) {
  // Doubled braces are fmt's escape for literal ones, so only the single pair takes the name. It
  // enters the JSON unescaped and must not hold quotes or backslashes.
  return std::make_shared<engine::NodeTemplate>(engine::Json::parse(fmt::format(
      R"({{"nodes": [{{"id": 1, "name": "{}"}}, {{"id": 2, "name": "Part", "parent": 1, "active": false}}]}})", name)));
}

class LookAtDisplayTest : public InteractableRide {
 protected:
  // The layer depends on a constructor argument because it must be defined, or left out, before a
  // test body calls Init. The nodes used here already exist, since member initialisers run before
  // this body.
  explicit LookAtDisplayTest(bool withLayer = true) {
    if (withLayer) engine::LayerMask::Define(LOOK_AT, "LookAt");
    container.SetParent(&holder, false);
    container.SetLocalEulerAngles({0, 45, 0});
    display.objectContainer = &container;
    display.renderTextureCamera = &cameraNode.AddComponent<engine::Camera>();
    display.rawImage = &imageNode.AddComponent<engine::RawImage>();
    screen.SetPosition({0, 2, 3});
  }
  // Layer names and render settings are static; without the reset a later test would start with
  // this one's layer or look-at light.
  ~LookAtDisplayTest() override {
    engine::LayerMask::Reset();
    engine::RenderSettings::Reset();
  }

  // The node stays off while the component is added and given its model, so the component first
  // becomes active with the model already in place.
  RegisteredInteractable& Interactable(const std::string& name, std::shared_ptr<engine::NodeTemplate> model) {
    engine::Node& node = world.CreateNode(name);
    node.SetActive(false);
    auto& interactable = node.AddComponent<RegisteredInteractable>();
    interactable._lookAtModel = std::move(model);
    node.SetActive(true);
    return interactable;
  }
  void Make() {
    display.Init();
    display.InstantiateLookAtObjects_AfterAllScenesLoaded();
  }
  [[nodiscard]] std::vector<std::string> Models() const {
    std::vector<std::string> made;
    for (const auto& pair : display.lookAtModelObjectList.lookAtObjects)
      made.push_back(pair.name + "=" + pair.lookAtObject->name());
    return made;
  }
  [[nodiscard]] std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& pair : display.lookAtModelObjectList.lookAtObjects)
      if (pair.lookAtObject->activeSelf()) shown.push_back(pair.lookAtObject->name());
    return shown;
  }

  LookAtInput input{world};
  // The order of these members matters: canvas must exist before screen, and screen before the
  // display on it and the image node under it.
  engine::Node& holder = world.CreateNode("Holder");
  engine::Node& container = world.CreateNode("Container");
  engine::Node& canvas = world.CreateNode("Canvas");
  engine::Node& screen = world.CreateNode("LookAtScreen", &canvas);
  UILookAtItemDisplay& display = screen.AddComponent<UILookAtItemDisplay>();
  engine::Node& cameraNode = world.CreateNode("ModelCamera");
  engine::Node& imageNode = world.CreateNode("ModelImage", &screen);
};

// Four interactables give two models: Lamp has nothing to clone, and the second Mug finds its name
// taken, so MugA stays and MugB is left out.
TEST_F(LookAtDisplayTest, ModelsAreMadeOnceByNameSwitchedOffOnTheLookAtLayer) {
  Interactable("Mug", Model("MugA"));
  Interactable("Lamp", nullptr);
  Interactable("Mug", Model("MugB"));
  Interactable("Map", Model("MapModel"));
  Make();
  EXPECT_EQ(Models(), (std::vector<std::string>{"Mug=MugA(Clone)", "Map=MapModel(Clone)"}));
  for (const auto& pair : display.lookAtModelObjectList.lookAtObjects) {
    engine::Node& model = *pair.lookAtObject;
    EXPECT_FALSE(model.activeSelf());
    EXPECT_EQ(model.parent(), &container);
    EXPECT_EQ(model.layer(), LOOK_AT);
    EXPECT_EQ(model.GetChild(0)->layer(), LOOK_AT) << "inactive descendants too";
  }
  EXPECT_EQ(container.parent(), &screen);
  EXPECT_EQ(container.localPosition(), engine::Vector3(0.0f));
  EXPECT_EQ(container.localRotation(), engine::QuaternionIdentity());

  display.EnableObjectWithName("Map");
  EXPECT_EQ(Shown(), std::vector<std::string>{"MapModel(Clone)"});
  EXPECT_EQ(display.GetRotatableTransform(), &container);
  // Names are compared with case, so mug finds nothing. The miss still switches off the model
  // shown before and leaves no current object.
  display.EnableObjectWithName("mug");
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(display.lookAtModelObjectList.HasCurrentObject());
  EXPECT_EQ(display.GetRotatableTransform(), &container);
}

// One interactable and four list entries give two models: the interactable has already taken Key,
// the null entry is skipped, Coin is listed under its save key OldCoin, and Map has no model.
TEST_F(LookAtDisplayTest, ItemsFollowTheInteractablesUnderTheirPreferredKeysAndTheFirstNameWins) {
  auto item = [](std::string key, std::string saveKey, std::shared_ptr<engine::NodeTemplate> model) {
    auto made = std::make_shared<InventoryItem>();
    made->itemKey = std::move(key);
    made->saveGameKey = std::move(saveKey);
    made->lookAtModel = std::move(model);
    return made;
  };
  Interactable("Key", Model("KeyOnTable"));
  auto collection = std::make_shared<InventoryItemCollection>();
  collection->items = {item("Key", "", Model("KeyItem")), nullptr, item("Coin", "OldCoin", Model("CoinModel")),
                       item("Map", "", nullptr)};
  display.availableInventoryItems = collection;
  Make();
  EXPECT_EQ(Models(), (std::vector<std::string>{"Key=KeyOnTable(Clone)", "OldCoin=CoinModel(Clone)"}));
}

// The rotation is read before Make, which zeroes the container's local rotation under the screen;
// Show has to bring the remembered world rotation back.
TEST_F(LookAtDisplayTest, ShowingStartsFromTheContainersAuthoredWorldRotation) {
  const engine::Quaternion authored = container.rotation();
  Make();
  display.Show();
  EXPECT_EQ(container.parent(), &screen);
  EXPECT_EQ(container.rotation(), authored);
}

// sceneMode is Trilight or Skybox, because a scene that was already Flat could not show the mode
// being changed and restored. The VR row expects half the flat row's light: 0.6 against 1.2 and
// 0.5 against 1.0.
struct AmbientCase {
  const char* name;
  bool vr;
  engine::AmbientMode sceneMode;
  float shownChannel, shownIntensity;
};

class LookAtLight : public LookAtDisplayTest, public ::testing::WithParamInterface<AmbientCase> {};

// If the second Show took a new backup, Hide would bring back the look-at light, such as 1.2 with
// mode Flat. The four channels differ, so a mixed-up channel or a lost alpha fails too.
TEST_P(LookAtLight, ShowingLightsFlatAndHidingRestoresTheScenesAmbientExactly) {
  using engine::RenderSettings;
  const AmbientCase& c = GetParam();
  VR::OXR::enabled = c.vr;
  RenderSettings::SetAmbientMode(c.sceneMode);
  RenderSettings::SetAmbientSkyColor({0.1f, 0.2f, 0.3f, 0.4f});
  RenderSettings::SetAmbientIntensity(0.7f);
  Make();
  display.Show();
  display.Show();  // a second showing before a hiding keeps the scene's backup
  EXPECT_EQ(RenderSettings::ambientSkyColor(), engine::Color(c.shownChannel));
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), c.shownIntensity);
  EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Flat);
  display.Hide();
  EXPECT_EQ(RenderSettings::ambientSkyColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(RenderSettings::ambientIntensity(), 0.7f);
  EXPECT_EQ(RenderSettings::ambientMode(), c.sceneMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, LookAtLight,
                         ::testing::Values(AmbientCase{"Flat", false, engine::AmbientMode::Trilight, 1.2f, 1.0f},
                                           AmbientCase{"VR", true, engine::AmbientMode::Skybox, 0.6f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookAtDisplayTest, TheRenderTextureExistsOnlyWhileShown) {
  const int before = engine::RenderTexture::aliveCount();
  Make();
  EXPECT_FALSE(cameraNode.activeSelf());
  display.Show();
  display.Show();
  EXPECT_EQ(engine::RenderTexture::aliveCount(), before + 1);
  auto* camera = display.renderTextureCamera.Get();
  ASSERT_TRUE(camera->targetTexture);
  EXPECT_EQ(camera->targetTexture->width, 1024);
  EXPECT_EQ(camera->targetTexture->height, 1024);
  EXPECT_EQ(camera->targetTexture->depth, 24);
  EXPECT_TRUE(camera->targetTexture->IsCreated());
  // Camera and image share one texture, and Hide has to clear both references so that neither
  // keeps it alive.
  EXPECT_EQ(display.rawImage->texture, camera->targetTexture);
  EXPECT_TRUE(cameraNode.activeSelf());
  display.Hide();
  EXPECT_EQ(engine::RenderTexture::aliveCount(), before);
  EXPECT_FALSE(camera->targetTexture);
  EXPECT_FALSE(display.rawImage->texture);
  EXPECT_FALSE(cameraNode.activeSelf());
}

TEST_F(LookAtDisplayTest, WithoutACameraTheRestStillWorks) {
  const int before = engine::RenderTexture::aliveCount();
  display.renderTextureCamera = nullptr;
  Interactable("Mug", Model("MugA"));
  Make();
  display.EnableObjectWithName("Mug");
  display.Show();
  EXPECT_EQ(engine::RenderTexture::aliveCount(), before);
  EXPECT_EQ(engine::RenderSettings::ambientMode(), engine::AmbientMode::Flat);
  display.Hide();
  EXPECT_EQ(Shown(), std::vector<std::string>{"MugA(Clone)"}) << "the model stays on until the next one";
}

class LookAtDisplayWithoutLayer : public LookAtDisplayTest {
 protected:
  LookAtDisplayWithoutLayer() : LookAtDisplayTest(false) {}
};

TEST_F(LookAtDisplayWithoutLayer, InitLogsOnceAndTheModelsKeepTheirLayer) {
  Interactable("Mug", Model("MugA"));
  // Clearing the log here leaves just the messages of Make to count. The model has two nodes, yet
  // the missing layer is reported once.
  world.log().Clear();
  Make();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("\"LookAt\""));
  EXPECT_EQ(display.lookAtModelObjectList.lookAtObjects.at(0).lookAtObject->layer(), 0);
}

class VRLookAtDisplayTest : public LookAtDisplayTest {
 protected:
  // The base fixture is built by now and no test has called Make yet, so the display's Init
  // already sees VR enabled. The rig gets its box and its static flag before its own Init.
  VRLookAtDisplayTest() {
    VR::OXR::enabled = true;
    rig.blackBackgroundBox = &rigNode.AddComponent<VR::OXRBlackBackgroundBox>();
    rig.isStaticRig = true;
    rig.Init();
  }
  engine::Node& rigNode = world.CreateNode("Rig");
  VR::OXR_Rig& rig = rigNode.AddComponent<VR::OXR_Rig>();
};

// In VR the model stands at the screen's position 0, 2, 3 and the flat image is off. The model
// itself is the rotatable object, where the flat display hands out the container.
TEST_F(VRLookAtDisplayTest, ModelsStandAtTheDisplayOnTheUILayerAndTheShownOneTurns) {
  Interactable("Mug", Model("MugA"));
  Make();
  EXPECT_FALSE(imageNode.activeSelf());
  engine::Node& model = *display.lookAtModelObjectList.lookAtObjects.at(0).lookAtObject;
  EXPECT_EQ(model.position(), engine::Vector3(0, 2, 3));
  EXPECT_EQ(model.layer(), UI_LAYER);
  EXPECT_EQ(model.GetChild(0)->layer(), UI_LAYER);

  display.EnableObjectWithName("Mug");
  ASSERT_EQ(rig.blackBackgroundBox->originalRenderQueues().size(), 1u);
  EXPECT_EQ(rig.blackBackgroundBox->originalRenderQueues()[0].node.Get(), &model);
  EXPECT_EQ(display.GetRotatableTransform(), &model);
  display.Show();
  EXPECT_TRUE(container.activeSelf());
  display.Hide();
  EXPECT_FALSE(container.activeSelf());
}

// The light is made under the canvas's parent, so it counts among the holder's children, and the
// second call must reuse it. With the holder at the origin and the canvas at x 1, it sits 0, 0.75,
// -12 from the canvas.
TEST_F(VRLookAtDisplayTest, TheMenuLightIsMadeOnceAboveTheScreensParent) {
  canvas.SetParent(&holder, false);
  canvas.SetLocalPosition({1, 0, 0});
  canvas.SetLocalScale({0.01f, 0.01f, 0.01f});
  UILookAtItemDisplay_LightingController menuLight;
  menuLight.ActivateMenuLightVR(screen);
  menuLight.ActivateMenuLightVR(screen);
  int made = 0;
  for (engine::Node* child : holder.children()) made += child->name() == "LookAtLight";
  EXPECT_EQ(made, 1);
  ASSERT_TRUE(menuLight.light);
  const engine::Vector3 world = menuLight.light->position();
  EXPECT_NEAR(world.x, 1.0f, 1e-4f);
  EXPECT_NEAR(world.y, 0.75f, 1e-4f);
  EXPECT_NEAR(world.z, -12.0f, 1e-4f);
  EXPECT_EQ(menuLight.light->GetComponent<engine::Light>()->cullingMask, 1 << UI_LAYER);
}

// The number of dashes is the depth, none at the root. Hidden is left out as inactive, and B
// prints zeros below a moved A, so positions are not added up along the tree.
TEST(LookAtHierarchy, ListsTheActiveTreeWithDepthDashes) {
  engine::testing::HeadlessWorld w;
  engine::Node& root = w.CreateNode("Root");
  engine::Node& a = w.CreateNode("A", &root);
  a.SetLocalPosition({1, 2.5f, -3});
  w.CreateNode("Hidden", &root).SetActive(false);
  w.CreateNode("B", &a);
  EXPECT_EQ(UILookAtItemDisplay::LogHierarchy(root, 0, false),
            "> Root | pos: (0.00, 0.00, 0.00)\n"
            "-> A | pos: (1.00, 2.50, -3.00)\n"
            "--> B | pos: (0.00, 0.00, 0.00)\n");
}

}  // namespace
}  // namespace Roadmoor::testing
