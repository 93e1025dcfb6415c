// Deals: the four card pictures the platform's generator gives for the tick count of the
// deal, START during a game, SKIP, and what the buttons do before the first deal.
#include "cardcalc_scenario.h"

namespace cardcalc_scenario {
namespace {

using DealTest = CardcalcScenario;

TEST_P(DealTest, TheDealIsTheOneItsTickCountSeeds) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  // The card back until the first deal.
  EXPECT_EQ(CardsOnScreen()[0].value, -1);

  std::uint32_t from = 0, to = 0;
  StartRound(&from, &to);
  const Deal shown = CardsOnScreen();
  for (const Card& card : shown) ASSERT_GT(card.value, 0) << "a picture shows no card";
  // The held clock does not move during the tap: the deal is the one of that very tick.
  EXPECT_EQ(from, to);
  EXPECT_EQ(DealOf(from), shown) << "the tick count " << from << " deals another hand";
  EXPECT_EQ(Expression(), u"");
  EXPECT_GT(BarFill(), 0) << "the count-down did not start at 1";
}

TEST_P(DealTest, StartDuringAGameChangesNothingAndSkipDealsAgainWithoutARow) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  StartRound();
  const Deal first = CardsOnScreen();
  TypeKeys(u"1+");
  const int fill = BarFill();

  TapButton(build().start);
  EXPECT_EQ(CardsOnScreen(), first);
  EXPECT_EQ(Expression(), u"1+");
  EXPECT_EQ(BarFill(), fill);

  const std::uint64_t mark = Mark();
  std::uint32_t from = DeviceNow();
  TapButton(build().skip);
  const std::uint32_t to = DeviceNow();
  const Deal second = CardsOnScreen();
  EXPECT_EQ(DealOf(from), second) << "SKIP did not deal again";
  EXPECT_EQ(from, to);
  EXPECT_EQ(Expression(), u"");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Boxes(mark).empty());
}

TEST_P(DealTest, BeforeTheFirstDealOnlyTheKeysWork) {
  StartGame();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint64_t mark = Mark();
  TypeKeys(u"(1+2)*3-");
  EXPECT_EQ(Expression(), u"(1+2)*3-");
  TapButton(build().calculate);
  TapButton(build().skip);
  EXPECT_EQ(CardsOnScreen()[0].value, -1) << "SKIP dealt";
  EXPECT_TRUE(Boxes(mark).empty());
  EXPECT_EQ(BarFill(), 0);
  EXPECT_EQ(Expression(), u"(1+2)*3-");
  // "<-" takes the last character, and nothing from an empty text. (In cardcalc the key row
  // of "<-" lies below the screen, as its template places it.)
  if (!Control(u"BUTTON", u"<-").empty()) {
    TapButton(u"<-");
    EXPECT_EQ(Expression(), u"(1+2)*3");
    for (int k = 0; k < 8; ++k) TapButton(u"<-");
    EXPECT_EQ(Expression(), u"");
    TypeKeys(u"(1+2)*3-");
  } else {
    EXPECT_EQ(build().name, std::string("cardcalc"));
  }
  // A deal empties whatever the edit held.
  StartRound();
  EXPECT_EQ(Expression(), u"");
}

INSTANTIATE_TEST_SUITE_P(Builds, DealTest, ::testing::Values(&kEnglish, &kChinese),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace cardcalc_scenario
