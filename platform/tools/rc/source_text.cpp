/*
 * Reads a script and the files it includes into one Source: the lines left after comments and
 * directives, each with its place, the table of definitions and the list of files read. ReadFile
 * strips comments, joins continued lines and sends those that start with # to Directive, which
 * comes back to ReadFile for an include. The Source and the stack of open conditions are shared by
 * these nested reads, so a definition made in an included file holds after it. Stored lines are
 * not expanded; their names are left for the parser to look up.
 */
#include "source_text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "expression.h"

namespace rc {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxDefineDepth = 32;

std::string Trim(const std::string& s) {
  // The carriage return goes too, so that in a file with CRLF line ends a closing backslash is
  // still the last character of its line.
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The file's text with its comments blanked out (line breaks kept, so lines keep their numbers).
std::string WithoutComments(const std::string& text, const std::string& file) {
  std::string out;
  out.reserve(text.size());
  bool in_text = false;
  int line = 1;
  int comment_line = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') ++line;
    if (in_text) {
      out += c;
      // The character after a backslash is copied without a look, so an escaped quote does not end
      // the text. A line break is not skipped this way, so an unclosed quote reaches no further
      // than its own line.
      if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') out += text[++i];
      else if (c == '"' || c == '\n') in_text = false;
      continue;
    }
    if (c == '"') {
      in_text = true;
      out += c;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      // The loop stopped on the line break and the outer ++i will pass over it, so it is written
      // and counted here.
      if (i < text.size()) {
        out += '\n';
        ++line;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      comment_line = line;
      i += 2;
      while (i < text.size() && !(text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/')) {
        if (text[i] == '\n') {
          out += '\n';
          ++line;
        }
        ++i;
      }
      if (i >= text.size()) throw ScriptError({file, comment_line}, "comment without its closing */");
      ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

struct Condition {
  Place place;
  bool active;       // lines are read
  bool taken;        // a branch of this #if was read already
  // Whether the lines around the #if were read; if not, none of its branches may become active.
  bool parent_active;
  bool seen_else;
};

class Reader {
 public:
  Reader(const std::vector<std::string>& dirs, Source* out) : dirs_(dirs), out_(out) {}

  void ReadFile(const std::string& path, const Place& from, int depth) {
    if (depth > kMaxIncludeDepth) throw ScriptError(from, "files include each other too deeply");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(from, "cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Listed before its own includes are read, so the script comes first. The parser takes that
    // first name as the place when there are no lines.
    out_->files.push_back(path);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0)
      throw ScriptError({path, 1}, "the file is UTF-16; scripts are read as UTF-8");
    text = WithoutComments(text, path);

    // Included files push onto the same stack, so the conditions above this height were opened in
    // this file or its includes and must be closed by its end.
    std::size_t conditions_at_start = conditions_.size();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      Place place{path, number};
      std::string trimmed = Trim(line);
      // A backslash at the end carries the line on.
      while (!trimmed.empty() && trimmed.back() == '\\') {
        std::string next;
        if (!std::getline(lines, next)) break;
        ++number;
        trimmed = Trim(trimmed.substr(0, trimmed.size() - 1) + " " + next);
      }
      if (!trimmed.empty() && trimmed[0] == '#') {
        Directive(trimmed.substr(1), place, depth);
      } else if (Active() && !trimmed.empty()) {
        out_->lines.push_back(SourceLine{place, trimmed});
      }
    }
    if (conditions_.size() > conditions_at_start)
      throw ScriptError(conditions_.back().place, "#if without its #endif");
  }

 private:
  // The innermost condition is enough, since none becomes active inside a skipped part.
  bool Active() const { return conditions_.empty() || conditions_.back().active; }

  std::uint32_t Evaluate(const std::string& condition, const Place& place, int depth = 0) {
    if (depth > kMaxDefineDepth) throw ScriptError(place, "definitions refer to each other endlessly");
    std::vector<Token> raw;
    Tokenize(condition, place, &raw);
    // "defined NAME" and "defined(NAME)" become 1 or 0 before anything is evaluated.
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // Settled before the reader runs, because the reader would ask for the name's value instead.
      // With A defined, defined(A) && B becomes 1 && B.
      if (raw[i].Is(Token::Kind::kName, "defined")) {
        std::size_t name = i + 1;
        bool parens = name < raw.size() && raw[name].IsPunct("(");
        if (parens) ++name;
        if (name >= raw.size() || raw[name].kind != Token::Kind::kName)
          throw ScriptError(place, "defined needs a name");
        if (parens && (name + 1 >= raw.size() || !raw[name + 1].IsPunct(")")))
          throw ScriptError(place, "missing ')'");
        Token n;
        n.kind = Token::Kind::kNumber;
        n.number = out_->defines.count(raw[name].text) ? 1 : 0;
        n.place = place;
        tokens.push_back(n);
        i = parens ? name + 1 : name;
        continue;
      }
      tokens.push_back(raw[i]);
    }
    Token end;
    end.place = place;
    tokens.push_back(end);
    std::size_t at = 0;
    // Only the script's own definitions count here, not PlatformConstant, so a platform name the
    // script does not define is 0. Definitions are evaluated by this same function, and depth
    // stops one that refers to itself.
    ExpressionReader reader(tokens, at, [&](const Token& name) -> std::optional<std::uint32_t> {
      auto d = out_->defines.find(name.text);
      // A name without a definition counts as 0, as in C.
      if (d == out_->defines.end()) return 0;
      return Evaluate(d->second.value, place, depth + 1);
    });
    std::uint32_t value = reader.Expression();
    if (tokens[at].kind != Token::Kind::kEnd) throw ScriptError(place, "unexpected '" + tokens[at].text + "' in #if");
    return value;
  }

  void Directive(const std::string& body, const Place& place, int depth) {
    std::string rest = Trim(body);
    std::size_t name_end = 0;
    while (name_end < rest.size() && std::isalpha(static_cast<unsigned char>(rest[name_end]))) ++name_end;
    std::string word = rest.substr(0, name_end);
    std::string arg = Trim(rest.substr(name_end));
    bool active = Active();
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      bool yes = false;
      if (active) {
        if (word == "if") {
          yes = Evaluate(arg, place) != 0;
        } else {
          if (arg.empty()) throw ScriptError(place, "#" + word + " needs a name");
          yes = out_->defines.count(FirstWord(arg)) != 0;
          if (word == "ifndef") yes = !yes;
        }
      }
      // Pushed even in a skipped part, so that its #endif removes this entry and not the outer
      // one. There the condition is not evaluated, and a false parent_active keeps its later
      // branches off.
      conditions_.push_back(Condition{place, active && yes, yes, active, false});
    } else if (word == "elif" || word == "else") {
      if (conditions_.empty()) throw ScriptError(place, "#" + word + " without #if");
      Condition& c = conditions_.back();
      if (c.seen_else) throw ScriptError(place, "#" + word + " after #else");
      bool yes = false;
      // Evaluated only while no branch has been taken: with #if 0, #elif 1 and #else, the second
      // branch is read and the third is not.
      if (c.parent_active && !c.taken) yes = word == "else" || Evaluate(arg, place) != 0;
      c.active = yes;
      c.taken = c.taken || yes;
      c.seen_else = word == "else";
    } else if (word == "endif") {
      if (conditions_.empty()) throw ScriptError(place, "#endif without #if");
      conditions_.pop_back();
    } else if (!active) {
      return;
    } else if (word == "include") {
      Include(arg, place, depth);
    } else if (word == "define") {
      std::string name = FirstWord(arg);
      if (name.empty()) throw ScriptError(place, "#define needs a name");
      // Only a parenthesis right after the name makes a macro: A(x) is refused, while A (1)
      // defines A as (1).
      if (arg.size() > name.size() && arg[name.size()] == '(')
        throw ScriptError(place, "macros with parameters are not supported");
      out_->defines[name] = Define{place, Trim(arg.substr(name.size()))};
    } else if (word == "undef") {
      out_->defines.erase(FirstWord(arg));
    } else if (word == "pragma") {
      return;
    } else {
      throw ScriptError(place, "unknown directive #" + word);
    }
  }

  static std::string FirstWord(const std::string& s) {
    std::size_t n = 0;
    while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_')) ++n;
    return s.substr(0, n);
  }

  void Include(const std::string& arg, const Place& place, int depth) {
    if (arg.size() >= 2 && arg.front() == '<' && arg.back() == '>') return;
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"')
      throw ScriptError(place, "#include needs \"file\" or <file>");
    std::string name = arg.substr(1, arg.size() - 2);
    // The folder of the file that holds the #include, so a nested include is looked for next to
    // its own file first.
    std::string beside = std::filesystem::path(place.file).parent_path().string();
    std::string found = FindFile(name, beside, dirs_);
    if (found.empty()) throw ScriptError(place, "cannot find the included file " + name);
    ReadFile(found, place, depth + 1);
  }

  const std::vector<std::string>& dirs_;
  Source* out_;
  std::vector<Condition> conditions_;
};

}  // namespace

// Gives an empty string when nothing is found. An absolute name is tried as it stands; another is
// tried in the folder beside first, then in dirs in their order, and the first regular file wins.
std::string FindFile(const std::string& name, const std::string& beside, const std::vector<std::string>& dirs) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::path(name).is_absolute()) return fs::is_regular_file(name, ec) ? name : "";
  // An empty folder, as for a script named without one, leaves the bare name, which is looked up
  // from the working directory.
  std::vector<std::string> folders{beside};
  folders.insert(folders.end(), dirs.begin(), dirs.end());
  for (const std::string& folder : folders) {
    fs::path candidate = fs::path(folder) / name;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return "";
}

Source ReadSource(const std::string& script, const std::vector<std::string>& include_dirs) {
  Source source;
  Reader reader(include_dirs, &source);
  reader.ReadFile(script, Place{script, 1}, 0);
  return source;
}

}  // namespace rc
