// Screen geometry of every skinned page. The settings files are written from these tables and
// the pictures are drawn from them, so a control's rectangle and its picture always agree.
#pragma once

#include <cstddef>
#include <string_view>

namespace image::layout {

struct Rect {
  int left, top, right, bottom;
  bool operator==(const Rect&) const = default;
};

// The rectangle stored under a key (or section) in one of the tables below.
template <typename Area, std::size_t N>
constexpr Rect RectOf(const Area (&areas)[N], std::string_view name) {
  for (const Area& area : areas) {
    if (std::string_view(area.name) == name) return area.rect;
  }
  return Rect{0, 0, 0, 0};
}

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 480;
inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};
inline constexpr Rect kTitleBar{0, 0, kScreenWidth, 50};
inline constexpr Rect kPageTitle{20, 0, 500, 50};
// Every page's back control sits in the same corner.
inline constexpr Rect kBackButton{690, 395, 780, 465};

enum class Pictogram {
  Navigation, Music, Video, Assistant, Game, Settings, Return, Photo, Text, Back,
  Volume, Display, NaviSetting, Calibrate, Skin, System,
  Plus, Minus, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Folder, FolderUp,
  Speaker, SpeakerMuted,
};

// ---- Main menu shell ("main") ----

enum class ShellPage { Main = 0, Settings = 1, Assistant = 2 };

struct ShellCell {
  const char* section;  // section of "main" holding the cell's "rect"
  ShellPage page;
  Rect rect;
  Pictogram icon;
};

// The cells in the shell's table order (its rows 0 to 16).
inline constexpr ShellCell kShellCells[] = {
    {"cell_gps", ShellPage::Main, {90, 70, 230, 180}, Pictogram::Navigation},
    {"cell_mp3", ShellPage::Main, {330, 70, 470, 180}, Pictogram::Music},
    {"cell_mp4", ShellPage::Main, {570, 70, 710, 180}, Pictogram::Video},
    {"cell_assistant", ShellPage::Main, {90, 255, 230, 365}, Pictogram::Assistant},
    {"cell_game", ShellPage::Main, {330, 255, 470, 365}, Pictogram::Game},
    {"cell_settings", ShellPage::Main, {570, 255, 710, 365}, Pictogram::Settings},
    {"cell_main_back", ShellPage::Main, kBackButton, Pictogram::Return},
    {"cell_browcer", ShellPage::Assistant, {210, 140, 350, 250}, Pictogram::Photo},
    {"cell_ebook", ShellPage::Assistant, {450, 140, 590, 250}, Pictogram::Text},
    {"cell_assistant_return", ShellPage::Assistant, kBackButton, Pictogram::Back},
    {"cell_volume", ShellPage::Settings, {90, 70, 230, 180}, Pictogram::Volume},
    {"cell_backlight", ShellPage::Settings, {330, 70, 470, 180}, Pictogram::Display},
    {"cell_navi", ShellPage::Settings, {570, 70, 710, 180}, Pictogram::NaviSetting},
    {"cell_calibrate", ShellPage::Settings, {90, 255, 230, 365}, Pictogram::Calibrate},
    {"cell_language", ShellPage::Settings, {330, 255, 470, 365}, Pictogram::Skin},
    {"cell_system", ShellPage::Settings, {570, 255, 710, 365}, Pictogram::System},
    {"cell_back", ShellPage::Settings, kBackButton, Pictogram::Back},
};

inline constexpr int kShellCaptionFont = 24;

// ---- Usual settings ("usual") ----

// One control or text area of the page, by its key in the "usual" sections.
struct UsualArea {
  const char* name;  // key
  Rect rect;
};

inline constexpr UsualArea kUsualAreas[] = {
    {"window_rect", kScreen},
    {"window_title_rect", kPageTitle},
    {"volume_up_rect", {700, 75, 760, 135}},
    {"volume_down_rect", {250, 75, 310, 135}},
    {"volume_scale_rect", {325, 85, 685, 125}},
    {"mute_rect", {250, 155, 310, 215}},
    {"key_volume_up_rect", {700, 235, 760, 295}},
    {"key_volume_down_rect", {250, 235, 310, 295}},
    {"key_volume_scale_rect", {325, 235, 685, 295}},
    {"language_up_rect", {700, 315, 760, 375}},
    {"language_down_rect", {250, 315, 310, 375}},
    {"language_scale_rect", {325, 315, 685, 375}},
    {"back_rect", kBackButton},
    {"volume_text_rect", {30, 75, 240, 135}},
    {"key_volume_text_rect", {30, 235, 240, 295}},
    {"language_text_rect", {30, 315, 240, 375}},
    {"mute_text_rect", {30, 155, 240, 215}},
};

// The applet moves three label rectangles of the blue section after reading them
// (top and bottom up by 40, right edge out by the amount given); the blue section is written
// with the opposite offsets so that both colours show the same layout.
struct LabelShift {
  const char* key;
  int dy;
  int dRight;
};
inline constexpr LabelShift kUsualBlueShifts[] = {
    {"volume_text_rect", -40, 50},
    {"key_volume_text_rect", -40, 100},
    {"language_text_rect", -40, 0},
};

inline constexpr int kUsualVolumeSteps = 9;
inline constexpr int kUsualPageFont = 26;
inline constexpr int kUsualScaleFont = 28;

enum class UsualColour { Blue, Green };

// ---- Navigation picker and executable browser ("navi") ----

struct NaviArea {
  const char* name;  // each area is a section of "navi" with the key "rect"
  Rect rect;
};

inline constexpr NaviArea kNaviPageAreas[] = {
    {"browse_path", {680, 105, 770, 175}},
    {"auto_run_path", {30, 205, 140, 265}},
    {"navi_back_rect", kBackButton},
    {"navi_path", {30, 110, 660, 170}},
    {"browse_text", {30, 60, 770, 105}},
    {"auto1_run_path", {160, 205, 770, 265}},
    {"auto2_run_path", {30, 285, 770, 335}},
    {"title_rect", kPageTitle},
};

inline constexpr NaviArea kBrowserAreas[] = {
    {"list_back_rect", kBackButton},
    {"list_up", {690, 160, 780, 240}},
    {"list_down", {690, 260, 780, 340}},
    {"folder_up", {690, 60, 780, 140}},
    // In the list window's own coordinates: the list less its scroll bar.
    {"list_no_slider_rect", {0, 0, 640, 410}},
    {"list_rect", {15, 60, 680, 470}},
};

// The browser places its list 7 pixels right of "list_rect".left.
inline constexpr int kBrowserListInset = 7;
inline constexpr int kNaviFont = 24;

// ---- Device information ("edition"); its pictures are the program's own resources ----

struct EditionArea {
  const char* name;  // section with the key "rect"
  Rect rect;
};

inline constexpr EditionArea kEditionAreas[] = {
    {"title_rect", kPageTitle},
    {"window_rect", kScreen},
    {"row_show", {60, 70, 740, 115}},  // first row; its height is the row pitch
    {"back", kBackButton},
    {"reset", {250, 395, 550, 465}},
};
inline constexpr int kEditionFont = 26;

}  // namespace image::layout
