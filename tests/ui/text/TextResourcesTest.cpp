/*
 * Checks three components that fill a text label: from a file on disk, from the application
 * version and from a text asset. The fixture points the application at an in-memory disk when a
 * test needs one, and builds each label and its component on an inactive node. Tests then
 * activate, disable or step the node and read the label and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/ui/Text.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/DisplayApplicationVersion.h"
#include "ui/text/LoadTextResource.h"
#include "ui/text/LoadTextResourceOnDemand.h"

namespace text_testing {
namespace {

class TextResourcesTest : public TextTest {
 protected:
  // The application's configuration outlives a single test, and UseDisk gives it the address of a
  // member. The body runs before members are destroyed, so configuring without that file system
  // here keeps a dangling pointer from staying behind.
  ~TextResourcesTest() override {
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }
  // Call this before StartServices, as the first test does. It returns void because ASSERT macros
  // need that.
  void UseDisk() {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", "/data"}, .contentPath = "/content", .fileSystem = &disk},
        error))
        << error;
  }
  // Hands back a component on a node that is still inactive, so a test can set more fields before
  // it wakes. The label comes back through the pointer reference.
  template <class T>
  T& LabelledBy(engine::Text*& label) {
    engine::Node& node = InactiveNode("Label");
    label = &node.AddComponent<engine::Text>();
    label->fontSize = 18;
    T& component = node.AddComponent<T>();
    component.text = label;
    return component;
  }

  engine::testing::CrashingFileSystem disk;
};

TEST_F(TextResourcesTest, TheBuildVersionIsShownWhileEnabled) {
  UseDisk();
  ASSERT_TRUE(disk.CreateDirectories("/content/StreamingAssets").ok());
  ASSERT_TRUE(
      disk.WriteAtomic("/content/StreamingAssets/build_version.txt", "Version: 1.0.0\nBuild: b1").ok());
  StartServices();
  engine::Text* label = nullptr;
  auto& version = LabelledBy<Roadmoor::LoadTextResourceOnDemand>(label);
  version.node().SetActive(true);
  EXPECT_EQ(label->text(), "Version: 1.0.0\nBuild: b1");
  EXPECT_EQ(label->fontSize, 18) << "the render resolution's factor is 1";
  // Changing the size while enabled shows that disabling restores the original 18 as well as
  // clearing the text.
  label->fontSize = 40;
  version.SetEnabled(false);
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->fontSize, 18);

  // The file is read again on enabling, so removing it in between leaves the label empty and logs
  // a message.
  ASSERT_TRUE(disk.Remove("/content/StreamingAssets/build_version.txt").ok());
  version.SetEnabled(true);
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(log->Contains("No build version information available!"));
}

TEST_F(TextResourcesTest, TheApplicationVersionAndATextAssetFillTheirLabels) {
  StartServices();
  engine::Text* label = nullptr;
  auto& version = LabelledBy<Roadmoor::DisplayApplicationVersion>(label);
  version.node().SetActive(true);
  EXPECT_EQ(label->text(), "Version " + engine::Application::version());
  EXPECT_EQ(engine::Application::version(), "1.0.0");

  engine::Text* credits = nullptr;
  auto& resource = LabelledBy<Roadmoor::LoadTextResource>(credits);
  // The three leading bytes are a UTF-8 byte order mark, which must not reach the label.
  resource.textAsset = std::make_shared<engine::TextAsset>("\xEF\xBB\xBFThanks to everyone");
  resource.node().SetActive(true);
  EXPECT_EQ(credits->text(), "");
  world.Step();
  EXPECT_EQ(credits->text(), "Thanks to everyone") << "at its first start";

  // Cleared so that the count covers just the two components below, which have no label and report
  // one error each.
  log->Clear();
  world.CreateWith<Roadmoor::LoadTextResource>("Empty");
  world.CreateWith<Roadmoor::DisplayApplicationVersion>("Empty");
  world.Step();
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace text_testing
