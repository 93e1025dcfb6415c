/*
 * Turns the probe's command line into Options. Split cuts it at spaces, the first word becomes the
 * window class, and the rest is walked once from left to right, an option's value being taken by
 * stepping the index on. Numbers and rectangles count only when their whole text is used up. The
 * first word that does not fit ends the parse with false, and the options may then be partly
 * filled.
 */
#include "probe/probe_options.h"

#include <ce/wstr.h>

#include <vector>

namespace probe {
namespace {

std::vector<std::u16string> Split(const std::u16string& text) {
  std::vector<std::u16string> words;
  std::u16string word;
  // The added space flushes the last word. Runs of spaces yield no empty words.
  for (char16_t c : text + u" ") {
    if (c == u' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

bool ParseRect(const std::u16string& text, RECT* r) {
  LONG v[4];
  const WCHAR* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    WCHAR* end = nullptr;
    v[i] = wcstol(p, &end, 10);
    // Each number needs digits, a comma after the first three and the end of the text after the
    // fourth, so "0,0,10" fails at its third number.
    if (end == p || (i < 3 && *end != u',') || (i == 3 && *end != u'\0')) return false;
    p = end + 1;
  }
  *r = RECT{v[0], v[1], v[2], v[3]};
  // Refuses a rectangle without area, such as 10,0,10,5.
  return r->right > r->left && r->bottom > r->top;
}

bool ParseNumber(const std::u16string& text, DWORD* out) {
  WCHAR* end = nullptr;
  *out = wcstoul(text.c_str(), &end, 10);
  // Empty text needs its own check, because there end already points at the terminator.
  return !text.empty() && end && *end == u'\0';
}

}  // namespace

bool ParseOptions(const std::u16string& command_line, Options* out) {
  std::vector<std::u16string> words = Split(command_line);
  if (words.empty() || words[0][0] == u'-') return false;
  out->class_name = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::u16string& w = words[i];
    // An option that needs a value but stands last matches no branch and is refused by the final
    // else.
    bool has_value = i + 1 < words.size();
    if (w == u"--rect" && has_value) {
      if (!ParseRect(words[++i], &out->rect)) return false;
      out->full_screen = false;
    } else if (w == u"--color" && has_value) {
      WCHAR* end = nullptr;
      ULONG rgb = wcstoul(words[++i].c_str(), &end, 16);
      if (!end || *end != u'\0') return false;
      out->fill = true;
      // The text has red first, while a COLORREF keeps red in the low byte: FF8000 becomes
      // 0x000080FF.
      out->color = RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
    } else if (w == u"--talk" && has_value) {
      out->talk_to = words[++i];
    } else if (w == u"--on-tap" && has_value) {
      const std::u16string& what = words[++i];
      if (what == u"hide") {
        out->on_tap = OnTap::kHide;
      } else if (what == u"box") {
        // The prefix "invalidate=" is 11 characters long, so the size check below refuses an empty
        // class name.
        out->on_tap = OnTap::kBox;
      } else if (what.rfind(u"invalidate=", 0) == 0 && what.size() > 11) {
        out->on_tap = OnTap::kInvalidate;
        out->invalidate = what.substr(11);
      } else if (what == u"recolor") {
        out->on_tap = OnTap::kRecolor;
        // Painting uses the colour only with fill set. Without --color the taps switch between
        // black and white.
        out->fill = true;
      } else if (what.rfind(u"sleep=", 0) == 0 && ParseNumber(what.substr(6), &out->tap_sleep_ms)) {
        out->on_tap = OnTap::kSleep;
      } else {
        return false;
      }
    } else if (w == u"--timers") {
      out->timers = true;
    } else if (w == u"--clock") {
      out->clock = true;
    } else if (w == u"--open" && has_value) {
      out->open = words[++i];
    } else if (w == u"--spin" && has_value) {
      if (!ParseNumber(words[++i], &out->spin_ms)) return false;
    } else if (w == u"--sleep" && has_value) {
      if (!ParseNumber(words[++i], &out->sleep_ms)) return false;
    } else if (w == u"--ticks" && has_value) {
      const std::u16string& spec = words[++i];
      const std::size_t comma = spec.find(u',');
      // "100,10" means 100 ticks, 10 ms apart. Zero ticks is refused because the window counts a
      // tick before comparing, so the first would already be past the end.
      if (comma == std::u16string::npos || !ParseNumber(spec.substr(0, comma), &out->ticks) ||
          !ParseNumber(spec.substr(comma + 1), &out->tick_ms) || out->ticks == 0)
        return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace probe
