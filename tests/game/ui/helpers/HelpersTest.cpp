/*
 * Checks the static text, colour and direction helpers against fixed inputs, with no app or screen
 * needed.
 */
#include <gtest/gtest.h>

#include "game/ui/helpers/Utils.h"

using namespace Tavrin::Helpers;

TEST(Utils, TextHelpers) {
  EXPECT_EQ(Utils::SecondToMinute(125), "02:05");
  // 59.6 rounds to 60 seconds, and the extra minute is not carried over.
  EXPECT_EQ(Utils::SecondToMinute(59.6f), "00:60") << "seconds are rounded as the timer always showed them";
  struct NameCase {
    std::string name;
    bool ok;
  };
  // The accepted length runs from 4 to 30, both included, and accented letters are allowed.
  for (const auto& c : {NameCase{"abc", false}, NameCase{"abcd", true}, NameCase{std::string(30, 'x'), true},
                        NameCase{std::string(31, 'x'), false}, NameCase{"Chiến", true}})
    EXPECT_EQ(Utils::IsUserNameAvailable(c.name), c.ok) << c.name;
}

TEST(Utils, HexToColorAndDirections) {
  EXPECT_EQ(Utility::HexToColor("#FAB037"), (engine::Color{250, 176, 55, 255}));
  // Eight digits carry the alpha last, 80 in hex being 128; six digits give an opaque colour.
  EXPECT_EQ(Utility::HexToColor("76617D80"), (engine::Color{0x76, 0x61, 0x7D, 128}));
  EXPECT_EQ(Utility::HexToColor("0xFFFFFF"), engine::Color::White());
  EXPECT_NEAR(Utils::GetDirection({0, 0}, {0, 1}), 0, 1e-4) << "straight up is 0";
  // Right is -90, so angles grow anticlockwise from straight up.
  EXPECT_NEAR(Utils::GetDirection({0, 0}, {1, 0}), -90, 1e-4);
  EXPECT_FALSE(Utils::Approximately({0, 0, 0}, {0, 0, 0}, 1)) << "z must differ by at least d";
}
