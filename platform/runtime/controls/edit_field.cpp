/*
 * Keeps one line of text with its selection, and does the measuring, scrolling and drawing for it.
 * Positions count UTF-16 units from 0 to the text's length, and deletions go through Replace,
 * which leaves anchor and caret together after what it put in. Editing does not touch the scroll,
 * so a caller runs ScrollToCaret afterwards. Offset then turns scroll and alignment into the
 * text's start, shared by PositionAt and Draw so that a press lands on the character seen there.
 * The dc passed in must already hold the font.
 */
#include "controls/edit_field.h"

#include <ce/controls.h>

#include <algorithm>

#include "controls/classic_look.h"

namespace ce::controls {

void EditField::SetText(std::u16string_view text) {
  text_.assign(text);
  anchor_ = caret_ = 0;
  scroll_ = 0;
}

void EditField::SetLimit(unsigned limit) {
  // Compared as unsigned, so a huge value such as 0xFFFFFFFF becomes kMaxLimit and not a negative
  // limit.
  limit_ = limit == 0 || limit > static_cast<unsigned>(kMaxLimit) ? kMaxLimit : static_cast<int>(limit);
}

void EditField::SetSel(int start, int end) {
  const int length = static_cast<int>(text_.size());
  if (start == -1) {
    // The caret stays where it is and end is ignored.
    anchor_ = caret_;
    return;
  }
  // Any negative or too large position means the end. With 10 characters, SetSel(8, 3) gives
  // anchor 3 and caret 8, and SetSel(0, -1) gives 0 and 10.
  auto place = [length](int p) { return p < 0 || p > length ? length : p; };
  start = place(start);
  end = place(end);
  anchor_ = std::min(start, end);
  caret_ = std::max(start, end);
}

void EditField::MoveCaret(int position, bool extend) {
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  if (!extend) anchor_ = caret_;
}

bool EditField::Replace(std::u16string_view insert, bool limited, bool* cut) {
  const int start = sel_start(), end = sel_end();
  std::size_t room = insert.size();
  if (limited) {
    // Selected characters are about to go, so they count as room: a limit of 10, 10 characters and
    // 3 selected leave 3. SetText ignores the limit, so this can be negative.
    long long left = static_cast<long long>(limit_) - (static_cast<long long>(text_.size()) - (end - start));
    room = left <= 0 ? 0 : std::min<std::size_t>(insert.size(), static_cast<std::size_t>(left));
  }
  if (cut) *cut = room < insert.size();
  // With no room but a selection, the call goes on and deletes the selection.
  if (room == 0 && start == end) return false;
  text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), insert.substr(0, room));
  anchor_ = caret_ = start + static_cast<int>(room);
  return true;
}

bool EditField::DeleteBack() {
  if (sel_start() == sel_end()) {
    if (caret_ == 0) return false;
    // Selects the one character before the caret, so that Replace with nothing removes it.
    anchor_ = caret_ - 1;
  }
  return Replace({}, false, nullptr);
}

bool EditField::DeleteForward() {
  if (sel_start() == sel_end()) {
    if (caret_ >= static_cast<int>(text_.size())) return false;
    anchor_ = caret_ + 1;
  }
  return Replace({}, false, nullptr);
}

std::vector<int> EditField::Extents(HDC dc) const {
  std::vector<int> extents(text_.size());
  SIZE size{};
  // With a null count pointer the width limit of 0 is ignored and every extent is filled in.
  if (!text_.empty()) GetTextExtentExPointW(dc, text_.data(), static_cast<int>(text_.size()), 0, nullptr, extents.data(), &size);
  return extents;
}

int EditField::XOf(HDC dc, int position) const {
  position = std::clamp(position, 0, static_cast<int>(text_.size()));
  return TextWidth(dc, text_.data(), position);
}

int EditField::Offset(int text_width, int field_width, UINT align) const {
  // Alignment counts only while the whole text fits; the caret keeps one pixel at the end.
  int room = field_width - 1 - text_width;
  // In a field 100 wide, text 40 wide leaves 59: centred it starts at 29, right aligned at 59.
  if (scroll_ != 0 || room <= 0) return -scroll_;
  if (align == ES_CENTER) return room / 2;
  if (align == ES_RIGHT) return room;
  return 0;
}

