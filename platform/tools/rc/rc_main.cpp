// The resource compiler: ce_rc [-I DIR]... [--depfile FILE] -o OUT.cpp SCRIPT.rc
// Writes OUT.cpp only when the whole script compiled; otherwise prints where and why it
// failed, leaves no OUT.cpp behind, and exits 1 (2 for a wrong command line).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compile.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: ce_rc [-I DIR]... [--depfile FILE] -o OUT.cpp SCRIPT.rc\n");
  return 2;
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  return !ec;
}

// Make's form: "OUT: FILE FILE ...", spaces in names escaped.
std::string DepfileText(const std::string& target, const std::vector<std::string>& files) {
  auto escape = [](const std::string& s) {
    std::string e;
    for (char c : s) {
      if (c == ' ' || c == '#') e += '\\';
      if (c == '$') e += '$';
      e += c;
    }
    return e;
  };
  std::string text = escape(target) + ":";
  for (const std::string& f : files) text += " \\\n  " + escape(f);
  return text + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> dirs;
  std::string out, depfile, script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "-I" || arg == "-o" || arg == "--depfile") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "-I") dirs.push_back(value);
      if (arg == "-o") out = value;
      if (arg == "--depfile") depfile = value;
    } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
      script = arg;
    } else {
      return Usage();
    }
  }
  if (out.empty() || script.empty()) return Usage();
  std::error_code ec;
  std::filesystem::remove(out, ec);
  try {
    rc::CompiledImage compiled = rc::CompileScript(script, dirs);
    std::string name = std::filesystem::path(script).filename().string();
    if (!depfile.empty() && !WriteWhole(depfile, DepfileText(out, compiled.files))) {
      std::fprintf(stderr, "%s: cannot write %s\n", script.c_str(), depfile.c_str());
      return 1;
    }
    if (!WriteWhole(out, rc::ImageSource(compiled.image, name))) {
      std::fprintf(stderr, "%s: cannot write %s\n", script.c_str(), out.c_str());
      return 1;
    }
  } catch (const rc::ScriptError& e) {
    std::fprintf(stderr, "%s\n", e.Describe().c_str());
    return 1;
  }
  return 0;
}
