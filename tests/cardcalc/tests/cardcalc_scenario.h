// The 24 Points game on a booted sample device whose virtual clock the test holds, in the build
// a test is given: its controls as the window table lists them, taps on its keys (each followed
// by the wait until the game is idle), the cards its screen shows and the deal a seed gives,
// its boxes as the journal tells them, its count-down bar's fill and its result rows as the
// screen shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace cardcalc_scenario {

struct Build {
  const char* name;
  const char* path;
  std::u16string start, calculate, skip, label;  // the buttons' and the count-down label's captions
  std::u16string level;                           // the level the game starts with
  std::uint32_t period_ms;                        // its step period
  std::string succeed, failure;                   // the result texts, UTF-8 as the journal holds them
};

extern const Build kEnglish;
extern const Build kChinese;
// The build's name in a test's name.
void PrintTo(const Build* build, std::ostream* out);

struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

struct Card {
  int set = 0, value = 0;
  bool operator==(const Card&) const = default;
};
using Deal = std::array<Card, 4>;

// What the platform's generator deals after srand(seed): the four values, then each one's set.
Deal DealOf(std::uint32_t seed);

class CardcalcScenario : public devsim::scenario::ScenarioTest, public ::testing::WithParamInterface<const Build*> {
 protected:
  const Build& build() const { return *GetParam(); }

  // Boots the sample image on the virtual clock, which the test holds, and starts the game;
  // returns once it shows and is idle.
  void StartGame();
  std::optional<std::uint32_t> WaitGameExit() { return device_.WaitExit(game_); }
  bool GameRuns() { return device_.FindWindow(u"Dialog").has_value(); }
  // The device's clock as the game reads it (GetTickCount).
  std::uint32_t DeviceNow();

  // ---- Controls ----
  // The screen rectangle of the game's control of that class and title, the part of it the pen
  // reaches (not under the task bar, not off the screen); empty when none.
  Area Control(const std::u16string& class_name, const std::u16string& title = {}, int nth = 0);
  // A tap at the middle of the reachable part of the button with that caption.
  std::uint32_t UnderTest() const override { return game_.pid; }
  void TapButton(const std::u16string& caption);
  // Taps the symbol keys one after the other.
  void TypeKeys(const std::u16string& symbols);
  bool KeyReachable(char16_t symbol);
  std::u16string Expression();
  // START, and the tick counts between which the game dealt.
  void StartRound(std::uint32_t* from = nullptr, std::uint32_t* to = nullptr);

  // ---- Cards ----
  Deal CardsOnScreen();
  // The first tick count from `from` on that deals these values, in any order.
  static std::uint32_t TickDealing(std::array<int, 4> values, std::uint32_t from);
  // Skips, a millisecond apart, until a deal has an expression of the keys the pen reaches that is valid and gives
  // 24 (`win`) or not; the expression, or empty when no deal had one. `dealt`, when given,
  // becomes the device time just before the last SKIP.
  std::u16string SkipToExpression(bool win, std::uint32_t* dealt = nullptr);
  static std::vector<std::u16string> Expressions(const std::array<int, 4>& values);

  // ---- Boxes ----
  std::uint64_t Mark() const { return device_.JournalSize(); }
  // The boxes shown from `mark` on, each "MessageBox [caption] text".
  std::vector<std::string> Boxes(std::uint64_t mark) const;
  // The device time of the first box from `mark` on whose journal line holds `text` (such as
  // BoxText(...)), once it shows.
  std::optional<std::uint32_t> WaitBox(const std::string& text, std::uint64_t mark);
  // Enter to the box in front, then the wait until the game is idle.
  void AnswerBox();
  int OpenBoxes();

  // ---- Count-down bar and results ----
  // How many pixels of the bar's middle line the fill covers.
  int BarFill();
  struct Row {
    std::vector<std::uint32_t> number, result;  // the pixels of the row's two cells
  };
  // The rows the results list shows, read against its look before the first row came.
  std::vector<Row> Rows();
  void KeepEmptyList();
  std::string BoxText(const std::string& result) const { return "MessageBox [] " + result; }

 private:
  std::vector<std::uint32_t> Pixels(const Area& a);

  devsim::scenario::Program game_;
  std::vector<std::uint32_t> empty_list_, empty_bar_;
};

}  // namespace cardcalc_scenario
