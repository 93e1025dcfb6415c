/*
 * Drives the card game on a held virtual clock and reads its state back from outside, through the
 * window table, the screen's pixels and the journal. StartGame has to come first: it fills game_,
 * by which the controls are found, and keeps the look of the empty list and bar that Rows and
 * BarFill compare against. Cards are recognized by matching the screen with pictures drawn on the
 * test's side; their values feed Expressions, whose texts SkipToExpression tries until one fits.
 * DealOf repeats the dealing arithmetic, so TickDealing can search for a tick count without
 * touching the device.
 */
#include "cardcalc_scenario.h"

#include <algorithm>
#include <cstdlib>

#include "content/cards.h"
#include "expression/check_expression.h"
#include "expression/kd_expression.h"

namespace cardcalc_scenario {

const Build kEnglish{"cardcalc",      "\\NandFlash\\app\\cardcalc.exe", u"START GAME", u"CALCULATE EXPRESSION",
                     u"SKIP",         u"COUNT DOWN:",                   u"Midding",    7000,
                     "Succeed",       "Failure"};
const Build kChinese{"cardcalczh", "\\NandFlash\\app\\cardcalczh.exe", u"开始游戏", u"计算表达式", u"跳过", u"进度条",
                     u"困难",      5000,                               "成功",     "失败"};

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

// The platform C library's generator, written out here so that the test does not trust the
// runtime's copy.
struct Generator {
  std::uint32_t state;
  int Next() {
    // The state wraps at 32 bits and the result is its bits 16 to 30, so 0 to 32767. From state 0
    // the next state is 2531011, and 2531011 >> 16 gives 38.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

int Difference(std::uint32_t pixel, image::Rgb expected) {
  return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - expected.r) +
         std::abs(static_cast<int>((pixel >> 8) & 0xFF) - expected.g) + std::abs(static_cast<int>(pixel & 0xFF) - expected.b);
}

// Drawn once, on the first call. CardsOnScreen turns an index back into a card, so the order must
// stay set by set, with the values ascending inside each.
const std::vector<image::Canvas>& CardPictures() {
  static const std::vector<image::Canvas> pictures = [] {
    std::vector<image::Canvas> all;
    for (int set = 0; set < image::kCardSets; ++set)
      for (int value = 1; value <= image::kCardValues; ++value) all.push_back(image::DrawCard(set, value));
    return all;
  }();
  return pictures;
}

std::u16string Text(int value) {
  std::u16string text;
  for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
  return text;
}

}  // namespace

void PrintTo(const Build* build, std::ostream* out) { *out << build->name; }

Deal DealOf(std::uint32_t seed) {
  Generator g{seed};
  Deal deal;
  // All four values are drawn before the first set; drawing value and set card by card would
  // change the deal. Seed 0 draws 38 first, and 38 % 12 + 1 makes the first card a 3.
  for (Card& card : deal) card.value = g.Next() % 12 + 1;
  for (Card& card : deal) card.set = g.Next() % 3;
  return deal;
}

void CardcalcScenario::StartGame() {
  devsim::scenario::BootConfig config;
  config.image = devsim::scenario::BootConfig::Image::kSample;
  config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
  BootDevice(config);
  // Device time moves only when the test says: a deal's tick count is the one read before it.
  ASSERT_TRUE(device_.HoldClock());
  std::string error;
  auto game = device_.Start(build().path, "", &error);
  ASSERT_TRUE(game) << error;
  game_ = *game;
  ASSERT_TRUE(device_.WaitVisible(u"Dialog")) << "the game did not show";
  ASSERT_TRUE(device_.WaitIdle(game_.pid)) << "the game did not settle";
  KeepEmptyList();
}

std::uint32_t CardcalcScenario::DeviceNow() { return static_cast<std::uint32_t>(device_.Now()); }

Area CardcalcScenario::Control(const std::u16string& class_name, const std::u16string& title, int nth) {
  const std::vector<devsim::client::WindowInfo> windows = device_.Windows();
  int bottom = kScreenHeight;
  std::uint32_t dialog = 0;
  // Controls are matched by their parent, so the dialog's id must be known before the second pass;
  // this way the table's order does not matter.
  for (const auto& w : windows) {
    if (w.class_name == u"HHTaskBar" && w.visible) bottom = std::min(bottom, static_cast<int>(w.top));
    if (w.parent == 0 && w.class_name == u"Dialog" && w.owner_pid == game_.pid) dialog = w.id;
  }
  for (const auto& w : windows) {
    if (dialog == 0 || w.parent != dialog || w.class_name != class_name || (!title.empty() && w.title != title)) continue;
    if (nth-- > 0) continue;
    // Clipping can turn a hidden control inside out, which empty() reports: with a task bar
    // starting at 450, a button from 455 to 475 becomes 455 to 450.
    return Area{std::max(0, static_cast<int>(w.left)), std::max(0, static_cast<int>(w.top)),
                std::min(kScreenWidth, static_cast<int>(w.right)), std::min(bottom, static_cast<int>(w.bottom))};
  }
  return {};
}

void CardcalcScenario::TapButton(const std::u16string& caption) {
  const Area a = Control(u"BUTTON", caption);
  ASSERT_FALSE(a.empty()) << "no reachable button " << std::string(caption.begin(), caption.end());
  Tap((a.left + a.right) / 2, (a.top + a.bottom) / 2);
}

bool CardcalcScenario::KeyReachable(char16_t symbol) {
  const Area a = Control(u"BUTTON", std::u16string(1, symbol));
  // A missing key has height 0 and a covered one may have a negative height, so both fail here
  // along with a sliver under 4 pixels.
  return a.bottom - a.top >= 4;
}

void CardcalcScenario::TypeKeys(const std::u16string& symbols) {
  for (char16_t s : symbols) {
    TapButton(std::u16string(1, s));
    // A failed ASSERT in TapButton leaves only TapButton, so the loop has to look for it.
    if (HasFatalFailure()) return;
  }
}

std::u16string CardcalcScenario::Expression() {
  for (const auto& w : device_.Windows())
    if (w.class_name == u"EDIT" && w.owner_pid == game_.pid) return w.title;
  // An edit without text gives an empty string, so a missing edit needs an answer that differs
  // from it.
  return u"<no edit>";
}

void CardcalcScenario::StartRound(std::uint32_t* from, std::uint32_t* to) {
  const std::uint32_t before = DeviceNow();
  TapButton(build().start);
  if (from) *from = before;
  if (to) *to = DeviceNow();
}

std::vector<std::uint32_t> CardcalcScenario::Pixels(const Area& a) {
  std::vector<std::uint32_t> pixels;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) pixels.push_back(device_.Pixel(x, y));
  return pixels;
}

