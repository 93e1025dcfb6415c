/*
 * Turns the lines of a script that has been read into resources. ParseScript builds a Parser,
 * whose constructor cuts all lines into one token list; Parse then takes one statement after
 * another until the end token, each moving at_ forward. Dialogs, bitmaps and icons are added to
 * out_ as they are read, while strings gather in strings_ and become blocks only after the last
 * statement. Numbers and styles go through ExpressionReader, which moves the same at_ and gets the
 * values of names from NameValue. The first fault throws a ScriptError, so no partial result comes
 * back.
 */
#include "script_parser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include <ce/controls.h>
#include <ce/dialog.h>
#include <ce/window.h>

#include "dialog_writer.h"
#include "expression.h"
#include "picture_resources.h"
#include "platform_names.h"

namespace rc {
namespace {

using devsim::resources::Key;
using devsim::resources::Resource;

constexpr std::uint16_t kBitmapType = 2;
constexpr std::uint16_t kDialogType = 5;
constexpr std::uint16_t kStringType = 6;
// NameValue counts nested definitions from 0; with #define A A the count reaches 33 and the script
// is refused instead of recursing without end.
constexpr int kMaxDefineDepth = 32;
// AddStringBlocks writes each length as a 16-bit count, so this limit must not go above 0xFFFF.
constexpr std::size_t kMaxStringLength = 4097;

constexpr std::uint32_t kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr std::uint32_t kControlBase = WS_CHILD | WS_VISIBLE;

// Words accepted before a resource's body and dropped; they change nothing in the result.
const char* const kMemoryOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",   "PURE",     "IMPURE",
                                      "PRELOAD",     "LOADONCALL", "SHARED", "NONSHARED"};
// Listed so that Statement can name the unsupported type instead of calling it an unexpected word.
const char* const kUnsupportedTypes[] = {"MENU",    "MENUEX",     "ACCELERATORS", "VERSIONINFO", "CURSOR",
                                         "RCDATA",  "DLGINIT",    "TOOLBAR",      "HTML",        "TEXTINCLUDE",
                                         "MESSAGETABLE", "FONT"};

// Changes a to z only, whatever the locale; other letters stay as they are.
std::u16string Upper(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// One shorthand control statement: its class and its default styles, which a given style
// adds to (NOT takes them away) or, for a combo box, replaces.
struct Shorthand {
  const char* keyword;
  std::uint16_t atom;
  std::uint32_t control_style;
  std::uint32_t window_style;
  // EDITTEXT and COMBOBOX have no text, so their statements begin with the id.
  bool has_text;
  // True for COMBOBOX, whose given style starts from kControlBase alone. Adding it to the default
  // would mix two kinds: CBS_SIMPLE, 1, on top of CBS_DROPDOWN, 2, would give 3, which is
  // CBS_DROPDOWNLIST.
  bool style_replaces_default;
};
const Shorthand kShorthands[] = {
    {"LTEXT", 0x82, SS_LEFT, WS_GROUP, true, false},
    {"RTEXT", 0x82, SS_RIGHT, WS_GROUP, true, false},
    {"CTEXT", 0x82, SS_CENTER, WS_GROUP, true, false},
    {"PUSHBUTTON", 0x80, BS_PUSHBUTTON, WS_TABSTOP, true, false},
    {"DEFPUSHBUTTON", 0x80, BS_DEFPUSHBUTTON, WS_TABSTOP, true, false},
    {"EDITTEXT", 0x81, ES_LEFT, WS_BORDER | WS_TABSTOP, false, false},
    {"COMBOBOX", 0x85, CBS_DROPDOWN, WS_TABSTOP, false, true},
};

// Serves one run: Parse moves out_ away. The source and the folder list are held by reference, so
// both must outlive the parser.
class Parser {
 public:
  Parser(const Source& source, const std::vector<std::string>& dirs) : source_(source), dirs_(dirs) {
    for (const SourceLine& line : source.lines) Tokenize(line.text, line.place, &tokens_);
    // The end token stops Parse and gives Peek something to return even for an empty script. It
    // takes the last line's place, so that an unexpected end is reported there.
    Token end;
    end.place = source.lines.empty() ? Place{source.files.empty() ? "" : source.files.front(), 1}
                                     : source.lines.back().place;
    tokens_.push_back(end);
    out_.files = source.files;
  }

  Compiled Parse() {
    while (Peek().kind != Token::Kind::kEnd) Statement();
    // Only now are all strings known: two tables may hold ids of the same block.
    AddStringBlocks();
    return std::move(out_);
  }

 private:
  const Token& Peek(std::size_t ahead = 0) const { return tokens_[std::min(at_ + ahead, tokens_.size() - 1)]; }
  // Stays on the end token once there. The reference remains good after moving on, because tokens_
  // does not change after the constructor; many methods keep a token this way for later messages.
  const Token& Next() {
    const Token& t = Peek();
    if (at_ < tokens_.size() - 1) ++at_;
    return t;
  }
  [[noreturn]] void Fail(const Token& at, const std::string& why) const { throw ScriptError(at.place, why); }
  std::string Describe(const Token& t) const {
    switch (t.kind) {
      case Token::Kind::kEnd: return "the end of the script";
      case Token::Kind::kText: return "a text";
      default: return "'" + t.text + "'";
    }
  }
  void Expect(const char* punct) {
    if (!Peek().IsPunct(punct)) Fail(Peek(), std::string("'") + punct + "' expected before " + Describe(Peek()));
    Next();
  }
  bool TakePunct(const char* punct) {
    if (!Peek().IsPunct(punct)) return false;
    Next();
    return true;
  }
  bool TakeKeyword(const char* word) {
    if (!Peek().IsKeyword(word)) return false;
    Next();
    return true;
  }
  void Begin() {
    if (!TakeKeyword("BEGIN") && !TakePunct("{")) Fail(Peek(), "BEGIN expected before " + Describe(Peek()));
  }
  // False at the end of the script as well, so a loop on it needs its own check for the end token,
  // as StringTable and Control make.
  bool AtEnd() { return TakeKeyword("END") || TakePunct("}"); }
  void SkipMemoryOptions() {
    while (std::any_of(std::begin(kMemoryOptions), std::end(kMemoryOptions),
                       [&](const char* w) { return Peek().IsKeyword(w); }))
      Next();
  }

  // ---- numbers ----
  std::optional<std::uint32_t> NameValue(const Token& name, int depth) {
    // The script's own definition comes before a platform constant of the same name.
    auto d = source_.defines.find(name.text);
    if (d != source_.defines.end()) {
      if (depth > kMaxDefineDepth) Fail(name, "definitions refer to each other endlessly");
      std::vector<Token> tokens;
      Tokenize(d->second.value, d->second.place, &tokens);
      Token end;
      end.place = d->second.place;
      tokens.push_back(end);
      if (tokens.front().kind == Token::Kind::kText) Fail(name, name.text + " is a text, not a number");
      std::size_t at = 0;
      // Names inside the definition are looked up one level deeper. With A as B + 1 and B as 4,
      // the value of A is 5.
      ExpressionReader reader(tokens, at, [&, depth](const Token& n) { return NameValue(n, depth + 1); });
      std::uint32_t v = reader.Expression();
      if (tokens[at].kind != Token::Kind::kEnd) Fail(name, "the definition of " + name.text + " is not a number");
      return v;
    }
    return PlatformConstant(name.text);
  }
  // The reader works on at_ itself, so after Number or Style the next Peek sees the token behind
  // the expression.
  ExpressionReader Reader() {
    return ExpressionReader(tokens_, at_, [this](const Token& n) { return NameValue(n, 0); });
  }
  std::uint32_t Number() { return Reader().Expression(); }
  std::int16_t Coordinate() {
    const Token& at = Peek();
    // Expressions are unsigned 32-bit, so -5 arrives as 0xFFFFFFFB; the cast makes it -5 again
    // before the range check.
    auto v = static_cast<std::int32_t>(Number());
    if (v < -32768 || v > 32767) Fail(at, "coordinate out of range: " + std::to_string(v));
    return static_cast<std::int16_t>(v);
  }
  std::uint32_t Style(std::uint32_t base) { return Reader().Style(base); }
  std::u16string Text(const char* what) {
    const Token& t = Peek();
    if (t.kind != Token::Kind::kText) Fail(t, std::string(what) + " in quotes expected before " + Describe(t));
    Next();
    return t.value;
  }

  // ---- names of resources ----
  Key ResourceName() {
    // Three forms give a text name: quoted text, a name nothing defines, and a name defined as
    // quoted text. The rest must be a number from 1 to 65535. Text names are put in capitals, so
    // main and MAIN end up as the same text.
    const Token& t = Peek();
    Key key;
    if (t.kind == Token::Kind::kText) {
      Next();
      if (t.value.empty()) Fail(t, "an empty resource name");
      key.is_text = true;
      key.text = Upper(t.value);
      return key;
    }
    if (t.kind == Token::Kind::kName && !source_.defines.count(t.text) && !PlatformConstant(t.text)) {
      // A name nothing defines names the resource by its text.
      Next();
      key.is_text = true;
      key.text = Upper(Widen(t.text));
      return key;
    }
    if (t.kind == Token::Kind::kName) {
      auto d = source_.defines.find(t.text);
      // Has to come before Number, since NameValue refuses a definition that is a text.
      if (d != source_.defines.end() && !d->second.value.empty() && d->second.value[0] == '"') {
        std::vector<Token> value;
        Tokenize(d->second.value, d->second.place, &value);
        Next();
        key.is_text = true;
        key.text = Upper(value.front().value);
        return key;
      }
    }
    if (t.kind != Token::Kind::kName && t.kind != Token::Kind::kNumber)
      Fail(t, "a resource name or number expected before " + Describe(t));
    std::uint32_t id = Number();
    if (id == 0 || id > 0xFFFF) Fail(t, "resource number out of range: " + std::to_string(id));
    key.id = static_cast<std::uint16_t>(id);
    return key;
  }

  // The token is the resource's name in the script, where a duplicate is reported. Bitmap, Icon
  // and Dialog add their resources through here; AddStringBlocks does not need to, as its blocks
  // have distinct numbers.
  void Add(Resource r, const Token& at) {
    auto same = [&](const Resource& o) { return o.type == r.type && o.name == r.name; };
    if (std::any_of(out_.resources.begin(), out_.resources.end(), same)) Fail(at, "the resource is defined twice");
    out_.resources.push_back(std::move(r));
  }

  // ---- statements ----
  void Statement() {
    const Token& first = Peek();
    // LANGUAGE and STRINGTABLE have no resource name in front, so both are tried before
    // ResourceName, which would take the word for a name. The language numbers are read and
    // dropped.
    if (TakeKeyword("LANGUAGE")) {
      Number();
      Expect(",");
      Number();
      return;
    }
    if (TakeKeyword("STRINGTABLE")) return StringTable();
    Key name = ResourceName();
    const Token& type = Peek();
    if (TakeKeyword("DIALOG")) return Dialog(name, first, false);
    if (TakeKeyword("DIALOGEX")) return Dialog(name, first, true);
    if (TakeKeyword("BITMAP")) return Bitmap(name, first);
    if (TakeKeyword("ICON")) return Icon(name, first);
    for (const char* unsupported : kUnsupportedTypes)
      if (type.IsKeyword(unsupported)) Fail(type, std::string(unsupported) + " resources are not supported");
    Fail(type, "a resource type (DIALOG, DIALOGEX, BITMAP, ICON) expected before " + Describe(type));
  }

  std::vector<std::uint8_t> ReadPicture(const char* what, const Token& at) {
    const Token& file_token = Peek();
    std::u16string wide = Text("a file name");
    std::string name;
    for (char16_t c : wide) {
      if (c > 0x7F) Fail(file_token, "file names must be ASCII");
      name += c == u'\\' ? '/' : static_cast<char>(c);
    }
    // The folder of the file the statement stands in, which for an included file may differ from
    // the script's. The include folders are searched after it.
    std::string beside = std::filesystem::path(at.place.file).parent_path().string();
    std::string path = FindFile(name, beside, dirs_);
    if (path.empty()) Fail(file_token, std::string("cannot find the ") + what + " file " + name);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) Fail(file_token, "cannot read " + path);
    out_.files.push_back(path);
    return bytes;
  }

  void Bitmap(const Key& name, const Token& at) {
    SkipMemoryOptions();
    const Token& file_token = Peek();
    std::vector<std::uint8_t> file = ReadPicture("bitmap", at);
    Resource r;
    r.type.id = kBitmapType;
    r.name = name;
    r.data = BitmapResource(file, file_token.place);
    Add(std::move(r), at);
  }

  void Icon(const Key& name, const Token& at) {
    SkipMemoryOptions();
    const Token& file_token = Peek();
    std::vector<std::uint8_t> file = ReadPicture("icon", at);
    // next_icon_id_ lasts across ICON statements, so the images of different icons get separate
    // ids: after an icon of three images has used 1 to 3, the next one starts at 4.
    for (Resource& r : IconResources(file, file_token.place, name, &next_icon_id_)) Add(std::move(r), at);
  }

  void StringTable() {
    SkipMemoryOptions();
    while (TakeKeyword("LANGUAGE")) {
      Number();
      Expect(",");
      Number();
    }
    Begin();
    while (!AtEnd()) {
      const Token& id_token = Peek();
      if (id_token.kind == Token::Kind::kEnd) Fail(id_token, "STRINGTABLE without its END");
      std::uint32_t id = Number();
      if (id > 0xFFFF) Fail(id_token, "string id out of range: " + std::to_string(id));
      TakePunct(",");
      std::u16string text = Text("the string");
      if (text.size() > kMaxStringLength) Fail(id_token, "string too long");
      // strings_ spans all tables, so an id repeated in a later STRINGTABLE is refused too.
      if (!strings_.emplace(static_cast<std::uint16_t>(id), text).second)
        Fail(id_token, "string " + std::to_string(id) + " is defined twice");
    }
  }

  NameOrOrdinal ControlText() {
    NameOrOrdinal n;
    if (Peek().kind == Token::Kind::kText) {
      n.text = Text("the text");
      return n;
    }
    const Token& t = Peek();
    std::uint32_t v = Number();
    if (v > 0xFFFF) Fail(t, "picture id out of range");
    n.is_ordinal = true;
    n.ordinal = static_cast<std::uint16_t>(v);
    return n;
  }

  NameOrOrdinal ControlClass() {
    const Token& t = Peek();
    std::u16string name;
    if (t.kind == Token::Kind::kText) {
      name = Text("the class");
    } else if (t.kind == Token::Kind::kName) {
      Next();
      name = Widen(t.text);
    } else {
      Fail(t, "a control class expected before " + Describe(t));
    }
    NameOrOrdinal n;
    for (const devsim::resources::PredefinedClass& p : devsim::resources::kPredefinedClasses) {
      // Quoted or not, a predefined class is compared in capitals and written as its ordinal. Only
      // a quoted name may be some other class, which is kept as spelled; an unknown bare word is
      // refused below.
      if (Upper(name) == p.name) {
        n.is_ordinal = true;
        n.ordinal = p.atom;
        return n;
      }
    }
    if (t.kind == Token::Kind::kName) Fail(t, "unknown control class " + t.text);
    n.text = name;
    return n;
  }

  std::uint32_t ControlId(bool extended) {
    const Token& t = Peek();
    std::uint32_t id = Number();
    // -1 (IDC_STATIC) and the like fit a 16-bit id as the platform's rc writes them.
    if (!extended && id > 0xFFFF && id < 0xFFFF8000u) Fail(t, "control id out of range: " + std::to_string(id));
    // A plain DIALOG keeps the low 16 bits: IDC_STATIC, 0xFFFFFFFF, becomes 0xFFFF, and -32768,
    // 0xFFFF8000, is the lowest negative accepted. DIALOGEX keeps all 32 bits.
    return extended ? id : id & 0xFFFF;
  }

  void Rect(DialogItem* item) {
    item->x = Coordinate();
    Expect(",");
    item->y = Coordinate();
    Expect(",");
    item->cx = Coordinate();
    Expect(",");
    item->cy = Coordinate();
  }

  // Optional ", style [, exstyle [, help id]]" after a control; `replaced`: the style given
  // starts from WS_CHILD | WS_VISIBLE alone.
  void Tail(DialogItem* item, bool style_given, bool replaced) {
    // CONTROL has read its style already, so there the first comma leads to the extended style; in
    // the shorthands it leads to the style.
    if (!style_given && TakePunct(",")) item->style = Style(replaced ? kControlBase : item->style);
    if (TakePunct(",")) {
      item->exstyle = Number();
      // The help id is read and dropped, as it is for the dialog itself.
      if (TakePunct(",")) Number();
    }
  }

  void Control(DialogResource* d) {
    const Token& keyword = Peek();
    DialogItem item;
    if (TakeKeyword("CONTROL")) {
      item.title = ControlText();
      Expect(",");
      item.id = ControlId(d->extended);
      Expect(",");
      item.class_name = ControlClass();
      Expect(",");
      item.style = Style(kControlBase);
      Expect(",");
      Rect(&item);
      Tail(&item, true, false);
      d->items.push_back(std::move(item));
      return;
    }
    for (const Shorthand& s : kShorthands) {
      if (!TakeKeyword(s.keyword)) continue;
      if (s.has_text) {
        item.title = ControlText();
        Expect(",");
      }
      item.id = ControlId(d->extended);
      Expect(",");
      item.class_name.is_ordinal = true;
      item.class_name.ordinal = s.atom;
      item.style = kControlBase | s.control_style | s.window_style;
      Rect(&item);
      Tail(&item, false, s.style_replaces_default);
      d->items.push_back(std::move(item));
      return;
    }
    if (keyword.kind == Token::Kind::kEnd) Fail(keyword, "the dialog has no END");
    Fail(keyword, "a control statement expected before " + Describe(keyword));
  }

  void Dialog(const Key& name, const Token& at, bool extended) {
    SkipMemoryOptions();
    DialogResource d;
    d.extended = extended;
    d.x = Coordinate();
    Expect(",");
    d.y = Coordinate();
    Expect(",");
    d.cx = Coordinate();
    Expect(",");
    d.cy = Coordinate();
    if (extended && TakePunct(",")) Number();
    bool style_given = false;
    bool caption = false;
    for (;;) {
      const Token& t = Peek();
      if (TakeKeyword("STYLE")) {
        // A given style replaces kDefaultDialogStyle whole, hence the base of 0.
        d.style = Style(0);
        style_given = true;
      } else if (TakeKeyword("EXSTYLE")) {
        d.exstyle = Number();
      } else if (TakeKeyword("CAPTION")) {
        d.caption = Text("the caption");
        caption = true;
      } else if (TakeKeyword("CLASS")) {
        d.class_name = Text("the class");
      } else if (TakeKeyword("FONT")) {
        const Token& size = Peek();
        std::uint32_t points = Number();
        if (points == 0 || points > 0xFFFF) Fail(size, "font size out of range");
        d.point_size = static_cast<std::uint16_t>(points);
        Expect(",");
        d.face = Text("the font face");
        d.has_font = true;
        if (TakePunct(",")) {
          if (!extended) Fail(t, "FONT weight, italic and character set need DIALOGEX");
          d.weight = static_cast<std::uint16_t>(Number());
          Expect(",");
          d.italic = static_cast<std::uint8_t>(Number() != 0);
          Expect(",");
          d.charset = static_cast<std::uint8_t>(Number());
        }
      } else if (TakeKeyword("LANGUAGE")) {
        Number();
        Expect(",");
        Number();
      } else if (TakeKeyword("CHARACTERISTICS") || TakeKeyword("VERSION")) {
        Number();
      } else if (t.IsKeyword("MENU")) {
        Fail(t, "menus are not supported");
      } else {
        // The first word that is no dialog option ends the list; Begin then checks that it opens
        // the body.
        break;
      }
    }
    if (!style_given) d.style = kDefaultDialogStyle;
    // Added after the loop so that the order of STYLE, FONT and CAPTION does not matter; a STYLE
    // after FONT would otherwise wipe the flag.
    if (d.has_font) d.style |= DS_SETFONT;
    if (caption) d.style |= WS_CAPTION;
    Begin();
    while (!AtEnd()) Control(&d);
    Resource r;
    r.type.id = kDialogType;
    r.name = name;
    r.data = EncodeDialog(d);
    Add(std::move(r), at);
  }

  // Sixteen strings to a block: block n + 1 holds the ids 16n to 16n + 15, each counted.
  void AddStringBlocks() {
    std::map<std::uint16_t, std::vector<std::uint8_t>> blocks;
    std::set<std::uint16_t> used;
    // The set gives each block once, in rising order. String 37 falls in block 37 >> 4 = 2, which
    // is written as resource 3, and takes place 37 - 32 = 5 in it.
    for (const auto& [id, text] : strings_) used.insert(static_cast<std::uint16_t>(id >> 4));
    for (std::uint16_t block : used) {
      std::vector<std::uint8_t> data;
      for (int i = 0; i < 16; ++i) {
        auto it = strings_.find(static_cast<std::uint16_t>(block * 16 + i));
        // A missing string becomes a count of 0 with no characters, which keeps the later ones at
        // their places: a block has 16 entries however few strings it holds.
        std::u16string text = it == strings_.end() ? u"" : it->second;
        // The count is in 16-bit units, not bytes, and goes low byte first: 300 characters give
        // 0x2C, 0x01.
        data.push_back(static_cast<std::uint8_t>(text.size()));
        data.push_back(static_cast<std::uint8_t>(text.size() >> 8));
        for (char16_t c : text) {
          data.push_back(static_cast<std::uint8_t>(c));
          data.push_back(static_cast<std::uint8_t>(c >> 8));
        }
      }
      Resource r;
      r.type.id = kStringType;
      r.name.id = static_cast<std::uint16_t>(block + 1);
      r.data = std::move(data);
      out_.resources.push_back(std::move(r));
    }
  }

  const Source& source_;
  const std::vector<std::string>& dirs_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  Compiled out_;
  std::map<std::uint16_t, std::u16string> strings_;
  std::uint16_t next_icon_id_ = 1;
};

}  // namespace

Compiled ParseScript(const Source& source, const std::vector<std::string>& include_dirs) {
  return Parser(source, include_dirs).Parse();
}

}  // namespace rc
