/*
 * Turns the name of a platform constant into its 32-bit value for the script parser.
 * PlatformConstant searches two fixed tables in turn through Lookup: first the one whose values
 * come from the platform headers, then the one with its values written out here. Both tables are
 * constexpr, so nothing has to be set up before the first call and the calls share no changing
 * state. A name in neither table comes back as an empty optional, which leaves the caller to
 * decide what an unknown name means.
 */
#include "platform_names.h"

#include <ce/dialog.h>
#include <ce/window.h>

#include <algorithm>
#include <iterator>

namespace rc {
namespace {

// One row of a table. Names are compared exactly, case included.
struct Named {
  // A view of a string literal, which lives as long as the program; a view of a temporary string
  // would dangle.
  std::string_view name;
  std::uint32_t value;
};

// The # operator takes the argument as spelled, before macro expansion, while (name) is expanded,
// so a row pairs the text WS_CHILD with its header value. Passing the name through another macro
// first could turn the text into its expansion. A name the headers lack fails the build.
#define CE_NAMED(name) Named{#name, static_cast<std::uint32_t>(name)}

// Names the platform headers declare: their values come from there.
constexpr Named kFromHeaders[] = {
    CE_NAMED(WS_OVERLAPPED), CE_NAMED(WS_POPUP),        CE_NAMED(WS_CHILD),        CE_NAMED(WS_VISIBLE),
    CE_NAMED(WS_DISABLED),   CE_NAMED(WS_CLIPSIBLINGS), CE_NAMED(WS_CLIPCHILDREN), CE_NAMED(WS_CAPTION),
    CE_NAMED(WS_BORDER),     CE_NAMED(WS_DLGFRAME),     CE_NAMED(WS_VSCROLL),      CE_NAMED(WS_HSCROLL),
    CE_NAMED(WS_SYSMENU),    CE_NAMED(WS_THICKFRAME),   CE_NAMED(WS_GROUP),        CE_NAMED(WS_TABSTOP),
    CE_NAMED(WS_EX_TOPMOST), CE_NAMED(WS_EX_WINDOWEDGE), CE_NAMED(WS_EX_CLIENTEDGE),
    CE_NAMED(WS_EX_CONTROLPARENT), CE_NAMED(WS_EX_LAYERED), CE_NAMED(WS_EX_NOACTIVATE),
    CE_NAMED(WS_EX_CAPTIONOKBTN),
    CE_NAMED(DS_ABSALIGN),   CE_NAMED(DS_SYSMODAL),     CE_NAMED(DS_3DLOOK),       CE_NAMED(DS_FIXEDSYS),
    CE_NAMED(DS_NOFAILCREATE), CE_NAMED(DS_LOCALEDIT),  CE_NAMED(DS_SETFONT),      CE_NAMED(DS_MODALFRAME),
    CE_NAMED(DS_NOIDLEMSG),  CE_NAMED(DS_SETFOREGROUND), CE_NAMED(DS_CONTROL),     CE_NAMED(DS_CENTER),
    CE_NAMED(DS_CENTERMOUSE), CE_NAMED(DS_CONTEXTHELP),
    CE_NAMED(IDOK),          CE_NAMED(IDCANCEL),        CE_NAMED(IDYES),           CE_NAMED(IDNO),
};

#undef CE_NAMED

// The controls' styles and the window styles the headers do not declare yet, with the
// platform's documented values; the controls' headers will take these over.
constexpr Named kControlStyles[] = {
    {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000}, {"WS_EX_DLGMODALFRAME", 0x00000001},
    {"WS_EX_NOPARENTNOTIFY", 0x00000004}, {"WS_EX_TRANSPARENT", 0x00000020}, {"WS_EX_TOOLWINDOW", 0x00000080},
    {"WS_EX_CONTEXTHELP", 0x00000400}, {"WS_EX_STATICEDGE", 0x00020000}, {"WS_EX_NODRAG", 0x40000000},
    {"IDC_STATIC", 0xFFFFFFFF},
    {"BS_PUSHBUTTON", 0x0000}, {"BS_DEFPUSHBUTTON", 0x0001}, {"BS_CHECKBOX", 0x0002},
    {"BS_AUTOCHECKBOX", 0x0003}, {"BS_RADIOBUTTON", 0x0004}, {"BS_3STATE", 0x0005},
    {"BS_AUTO3STATE", 0x0006}, {"BS_GROUPBOX", 0x0007}, {"BS_AUTORADIOBUTTON", 0x0009},
    {"BS_OWNERDRAW", 0x000B}, {"BS_LEFTTEXT", 0x0020}, {"BS_TEXT", 0x0000}, {"BS_ICON", 0x0040},
    {"BS_BITMAP", 0x0080}, {"BS_LEFT", 0x0100}, {"BS_RIGHT", 0x0200}, {"BS_CENTER", 0x0300},
    {"BS_TOP", 0x0400}, {"BS_BOTTOM", 0x0800}, {"BS_VCENTER", 0x0C00}, {"BS_PUSHLIKE", 0x1000},
    {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000}, {"BS_FLAT", 0x8000},
    {"SS_LEFT", 0x0000}, {"SS_CENTER", 0x0001}, {"SS_RIGHT", 0x0002}, {"SS_ICON", 0x0003},
    {"SS_LEFTNOWORDWRAP", 0x000C}, {"SS_BITMAP", 0x000E}, {"SS_NOPREFIX", 0x0080}, {"SS_NOTIFY", 0x0100},
    {"SS_CENTERIMAGE", 0x0200}, {"SS_REALSIZEIMAGE", 0x0800}, {"SS_SUNKEN", 0x1000},
    {"ES_LEFT", 0x0000}, {"ES_CENTER", 0x0001}, {"ES_RIGHT", 0x0002}, {"ES_MULTILINE", 0x0004},
    {"ES_UPPERCASE", 0x0008}, {"ES_LOWERCASE", 0x0010}, {"ES_PASSWORD", 0x0020}, {"ES_AUTOVSCROLL", 0x0040},
    {"ES_AUTOHSCROLL", 0x0080}, {"ES_NOHIDESEL", 0x0100}, {"ES_COMBOBOX", 0x0200}, {"ES_OEMCONVERT", 0x0400},
    {"ES_READONLY", 0x0800}, {"ES_WANTRETURN", 0x1000}, {"ES_NUMBER", 0x2000},
    {"CBS_SIMPLE", 0x0001}, {"CBS_DROPDOWN", 0x0002}, {"CBS_DROPDOWNLIST", 0x0003},
    {"CBS_AUTOHSCROLL", 0x0040}, {"CBS_OEMCONVERT", 0x0080}, {"CBS_SORT", 0x0100},
    {"CBS_HASSTRINGS", 0x0200}, {"CBS_NOINTEGRALHEIGHT", 0x0400}, {"CBS_DISABLENOSCROLL", 0x0800},
    {"CBS_UPPERCASE", 0x2000}, {"CBS_LOWERCASE", 0x4000},
    {"LVS_ICON", 0x0000}, {"LVS_REPORT", 0x0001}, {"LVS_SMALLICON", 0x0002}, {"LVS_LIST", 0x0003},
    {"LVS_TYPEMASK", 0x0003}, {"LVS_SINGLESEL", 0x0004}, {"LVS_SHOWSELALWAYS", 0x0008},
    {"LVS_SORTASCENDING", 0x0010}, {"LVS_SORTDESCENDING", 0x0020}, {"LVS_SHAREIMAGELISTS", 0x0040},
    {"LVS_NOLABELWRAP", 0x0080}, {"LVS_AUTOARRANGE", 0x0100}, {"LVS_EDITLABELS", 0x0200},
    {"LVS_OWNERDRAWFIXED", 0x0400}, {"LVS_ALIGNTOP", 0x0000}, {"LVS_ALIGNLEFT", 0x0800},
    {"LVS_OWNERDATA", 0x1000}, {"LVS_NOSCROLL", 0x2000}, {"LVS_NOCOLUMNHEADER", 0x4000},
    {"LVS_NOSORTHEADER", 0x8000},
    {"PBS_SMOOTH", 0x01}, {"PBS_VERTICAL", 0x04},
};

// Scans from the start, and the first row with the name wins. N is deduced from the array, so rows
// can be added without keeping a count.
template <std::size_t N>
std::optional<std::uint32_t> Lookup(const Named (&table)[N], std::string_view name) {
  auto it = std::find_if(std::begin(table), std::end(table), [&](const Named& n) { return n.name == name; });
  // Absence needs its own answer because 0 is a real value here: BS_PUSHBUTTON and SS_LEFT are
  // both 0x0000.
  if (it == std::end(table)) return std::nullopt;
  return it->value;
}

}  // namespace

std::optional<std::uint32_t> PlatformConstant(std::string_view name) {
  // Tests whether a row was found, not whether its value is nonzero. ES_NUMBER, for one, is not in
  // the first table, so the second gives 0x2000.
  if (auto v = Lookup(kFromHeaders, name)) return v;
  return Lookup(kControlStyles, name);
}

}  // namespace rc