void EditField::ScrollToCaret(HDC dc, int width) {
  const int text_width = XOf(dc, static_cast<int>(text_.size()));
  const int x = XOf(dc, caret_);
  // One pixel is kept for the caret. In a field 50 wide this is 49, so with text 100 wide and the
  // caret at 80, the scroll goes from 0 to 80 - 49 = 31.
  const int visible = std::max(1, width - 1);
  if (text_width <= visible) {
    scroll_ = 0;
    return;
  }
  if (x < scroll_) scroll_ = x;
  if (x > scroll_ + visible) scroll_ = x - visible;
  // No empty room past the end while the text is wider than the field.
  scroll_ = std::clamp(scroll_, 0, text_width - visible);
}

int EditField::PositionAt(HDC dc, int field_width, UINT align, int x) const {
  const std::vector<int> extents = Extents(dc);
  const int text_width = extents.empty() ? 0 : extents.back();
  const int at = x - Offset(text_width, field_width, align);
  // Starts from the boundary before the first character. A tie keeps the earlier boundary: with
  // extents 10 and 20, x at 15 gives 1.
  int best = 0, best_distance = at < 0 ? -at : at;
  for (std::size_t i = 0; i < extents.size(); ++i) {
    int distance = extents[i] > at ? extents[i] - at : at - extents[i];
    if (distance < best_distance) {
      best = static_cast<int>(i) + 1;
      best_distance = distance;
    }
  }
  return best;
}

void EditField::Draw(HDC dc, const RECT& field, const FieldLook& look) const {
  const int width = field.right - field.left;
  if (width <= 0 || field.bottom <= field.top) return;
  const std::vector<int> extents = Extents(dc);
  const int n = static_cast<int>(text_.size());
  auto x_of = [&](int i) { return i <= 0 ? 0 : extents[static_cast<std::size_t>(i - 1)]; };
  const int origin = field.left + Offset(n ? extents.back() : 0, width, look.align);
  const int line = LineHeightOf(dc);
  const int bottom = std::min<int>(field.bottom, field.top + line);

  // Only the characters that reach into the field are laid out.
  int first = 0;
  while (first < n && origin + x_of(first + 1) <= field.left) ++first;
  // The visible characters are first up to, but not including, last; draw cuts each run to them.
  int last = first;
  while (last < n && origin + x_of(last) < field.right) ++last;

  // Otherwise the text's background would paint over the highlight band.
  SetBkMode(dc, TRANSPARENT);
  auto draw = [&](int from, int to, COLORREF colour) {
    from = std::max(from, first);
    to = std::min(to, last);
    if (from >= to) return;
    SetTextColor(dc, colour);
    ExtTextOutW(dc, origin + x_of(from), field.top, ETO_CLIPPED, &field, text_.data() + from,
                static_cast<UINT>(to - from), nullptr);
  };
  const int s = sel_start(), e = sel_end();
  if (look.selection && s < e) {
    RECT band{std::max<LONG>(field.left, origin + x_of(s)), field.top, std::min<LONG>(field.right, origin + x_of(e)),
              bottom};
    FillColour(dc, band, GetSysColor(COLOR_HIGHLIGHT));
    // The three runs share one origin and the extents of the whole line, so selecting does not
    // shift characters.
    draw(0, s, look.text);
    draw(s, e, GetSysColor(COLOR_HIGHLIGHTTEXT));
    draw(e, n, look.text);
  } else {
    draw(0, n, look.text);
  }
  if (look.caret) {
    // Clamped so that a caret at the field's right edge keeps its last pixel column. DSTINVERT
    // needs no source, hence the null dc.
    int x = std::clamp<int>(origin + x_of(caret_), field.left, field.right - 1);
    BitBlt(dc, x, field.top, 1, bottom - field.top, nullptr, 0, 0, DSTINVERT);
  }
}

}  // namespace ce::controls
