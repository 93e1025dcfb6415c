// On the device, what the gallery being a dialog brings: the controls its template made (the
// picture it names, the colours of the dialog and its statics), Esc and Enter as the dialog
// manager takes them, the focus moved by taps and by Tab alike, and the dialog data going both
// ways between members and the real controls.
#include <gtest/gtest.h>

#include "gallery_scenario.h"

namespace controls_scenario {
namespace {

using Lines = std::vector<std::string>;

class DialogTest : public GalleryTest {
 protected:
  void Type(const std::string& letters) {
    for (char c : letters) Key(static_cast<std::uint32_t>(c >= 'a' ? c - 'a' + 'A' : c));
  }
  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(DialogTest, TheTemplatesPictureAndTheDialogsColours) {
  // The bitmap static took the size of the picture its template names: blue, a yellow band.
  const Area picture = Place(203);
  EXPECT_EQ(picture.right - picture.left, 60);
  EXPECT_EQ(picture.bottom - picture.top, 40);
  EXPECT_EQ(device_.Pixel(picture.left, picture.top), 0x0000FFu);
  EXPECT_EQ(device_.Pixel(picture.right - 1, picture.CentreY()), 0xFFFF00u);
  // The dialog answers WM_CTLCOLORDLG with its own colour; its statics keep the system's.
  const Area label = Place(200);
  EXPECT_EQ(device_.Pixel(label.right - 1, label.bottom - 1), kFace);
  EXPECT_EQ(device_.Pixel(label.right + 1, label.bottom - 1), kBackground);
}

TEST_F(DialogTest, EscCancelsTheDialogAndEndsTheProgram) {
  auto mark = Mark();
  ASSERT_TRUE(device_.Key(0x1B));
  // The class library's exit code is the wParam of the last message its loop took: Esc's.
  EXPECT_EQ(WaitGalleryExit(), 27u);
  EXPECT_EQ(Told(mark), (Lines{"command 2 0", "cancel", "ended 2"}));
}

TEST_F(DialogTest, EnterClicksTheDefaultButtonOrThePushButtonThatHasTheFocus) {
  TapOn(kEdit);
  auto mark = Mark();
  Key(0x0D);
  EXPECT_EQ(Told(mark), Lines{"command 101 0"});
  EXPECT_EQ(State()["focus"], "300");
  // Tab goes on from the edit the tap focused, through the tab stops in the template's order,
  // past the disabled and the hidden button, round to the first.
  const char* stops[] = {"301", "400", "401", "700", "100"};
  for (const char* stop : stops) {
    Key(0x09);
    EXPECT_EQ(State()["focus"], stop);
  }
  mark = Mark();
  Key(0x0D);
  EXPECT_EQ(Told(mark), Lines{"command 100 0"});
}

TEST_F(DialogTest, TabSelectsAnEditsTextWhereATapPutsTheCaret) {
  TapOn(kEdit);
  Type("abc");
  TapOn(kPush);
  // Reached by Tab, its whole text is selected; typing replaces it.
  Key(0x09);
  Key(0x09);
  EXPECT_EQ(State()["focus"], "300");
  EXPECT_EQ(State()["sel"], "0,3");
  Type("xy");
  EXPECT_EQ(State()["edit"], "xy");
  // A tap puts the caret where it went down: at the end, past the text.
  TapOn(kPush);
  TapOn(kEdit);
  EXPECT_EQ(State()["sel"], "2,2");
}

TEST_F(DialogTest, DialogDataGoesBothWaysBetweenMembersAndControls) {
  // The members' first values were put in the controls when the dialog started.
  TapOn(kEdit);
  EXPECT_EQ(State()["edit"], "");
  EXPECT_EQ(State()["number"], "0");
  Type("hello");
  Key(0x09);
  EXPECT_EQ(State()["numsel"], "0,1");
  Type("17");
  auto mark = Mark();
  TapOn(kRead);
  EXPECT_TRUE(Has(Told(mark), "data edit=hello number=17"));

  TapOn(kFill);
  EXPECT_EQ(State()["edit"], "filled");
  EXPECT_EQ(State()["number"], "42");

  // A number that does not parse: the platform's message, then the focus on the field at
  // fault.
  TapOn(kNumber);
  Type("x");
  mark = Mark();
  TapOn(kRead);
  ASSERT_TRUE(device_.WaitLog("Please enter an integer.", mark));
  Key(0x0D);
  EXPECT_TRUE(Has(Told(mark), "data refused"));
  EXPECT_EQ(State()["focus"], "301");
  EXPECT_EQ(State()["number"], "42x");
}

}  // namespace
}  // namespace controls_scenario
