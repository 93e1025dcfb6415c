// On the device: the combo boxes' lists drop as pop-up windows above the gallery, an item is
// chosen by a tap, a tap outside closes the list, and keys work the drop-down list.
#include <gtest/gtest.h>

#include "gallery_scenario.h"

namespace controls_scenario {
namespace {

using Lines = std::vector<std::string>;

class ComboScenarioTest : public GalleryTest {};

TEST_F(ComboScenarioTest, ATapDropsTheListATapOnAnItemChoosesItATapOutsideCancels) {
  // The sorted drop-down combo box shows "Midding".
  const Area combo = Place(kDropDown);
  const int arrow_x = combo.right - 10;
  EXPECT_EQ(State().count("drop"), 0u);  // no input yet
  auto mark = Mark();
  Tap(arrow_x, combo.CentreY());
  EXPECT_EQ(Told(mark), (Lines{"command 400 3", "command 400 7"}));  // CBN_SETFOCUS, CBN_DROPDOWN
  Area list{};
  ASSERT_TRUE(Visible(u"ComboLBox", &list));
  EXPECT_EQ(list.left, combo.left);
  EXPECT_EQ(list.top, combo.bottom);
  EXPECT_EQ(list.right, combo.right);
  EXPECT_EQ(State()["drop"], "-1:Midding:1");
  // Three items in the list's frame; "Midding", the second in order, is lit.
  const int item = (list.bottom - list.top - 2) / 3;
  EXPECT_EQ(list.bottom - list.top, 3 * item + 2);
  EXPECT_EQ(device_.Pixel(list.left, list.top), 0u);
  EXPECT_EQ(device_.Pixel(list.right - 18, list.top + 1 + item + item / 2), kHighlight);
  EXPECT_EQ(device_.Pixel(list.right - 18, list.top + 1 + item / 2), kWhite);

  mark = Mark();
  Tap(list.left + 52, list.top + 1 + item / 2);  // "Difficult"
  EXPECT_EQ(Told(mark), (Lines{"command 400 1", "command 400 9", "command 400 8"}));
  EXPECT_EQ(State()["drop"], "0:Difficult:0");
  EXPECT_FALSE(Visible(u"ComboLBox"));
  // The gallery shows where the list was.
  EXPECT_EQ(device_.Pixel(list.right - 18, list.top + 8), kBackground);

  Tap(arrow_x, combo.CentreY());
  ASSERT_TRUE(Visible(u"ComboLBox"));
  mark = Mark();
  Tap(600, 440);  // outside: the list closes and the tap goes no further
  EXPECT_EQ(Told(mark), (Lines{"command 400 10", "command 400 8"}));
  EXPECT_EQ(State()["drop"], "0:Difficult:0");
  EXPECT_FALSE(Visible(u"ComboLBox"));
}

TEST_F(ComboScenarioTest, KeysMoveThroughTheDroppedListAndEnterTakesTheItem) {
  // The unsorted drop-down list has its third item selected.
  auto mark = Mark();
  TapOn(kDropList);
  EXPECT_EQ(State()["list"], "2:困难:1");
  Area list{};
  ASSERT_TRUE(Visible(u"ComboLBox", &list));
  Key(0x28);  // down
  Key(0x28);
  EXPECT_EQ(State()["list"], "2:困难:1");  // only lit so far
  Key(0x0D);
  EXPECT_EQ(State()["list"], "4:二:0");
  EXPECT_EQ(Told(mark), (Lines{"command 401 3", "command 401 7", "command 401 1", "command 401 9", "command 401 8"}));
  // Closed, the arrow keys move the selection themselves.
  mark = Mark();
  Key(0x26);  // up
  EXPECT_EQ(State()["list"], "3:一:0");
  EXPECT_EQ(Told(mark), (Lines{"command 401 1"}));
  // Esc in the dropped list closes it without a choice, and the dialog stays.
  TapOn(kDropList);
  mark = Mark();
  Key(0x1B);
  EXPECT_EQ(State()["list"], "3:一:0");
  EXPECT_FALSE(Visible(u"ComboLBox"));
  EXPECT_EQ(Told(mark), (Lines{"command 401 10", "command 401 8"}));
}

}  // namespace
}  // namespace controls_scenario
