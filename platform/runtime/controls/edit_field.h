// A line of text the user edits, as an edit control and a drop-down combo box's field hold
// it: the text, its selection (an anchor and the caret), the most the user may type, and how
// far the line is scrolled to the left so that the caret stays in view.
#pragma once

#include <ce/gdi.h>

#include <string>
#include <string_view>
#include <vector>

namespace ce::controls {

struct FieldLook {
  COLORREF text = 0;
  bool selection = false;  // the selection shows highlighted
  bool caret = false;
  UINT align = 0;          // ES_LEFT, ES_CENTER or ES_RIGHT
};

class EditField {
 public:
  static constexpr int kStartLimit = 30000;
  static constexpr int kMaxLimit = 0x7FFE;

  const std::u16string& text() const { return text_; }
  int caret() const { return caret_; }
  int sel_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int sel_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
  int limit() const { return limit_; }
  int scroll() const { return scroll_; }
  bool modified = false;

  // Text from the program: not limited; the caret goes to the start.
  void SetText(std::u16string_view text);
  // EM_LIMITTEXT's rule: 0 and anything above kMaxLimit give kMaxLimit.
  void SetLimit(unsigned limit);
  // EM_SETSEL's rule: a start of -1 removes the selection; an end of -1 (or past the text)
  // is the text's end; the caret goes to the greater of the two.
  void SetSel(int start, int end);
  void SelectAll() { SetSel(0, -1); }
  void MoveCaret(int position, bool extend);

  // Replaces the selection with as much of `insert` as the limit leaves room for (all of it
  // when `limited` is false); *cut tells whether some of it was left out. False when the text
  // stayed as it was.
  bool Replace(std::u16string_view insert, bool limited, bool* cut);
  // The selection, else the character before (after) the caret.
  bool DeleteBack();
  bool DeleteForward();

  // Measured with the font selected into `dc`; x is from the start of the text.
  int XOf(HDC dc, int position) const;
  // Keeps the caret inside a field `width` pixels wide.
  void ScrollToCaret(HDC dc, int width);
  // The character boundary nearest to x pixels from the field's left edge.
  int PositionAt(HDC dc, int field_width, UINT align, int x) const;
  void Draw(HDC dc, const RECT& field, const FieldLook& look) const;

 private:
  // Pixels from the field's left edge to the text's start.
  int Offset(int text_width, int field_width, UINT align) const;
  // extents[i]: the width of the first i + 1 characters.
  std::vector<int> Extents(HDC dc) const;

  std::u16string text_;
  int anchor_ = 0;
  int caret_ = 0;
  int limit_ = kStartLimit;
  int scroll_ = 0;
};

}  // namespace ce::controls
