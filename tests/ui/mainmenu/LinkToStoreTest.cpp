/*
 * Runs the openers of LinkToStore over a table of arguments and checks which address reaches the
 * application's list of opened URLs and whether a line is logged. The list carries over from case
 * to case, so each case compares its length before and after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/testing/HeadlessWorld.h"
#include "ui/mainmenu/LinkToStore.h"

namespace Roadmoor::testing {
namespace {

TEST(LinkToStore, OpensOnlyWebAddressesAsOneArgumentAndNothingForAnEmptyOne) {
  engine::testing::HeadlessWorld world;
  auto& link = world.CreateWith<LinkToStore>("Link");
  struct Case {
    void (LinkToStore::*open)(std::string);
    std::string argument;
    std::string opened;  // empty: nothing is opened
    bool logged;
  };
  // The store and page openers put their prefix before the argument as it stands: "page" opens the
  // prefix followed by "page", and spaces or semicolons stay inside that one string.
  const std::string store(LinkToStore::APPSTORE_URL_PREFIX), social(LinkToStore::FACEBOOK_PREFIX);
  const Case cases[] = {
      {&LinkToStore::OpenAppWebsite, "https://example.org/a?b=1", "https://example.org/a?b=1", false},
      {&LinkToStore::OpenAppWebsite, "HTTP://example.org", "HTTP://example.org", false},
      {&LinkToStore::OpenAppWebsite, "file:///etc/passwd", "", true},
      {&LinkToStore::OpenAppWebsite, "javascript:alert(1)", "", true},
      {&LinkToStore::OpenAppWebsite, "example.org", "", true},
      {&LinkToStore::OpenAppWebsite, "", "", false},
      {&LinkToStore::OpenAppStore, "com.x; rm -rf ~ $(id)", store + "com.x; rm -rf ~ $(id)", false},
      {&LinkToStore::OpenAppFacebookPage, "page", social + "page", false},
      {&LinkToStore::OpenAppStore, "", "", false},
  };
  for (const Case& c : cases) {
    world.log().Clear();
    const std::size_t before = engine::Application::OpenedURLs().size();
    (link.*c.open)(c.argument);
    const auto& opened = engine::Application::OpenedURLs();
    if (c.opened.empty()) {
      EXPECT_EQ(opened.size(), before) << c.argument;
    } else {
      // Stops the test if nothing was added, since back() below needs an entry.
      ASSERT_EQ(opened.size(), before + 1) << c.argument;
      EXPECT_EQ(opened.back(), c.opened);
    }
    // A refused address logs one line. An empty argument opens nothing either, but does so
    // silently.
    EXPECT_EQ(world.log().entries.size(), c.logged ? 1u : 0u) << c.argument;
  }
}

}  // namespace
}  // namespace Roadmoor::testing
