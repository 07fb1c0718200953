#include <gtest/gtest.h>

#include "engine/loc/LocalizationPackage.h"

namespace engine::loc {
namespace {

TEST(LocalizationPackageTerms, ExistOnlyUnderTheirExactKeyAndGoWithTheirLanguages) {
  LocalizationPackage::SetLanguages({{"English", "en"}, {"German", "de"}});
  LocalizationPackage::AddTerm("Menu.Start", {"Start", "Los"});
  EXPECT_TRUE(LocalizationPackage::HasTerm("Menu.Start"));
  EXPECT_FALSE(LocalizationPackage::HasTerm("menu.start"));
  EXPECT_FALSE(LocalizationPackage::HasTerm("Menu"));
  // Their translations follow the old languages, so new languages bring new terms.
  LocalizationPackage::SetLanguages({{"English", "en"}});
  EXPECT_FALSE(LocalizationPackage::HasTerm("Menu.Start"));
}

}  // namespace
}  // namespace engine::loc
