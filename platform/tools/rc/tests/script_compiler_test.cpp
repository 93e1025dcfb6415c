// The resource compiler: what a script's statements become (read back with the dialog
// manager's own template reader), and how a faulty script is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ce/dialog.h>
#include <ce/window.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "compile.h"
#include "dialog/dialog_template.h"
#include "protocol/resource_image.h"
#include "resource/testing/script_image.h"

namespace {

using ce::res::testing::BmpFile;
using ce::res::testing::IcoFile;
using ce::res::testing::ScriptImage;
using devsim::resources::EntryView;

// WS_CHILD is 0x40000000 and WS_VISIBLE 0x10000000, so this is 0x50000000. It is the part shared
// by the controls expected below, except the one whose script says NOT WS_VISIBLE.
constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

// Tests put headers and pictures into folder_, run a script through Compile, then look at the
// result with Find or Dialog. Find hands out pointers into entries_, so a pointer taken before
// another Compile must not be used after it.
class ScriptCompilerTest : public ::testing::Test {
 protected:
  // Compiles `script`, keeping its image and entries; the error's text when it failed.
  std::string Compile(const std::string& script) {
    // The name is the same for each script, so a test can compile many in turn, and the expected
    // error texts can count on script.rc.
    folder_.Write("script.rc", script);
    try {
      // With no include folders given, a quoted #include must lie beside script.rc in the test's
      // folder. When CompileScript throws, the assignment does not happen, so image_ and entries_
      // still hold the previous result; check the returned text before looking anything up.
      image_ = rc::CompileScript(folder_.folder() + "/script.rc", {}).image;
    } catch (const rc::ScriptError& e) {
      return e.Describe();
    }
    // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(devsim::resources::DecodeImage(image_.data(), image_.size(), &entries_));
    return "";
  }
  // Finds an entry whose type and name are both numbers. Entries named by text are skipped, and
  // the answer is null when nothing matches, so callers check it before reading data.
  const EntryView* Find(std::uint16_t type, std::uint16_t id) const {
    for (const EntryView& e : entries_)
      if (!e.type.is_text && e.type.id == type && !e.name.is_text && e.name.id == id) return &e;
    return nullptr;
  }
  // A missing or unreadable dialog marks the test failed but still returns a template, so the
  // caller's later ASSERT on the item count is what stops it from indexing an empty list.
  ce::dlg::Template Dialog(std::uint16_t id) const {
    ce::dlg::Template t;
    const EntryView* e = Find(5, id);
    EXPECT_NE(e, nullptr) << "dialog " << id;
    if (e) {
      EXPECT_TRUE(ce::dlg::ParseTemplate(e->data, e->size, &t));
    }
    return t;
  }