Deal CardcalcScenario::CardsOnScreen() {
  Deal deal;
  const std::vector<image::Canvas>& pictures = CardPictures();
  for (int k = 0; k < 4; ++k) {
    const Area a = Control(u"STATIC", {}, k);
    const int width = std::min(image::kCardWidth, a.right - a.left), height = std::min(image::kCardHeight, a.bottom - a.top);
    const std::vector<std::uint32_t> shown = Pixels(Area{a.left, a.top, a.left + width, a.top + height});
    // Stays -1 when the control is missing or fully covered, which leaves the card at {-1, -1}.
    // One pixel in four is sampled, so the limit of width * height / 4 below allows an average
    // difference of about 1 per sample: 80 x 100 pixels give 2000 samples and a limit of 2000.
    long best = -1;
    deal[k] = Card{-1, -1};
    for (std::size_t i = 0; i < pictures.size() && width > 0 && height > 0; ++i) {
      long sum = 0;
      // The sum can only grow, so a picture is given up at the first row where it reaches the best
      // one so far.
      for (int y = 0; y < height && (best < 0 || sum < best); y += 2)
        for (int x = 0; x < width; x += 2) sum += Difference(shown[static_cast<std::size_t>(y) * width + x], pictures[i].At(x, y));
      if (best < 0 || sum < best) {
        best = sum;
        deal[k] = Card{static_cast<int>(i) / image::kCardValues, static_cast<int>(i) % image::kCardValues + 1};
      }
    }
    // Only the picture itself, pixel for pixel (up to rounding), counts as shown.
    if (best < 0 || best > static_cast<long>(width) * height / 4) deal[k] = Card{-1, -1};
  }
  return deal;
}

