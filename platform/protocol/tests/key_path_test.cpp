// Key paths as the registry tells keys apart: an identity is matched without being built, and
// a path the server refuses matches nothing.
#include <gtest/gtest.h>

#include "protocol/key_path.h"
#include "protocol/registry.h"

namespace devsim::key_path {
namespace {

// The identity is nullopt for a path that must be refused.
struct IdentityCase {
  std::u16string path;
  std::optional<std::u16string> identity;
};

class KeyIdentityTest : public ::testing::TestWithParam<IdentityCase> {};

// Holds KeyIdentity and HasIdentity to the same answer for a path. Identities one character too
// long or too short must fail, so a comparison that stops at a common prefix does not pass.
TEST_P(KeyIdentityTest, IsFoundAndMatchedAlike) {
  const IdentityCase& c = GetParam();
  EXPECT_EQ(KeyIdentity(c.path), c.identity);
  if (c.identity) {
    EXPECT_TRUE(HasIdentity(c.path, *c.identity));
    EXPECT_FALSE(HasIdentity(c.path, *c.identity + u"x"));
    EXPECT_FALSE(HasIdentity(c.path + u"x", *c.identity));
    // An empty identity cannot be shortened: size() - 1 would wrap round and substr would return
    // the same empty text, which does match.
    if (!c.identity->empty()) {
      EXPECT_FALSE(HasIdentity(c.path, c.identity->substr(0, c.identity->size() - 1)));
    }
  } else {
    EXPECT_FALSE(HasIdentity(c.path, u""));
    EXPECT_FALSE(HasIdentity(c.path, u"a\\b"));
  }
}

const std::u16string kLongest(kind::kRegMaxComponentChars, u'K');

// One separator at either end is dropped, while an empty component in the middle refuses the path.
// Lower-casing reaches past ASCII to accented Latin, Cyrillic and Greek letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyIdentityTest,
    ::testing::Values(IdentityCase{u"RoRirovove\\LanguageReg", u"rorirovove\\languagereg"},
                      IdentityCase{u"\\ROrirovove\\languageREG\\", u"rorirovove\\languagereg"},
                      IdentityCase{u"", u""}, IdentityCase{u"\\", u""},
                      IdentityCase{u"\x0416\x0401\x00C9\x0391", u"\x0436\x0451\x00E9\x03B1"},
                      IdentityCase{u"a\\\\b", std::nullopt}, IdentityCase{u"\\\\", u""},
                      IdentityCase{kLongest, std::u16string(kind::kRegMaxComponentChars, u'k')},
                      IdentityCase{kLongest + u"K", std::nullopt},
                      IdentityCase{std::u16string(kind::kRegMaxPathChars + 1, u'a'), std::nullopt}));

}  // namespace
}  // namespace devsim::key_path