  ScriptImage folder_;
  std::vector<std::uint8_t> image_;
  std::vector<EntryView> entries_;
};

// Compiles a plain and an extended dialog in one script, since the two have different template
// layouts. The numbers, names and styles go through an included header on the way, so macro
// expansion is covered too.
TEST_F(ScriptCompilerTest, DialogsKeepTheirStylesFontAndControls) {
  folder_.Write("ids.h", "#define IDD_PAGE 102\n#define IDC_HIDDEN 1000\n#define APP_STYLE (WS_POPUP | WS_VISIBLE)\n");
  ASSERT_EQ(Compile("#include \"ids.h\"\n"
                    "#include <windows.h>\n"
                    "IDD_PAGE DIALOG DISCARDABLE 0, 0, 185, 161\n"
                    "STYLE APP_STYLE | DS_SETFONT\n"
                    "EXSTYLE 0x80040000L\n"
                    "FONT 8, \"System\"\n"
                    "BEGIN\n"
                    "  PUSHBUTTON \"Button1\", IDC_HIDDEN, 15, 7, 50, 14, NOT WS_VISIBLE\n"
                    "  CONTROL \"List1\", 1003, \"SysListView32\", LVS_ICON | LVS_SORTASCENDING | WS_TABSTOP, 7, 7, 100, 90\n"
                    "  CONTROL 129, 1004, \"Static\", SS_BITMAP | WS_DISABLED, 16, 21, 93, 123\n"
                    "END\n"
                    "103 DIALOGEX 0, 0, 470, 287\n"
                    "STYLE WS_POPUP | DS_MODALFRAME\n"
                    "CAPTION \"24 Points\"\n"
                    "FONT 10, \"Microsoft Sans Serif\", 700, 1, 0x86\n"
                    "{\n"
                    "  EDITTEXT 1007, 141, 183, 117, 19, ES_AUTOHSCROLL\n"
                    "}\n"),
            "");
  ce::dlg::Template page = Dialog(102);
  EXPECT_FALSE(page.extended);
  // APP_STYLE expands to a parenthesised group that is joined with DS_SETFONT, so the #define from
  // ids.h must work inside an expression.
  EXPECT_EQ(page.style, WS_POPUP | WS_VISIBLE | DS_SETFONT);
  EXPECT_EQ(page.exstyle, 0x80040000u);
  EXPECT_EQ(page.cx, 185);
  EXPECT_EQ(page.cy, 161);
  EXPECT_EQ(page.point_size, 8);
  EXPECT_EQ(page.face, u"System");
  ASSERT_EQ(page.items.size(), 3u);
  EXPECT_EQ(page.items[0].id, 1000u);
  // PUSHBUTTON starts as child, visible and tab stop, and the script adds only the NOT.
  EXPECT_EQ(page.items[0].style, WS_CHILD | WS_TABSTOP);  // NOT took WS_VISIBLE away
  EXPECT_TRUE(page.items[0].class_name.is_ordinal);
  EXPECT_EQ(page.items[0].class_name.ordinal, 0x80);
  EXPECT_EQ(page.items[0].title.text, u"Button1");
  EXPECT_EQ(page.items[1].class_name.text, u"SysListView32");
  // LVS_ICON is 0 and LVS_SORTASCENDING is 0x10, so only the latter shows. A CONTROL statement
  // still gets child and visible without writing them.
  EXPECT_EQ(page.items[1].style, kChildVisible | WS_TABSTOP | 0x10);
  EXPECT_EQ(page.items[2].class_name.ordinal, 0x82);
  // The control's text was written as the bare number 129, so it must stay an ordinal that names a
  // bitmap and not become the text "129".
  EXPECT_TRUE(page.items[2].title.is_ordinal);
  EXPECT_EQ(page.items[2].title.ordinal, 129);

  ce::dlg::Template game = Dialog(103);
  EXPECT_TRUE(game.extended);
  // The script writes only WS_POPUP | DS_MODALFRAME here; the FONT statement adds DS_SETFONT and
  // CAPTION adds WS_CAPTION.
  EXPECT_EQ(game.style, WS_POPUP | DS_MODALFRAME | DS_SETFONT | WS_CAPTION);
  EXPECT_EQ(game.title, u"24 Points");
  EXPECT_EQ(game.weight, 700);
  EXPECT_EQ(game.italic, 1);
  EXPECT_EQ(game.charset, 0x86);
  ASSERT_EQ(game.items.size(), 1u);
  // 0x80 is the written ES_AUTOHSCROLL; border and tab stop come from EDITTEXT itself.
  EXPECT_EQ(game.items[0].style, kChildVisible | WS_BORDER | WS_TABSTOP | 0x80);
}

struct ShorthandCase {
  const char* statement;
  DWORD style;
  WORD atom;
};

// A written style is normally joined to the statement's defaults, and NOT removes a default: RTEXT
// with NOT WS_GROUP keeps 0x2 but loses the group bit. The combo box with CBS_DROPDOWNLIST shows
// the exception, as its default WS_TABSTOP is gone from the result.
TEST_F(ScriptCompilerTest, ShorthandControlsStartFromThePlatformsDefaults) {
  const ShorthandCase cases[] = {
      {"LTEXT \"a\", 1, 0, 0, 9, 9", kChildVisible | WS_GROUP, 0x82},
      {"RTEXT \"a\", 1, 0, 0, 9, 9, NOT WS_GROUP", kChildVisible | 0x2, 0x82},
      {"CTEXT \"a\", 1, 0, 0, 9, 9, SS_NOPREFIX", kChildVisible | WS_GROUP | 0x1 | 0x80, 0x82},
      {"DEFPUSHBUTTON \"a\", 1, 0, 0, 9, 9", kChildVisible | WS_TABSTOP | 0x1, 0x80},
      {"EDITTEXT 1, 0, 0, 9, 9", kChildVisible | WS_BORDER | WS_TABSTOP, 0x81},
      {"COMBOBOX 1, 0, 0, 9, 9", kChildVisible | WS_TABSTOP | 0x2, 0x85},
      // A combo box's style replaces its default, so that its kind is the one written.
      {"COMBOBOX 1, 0, 0, 9, 9, CBS_DROPDOWNLIST | WS_VSCROLL", kChildVisible | 0x3 | WS_VSCROLL, 0x85},
      {"CONTROL \"a\", 1, \"Button\", 0x50010000, 0, 0, 9, 9", kChildVisible | WS_TABSTOP, 0x80},
  };
  for (const ShorthandCase& c : cases) {
    // Each statement is the only control of dialog 1, so items[0] is the one under test. The
    // statement is printed on failure because the cases share these lines.
    ASSERT_EQ(Compile(std::string("1 DIALOG 0, 0, 9, 9\nBEGIN\n  ") + c.statement + "\nEND\n"), "") << c.statement;
    ce::dlg::Template t = Dialog(1);
    ASSERT_EQ(t.items.size(), 1u) << c.statement;
    EXPECT_EQ(t.items[0].style, c.style) << c.statement;
    EXPECT_EQ(t.items[0].class_name.ordinal, c.atom) << c.statement;
    // Without STYLE a dialog is a bordered popup with a system menu.
    EXPECT_EQ(t.style, WS_POPUP | WS_BORDER | WS_SYSMENU);
  }
}

// The #else branch holds a line that is no statement, so the script compiles only if the false
// branch is dropped before parsing.
TEST_F(ScriptCompilerTest, PicturesAndStringsBecomeThePlatformsResources) {
  folder_.Write("card.bmp", BmpFile(3, 2, 0x102030));
  folder_.Write("app.ico", IcoFile({{32, 0xFF0000}, {16, 0x00FF00}}));
  ASSERT_EQ(Compile("129 BITMAP \"card.bmp\"\n"
                    "#if defined(EXTRA) || 1\n"
                    "128 ICON \"app.ico\"\n"
                    "#else\n"
                    "this is not read\n"
                    "#endif\n"
                    "STRINGTABLE\nBEGIN\n  1 \"one\"\n  17 \"a \"\"b\"\"\\tc\"\nEND\n"),
            "");
  const EntryView* bitmap = Find(2, 129);
  ASSERT_NE(bitmap, nullptr);
  // The resource is the file without its 14-byte file header.
  EXPECT_EQ(bitmap->size, BmpFile(3, 2, 0x102030).size() - 14);
  // Two icon images, and their group naming them.
  ASSERT_NE(Find(3, 1), nullptr);
  ASSERT_NE(Find(3, 2), nullptr);
  const EntryView* group = Find(14, 128);
  ASSERT_NE(group, nullptr);
  // A 6-byte header, then 14 bytes for each of the two images: 34 bytes. The image count starts at
  // byte 4 of that header.
  EXPECT_EQ(group->size, 6u + 2 * 14);
  EXPECT_EQ(group->data[4], 2);
  // Strings 1 and 17 lie in blocks 1 and 2, each of sixteen counted strings.
  const EntryView* first = Find(6, 1);
  const EntryView* second = Find(6, 2);
  ASSERT_TRUE(first && second);
  // Block 1 starts with string 0, which is absent and takes just its two-byte count of zero. The
  // count of string 1 therefore starts at byte 2.
  EXPECT_EQ(first->data[2], 3);  // the length of string 1, "one"
  EXPECT_EQ(second->data[2], 7);  // string 17: a "b"<tab>c
  // Byte 8: two for the empty string 16, two for the count of string 17, then two UTF-16
  // characters, 'a' and the space. The doubled quote must have become a single one.
  EXPECT_EQ(second->data[2 + 2 + 2 * 2], u'"');
}

struct Faulty {
  const char* what;
  const char* script;
  int line;
  // A part of the message, not all of it: "bitmap: " leaves the rest to whatever the picture
  // reader says.
  const char* reason;
};

TEST_F(ScriptCompilerTest, AFaultyScriptIsRefusedWithItsFileLineAndReason) {
  folder_.Write("broken.bmp", std::string("BM not a bitmap at all"));
  folder_.Write("bad.h", "#define OK_ID 5\n#frobnicate\n");
  // The line is where the fault shows: a dialog without END is reported at its last line, an open
  // #if at the #if itself, and a duplicate at the second definition. The leading blank line of the
  // missing bitmap case checks that blank lines are counted.
  const Faulty cases[] = {
      {"unknown control", "1 DIALOG 0,0,9,9\nBEGIN\n  BUTTONX \"a\", 1, 0,0,9,9\nEND\n", 3,
       "a control statement expected before 'BUTTONX'"},
      {"dialog without END", "1 DIALOG 0,0,9,9\nBEGIN\n  LTEXT \"a\", 1, 0,0,9,9\n", 3, "the dialog has no END"},
      {"unknown style", "1 DIALOG 0,0,9,9\nSTYLE WS_POPUP |\n WS_FLOATING\nBEGIN\nEND\n", 3,
       "unknown name WS_FLOATING"},
      {"open text", "1 DIALOG 0,0,9,9\nCAPTION \"abc\nBEGIN\nEND\n", 2, "text without its closing quote"},
      {"missing comma", "1 DIALOG 0,0,9,9\nBEGIN\n  LTEXT \"a\" 1, 0,0,9,9\nEND\n", 3, "',' expected"},
      {"coordinate too large", "1 DIALOG 0,0,40000,9\nBEGIN\nEND\n", 1, "coordinate out of range: 40000"},
      {"missing bitmap", "\n5 BITMAP \"nowhere.bmp\"\n", 2, "cannot find the bitmap file nowhere.bmp"},
      {"damaged bitmap", "5 BITMAP \"broken.bmp\"\n", 1, "bitmap: "},
      {"resource twice", "5 DIALOG 0,0,9,9\nBEGIN\nEND\n5 DIALOG 0,0,9,9\nBEGIN\nEND\n", 4,
       "the resource is defined twice"},
      {"string twice", "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", 4, "string 1 is defined twice"},
      {"unclosed #if", "#ifdef X\n1 DIALOG 0,0,9,9\n", 1, "#if without its #endif"},
      {"menus", "1 MENU\nBEGIN\nEND\n", 1, "MENU resources are not supported"},
  };
  for (const Faulty& c : cases) {
    std::string error = Compile(c.script);
    std::string where = folder_.folder() + "/script.rc:" + std::to_string(c.line) + ": error: ";
    // rfind with position 0 tests for a prefix, so the message must begin with the file and line.
    EXPECT_EQ(error.rfind(where, 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  // A fault in an included file is reported where it is.
  std::string error = Compile("#include \"bad.h\"\n");
  EXPECT_EQ(error, folder_.folder() + "/bad.h:2: error: unknown directive #frobnicate");
}

// Runs the built tool as a separate process, to check what a build sees: exit status, error text
// and output file.
TEST_F(ScriptCompilerTest, TheToolBuildsNothingFromAFaultyScript) {
  const char* bin = std::getenv("DEVSIM_BIN");
  ASSERT_NE(bin, nullptr);
  std::string out = folder_.folder() + "/out.cpp";
  // An output left by an earlier run must be gone after a failure, or a build could go on with
  // stale code.
  folder_.Write("out.cpp", std::string("// an old output\n"));
  folder_.Write("faulty.rc", std::string("1 DIALOG 0,0,9,9\nBEGIN\n  WHAT\nEND\n"));
  std::string command = std::string(bin) + "/ce_rc -o " + out + " " + folder_.folder() + "/faulty.rc 2>" +
                        folder_.folder() + "/stderr.txt";
  int status = std::system(command.c_str());
  // The exit code can be read from the status only if the process ended normally.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  std::FILE* f = std::fopen((folder_.folder() + "/stderr.txt").c_str(), "r");
  ASSERT_NE(f, nullptr);
  // Zeroed, so that an empty stderr.txt compares as an empty string.
  char line[512] = {};
  std::fgets(line, sizeof line, f);
  std::fclose(f);
  EXPECT_EQ(std::string(line), folder_.folder() + "/faulty.rc:3: error: a control statement expected before 'WHAT'\n");

  folder_.Write("good.rc", std::string("1 DIALOG 0,0,9,9\nBEGIN\nEND\n"));
  command = std::string(bin) + "/ce_rc -o " + out + " " + folder_.folder() + "/good.rc";
  // The same output path works again once the script is good; system returns 0 when the command
  // exited with 0.
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