// Both sides are sorted, so order is ignored but duplicates still count. The values must lie in 1
// to 12: others are never dealt, and the search has no other end.
std::uint32_t CardcalcScenario::TickDealing(std::array<int, 4> values, std::uint32_t from) {
  std::sort(values.begin(), values.end());
  for (std::uint32_t tick = from;; ++tick) {
    const Deal deal = DealOf(tick);
    std::array<int, 4> dealt{deal[0].value, deal[1].value, deal[2].value, deal[3].value};
    std::sort(dealt.begin(), dealt.end());
    if (dealt == values) return tick;
  }
}

std::vector<std::u16string> CardcalcScenario::Expressions(const std::array<int, 4>& values) {
  static const char16_t kOps[] = u"+-*/";
  std::vector<std::u16string> texts;
  // Positions are permuted, not values, so there are 24 orders even when cards are equal; equal
  // cards just repeat some texts. It must start sorted for next_permutation to visit them all.
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    const std::u16string a = Text(values[order[0]]), b = Text(values[order[1]]), c = Text(values[order[2]]),
                         d = Text(values[order[3]]);
    for (int ops = 0; ops < 64; ++ops) {
      // Two bits pick each operator: ops = 27 is binary 01 10 11, read from the right as / for p,
      // * for q and - for r.
      const std::u16string p(1, kOps[ops & 3]), q(1, kOps[(ops >> 2) & 3]), r(1, kOps[ops >> 4]);
      for (const std::u16string& text :
           {a + p + b + q + c + r + d, u"((" + a + p + b + u")" + q + c + u")" + r + d,
            u"(" + a + p + u"(" + b + q + c + u"))" + r + d, u"(" + a + p + b + u")" + q + u"(" + c + r + d + u")",
            a + p + u"((" + b + q + c + u")" + r + d + u")", a + p + u"(" + b + q + u"(" + c + r + d + u"))"}) {
        // Four two-digit values, three operators and two pairs of brackets make 8 + 3 + 4 = 15
        // characters, just within the limit.
        if (text.size() <= 15) texts.push_back(text);
      }
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return texts;
}

std::u16string CardcalcScenario::SkipToExpression(bool win, std::uint32_t* dealt) {
  std::u16string reachable;
  for (char16_t s : std::u16string(u"0123456789+-*/()"))
    if (KeyReachable(s)) reachable += s;
  // When the first deal already fits, no SKIP happens and dealt keeps what the caller put there,
  // so it should hold the round's own deal time beforehand.
  for (int deal = 0; deal < 60; ++deal) {
    const Deal cards = CardsOnScreen();
    const std::array<int, 4> values{cards[0].value, cards[1].value, cards[2].value, cards[3].value};
    for (const std::u16string& text : Expressions(values)) {
      if (text.find_first_not_of(reachable) != std::u16string::npos) continue;
      if (!CheckExpression(CString(text.c_str()), values[0], values[1], values[2], values[3]).IsEmpty()) continue;
      const std::optional<std::int32_t> value = KDExpression(text.c_str()).Calculate();
      // An expression without a result compares unequal to 24, so it counts as a losing one.
      if ((value == 24) == win) return text;
    }
    // The held clock stands still: the next deal needs a tick count of its own.
    if (!device_.AdvanceClock(1)) break;
    if (dealt) *dealt = DeviceNow();
    TapButton(build().skip);
    if (HasFatalFailure()) break;
  }
  return {};
}

std::vector<std::string> CardcalcScenario::Boxes(std::uint64_t mark) const {
  std::vector<std::string> boxes;
  for (const std::string& line : device_.JournalLines(mark)) {
    const std::size_t at = line.find("MessageBox [");
    // Cutting off the stamp in front lets callers compare the entry with BoxText directly.
    if (at != std::string::npos) boxes.push_back(line.substr(at));
  }
  return boxes;
}

std::optional<std::uint32_t> CardcalcScenario::WaitBox(const std::string& text, std::uint64_t mark) {
  const std::optional<std::string> line = device_.WaitLog(text, mark);
  if (!line) {
    // ASSERT needs a void function, so the failure is recorded here and the empty result tells the
    // caller to stop.
    ADD_FAILURE() << "no box \"" << text << "\"";
    return std::nullopt;
  }
  // Parsing ends at the first character that is not a digit, which leaves the stamp at the head of
  // the line.
  const std::uint32_t at = static_cast<std::uint32_t>(std::strtoull(line->c_str(), nullptr, 10));
  if (!device_.WaitVisible(u"MessageBox") || !device_.WaitIdle(game_.pid)) {
    ADD_FAILURE() << "the box \"" << text << "\" did not settle";
    return std::nullopt;
  }
  return at;
}

void CardcalcScenario::AnswerBox() {
  ASSERT_TRUE(device_.Key(0x0D));
  ASSERT_TRUE(device_.WaitIdle(game_.pid));
}

int CardcalcScenario::OpenBoxes() {
  int n = 0;
  for (const auto& w : device_.Windows()) n += w.class_name == u"MessageBox" && w.visible;
  return n;
}

// Must run before the first round: a row or fill already on screen would become part of the
// baseline and go unseen by Rows and BarFill.
void CardcalcScenario::KeepEmptyList() {
  empty_list_ = Pixels(Control(u"SysListView32"));
  const Area bar = Control(u"msctls_progress32");
  const int middle = (bar.top + bar.bottom) / 2;
  empty_bar_ = Pixels(Area{bar.left, middle, bar.right, middle + 1});
}

int CardcalcScenario::BarFill() {
  const Area bar = Control(u"msctls_progress32");
  const int middle = (bar.top + bar.bottom) / 2;
  // The bar may be read while it paints: only a look that two reads in a row agree on counts.
  int fill = -1;
  // Starting from -1, at least two reads are made: reads of 40, 44 and 44 pixels return 44.
  for (;;) {
    const std::vector<std::uint32_t> line = Pixels(Area{bar.left, middle, bar.right, middle + 1});
    int now = 0;
    for (std::size_t x = 0; x < line.size() && x < empty_bar_.size(); ++x) now += line[x] != empty_bar_[x];
    if (now == fill) return fill;
    fill = now;
  }
}

std::vector<CardcalcScenario::Row> CardcalcScenario::Rows() {
  const Area list = Control(u"SysListView32");
  const std::vector<std::uint32_t> shown = Pixels(list);
  const int width = list.right - list.left, height = list.bottom - list.top;
  auto changed = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * width + x;
    return i < shown.size() && i < empty_list_.size() && shown[i] != empty_list_[i];
  };
  // Column 0 ("No.") is the first 50 pixels inside the border, column 1 the next 100.
  const int number_right = std::min(width, 52), result_right = std::min(width, 152);
  std::vector<int> tops;
  int band = 0;
  bool in_band = false;
  // Only the number column decides where a row lies. A scan line without ink ends a row's band, so
  // each number has to be unbroken from top to bottom.
  for (int y = 0; y < height; ++y) {
    bool ink = false;
    for (int x = 2; x < number_right && !ink; ++x) ink = changed(x, y);
    if (ink && !in_band) tops.push_back(y);
    if (ink && tops.size() == 1) band = y - tops[0] + 1;
    in_band = ink;
  }
  // The rows lie a fixed pitch apart; each cell is read over one pitch around its number.
  const int pitch = tops.size() > 1 ? tops[1] - tops[0] : band + 6;
  std::vector<Row> rows;
  for (int top : tops) {
    Row row;
    const int first = top - (pitch - band) / 2;
    for (int y = std::max(0, first); y < std::min(height, first + pitch); ++y) {
      for (int x = 2; x < number_right; ++x) row.number.push_back(shown[static_cast<std::size_t>(y) * width + x]);
      for (int x = number_right; x < result_right; ++x) row.result.push_back(shown[static_cast<std::size_t>(y) * width + x]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace cardcalc_scenario
