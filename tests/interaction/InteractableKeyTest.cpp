/*
 * Checks how an interaction key such as "Window.Open" is judged and split at its dot, and how a
 * key is made from ready parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/InteractableKey.h"

namespace Roadmoor::testing {
namespace {

TEST(InteractableKey, SplitsAKeyIntoItsHalvesAndJudgesItsFormat) {
  struct Case {
    const char* key;
    bool valid;
    const char* interactable;
    const char* interaction;
  };
  // Validity and splitting are separate: "Window." is not valid but still yields its first half,
  // while three parts, as in "Window.Open.Now" or "Window..Open", leave both halves empty.
  for (const Case& c :
       {Case{"Window", true, "Window", ""}, Case{"Window.Open", true, "Window", "Open"},
        Case{"Window.Open.Now", false, "", ""}, Case{"", false, "", ""}, Case{"Window.", false, "Window", ""},
        Case{".Open", false, "", "Open"}, Case{".", false, "", ""}, Case{"Window..Open", false, "", ""}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(InteractableKey::IsValidFormat(c.key), c.valid);
    const InteractableKey key(std::string_view{c.key});
    EXPECT_EQ(key.interactableKey, c.interactable);
    EXPECT_EQ(key.interactionKey, c.interaction);
    EXPECT_EQ(key.hasInteractableKey(), *c.interactable != '\0');
    EXPECT_EQ(key.hasInteractionKey(), *c.interaction != '\0');
  }
}

TEST(InteractableKey, FromPartsTakesTheFirstTwo) {
  const std::vector<std::string> three = {"Window", "Open", "Now"};
  // Further parts are ignored here, while a third part in a string empties both halves.
  const InteractableKey full(three);
  EXPECT_EQ(full.interactableKey, "Window");
  EXPECT_EQ(full.interactionKey, "Open");
  // An empty span is allowed.
  const InteractableKey none(std::span<const std::string>{});
  EXPECT_FALSE(none.hasInteractableKey());
  EXPECT_FALSE(none.hasInteractionKey());
}

}  // namespace
}  // namespace Roadmoor::testing
