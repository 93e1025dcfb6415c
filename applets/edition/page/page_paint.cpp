// The paint: the texts into the back buffer, then the transition onto the paint DC (so that
// only the area being repainted is copied). Nothing erases the back buffer between paints.
#include "page/page_paint.h"

#include <shared/param_store.h>

#include <cstdint>

#include "page/edition_dlg.h"
#include "page/edition_labels.h"
#include "page/edition_skin.h"

int g_nTransitionEffect = TRANSITION_PLAIN;

namespace {

constexpr UINT kTitleFormat = DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// The values stand this far right of their labels.
constexpr int kValueIndent = 20;

}  // namespace

void ReadTransitionEffect() {
  LONG effect = 0;
  DWORD length = 0;
  // The stored number is taken without a range check. When the read fails, the global keeps its
  // value and just the slot is rewritten.
  if (ReadParam(PARAM_TRANSITION, &effect, sizeof effect, &length)) {
    g_nTransitionEffect = effect;
  } else {
    const LONG plain = TRANSITION_PLAIN;
    WriteParam(PARAM_TRANSITION, &plain, sizeof plain);
  }
}

void PlayPageTransition(TransitionPieces& pieces) {
  // The window's left and top are left out on purpose of the copy: a window_rect of 10,20,810,500
  // plays over 0,0,800,480.
  const RECT page{0, 0, g_boxWindow.width, g_boxWindow.height};
  // The effect goes in by address because the call can change it: an unknown number such as 7
  // comes back as TRANSITION_PLAIN, so later paints start from that.
  PlayTransition(&g_nTransitionEffect, page, page, EDITION_ROW_PAUSE_MS, pieces);
}

void CEditionDlg::ComposePage() {
  m_dcBack.SetBkMode(TRANSPARENT);
  CFont font;
  CreatePageFont(font, g_nFontSize);
  CFont* previous = m_dcBack.SelectObject(&font);

  m_dcBack.SetTextColor(g_crButtonUpText);
  // DrawText takes a writable rectangle, so it gets a copy and the skin's own stays untouched.
  RECT title = g_rcTitle;
  m_dcBack.DrawText(m_strTitle, &title, kTitleFormat);
  RECT reset = BoxRect(g_boxReset);
  m_dcBack.DrawText(g_strResetCaption, &reset, kCaptionFormat);

  m_dcBack.SetTextColor(g_crPageText);
  // Labels and values alternate, so an even index is a label and an odd one its value; the loop's
  // indent depends on this order.
  const CString* rows[6] = {&m_strProductLabel, &m_strProductValue, &m_strVersionLabel,
                            &m_strVersionValue, &m_strSerialLabel,  &m_strSerialValue};
  for (int k = 0; k < 6; ++k) {
    const int x = ClampToInt(std::int64_t{g_boxRows.left} + (k % 2 == 0 ? 0 : kValueIndent));
    // The box height is the step from one text to the next, and a value stands one step below its
    // label. With rows at 60,70 and height 45, k = 3 lands at x = 80, y = 70 + 135 = 205.
    const int y = ClampToInt(g_boxRows.top + std::int64_t{k} * g_boxRows.height);
    m_dcBack.ExtTextOut(x, y, 0, nullptr, *rows[k], nullptr);
  }

  // The old font goes back in before the local one is destroyed, since a GDI object should not be
  // deleted while a DC has it selected.
  m_dcBack.SelectObject(previous);
}

void CEditionDlg::OnPaint() {
  CPaintDC dc(this);
  // Must precede the transition, which copies from the back buffer filled here.
  ComposePage();
  DcTransitionPieces pieces(dc, m_dcBack);
  PlayPageTransition(pieces);
}

void CEditionDlg::DrawBitmapPart(UINT id, int left, int top, int right, int bottom) {
  CClientDC client(this);
  CDC memory;
  memory.CreateCompatibleDC(&client);
  CBitmap picture;
  if (!picture.LoadBitmap(id)) return;
  CBitmap* previous = memory.SelectObject(&picture);
  // The picture is laid out like the whole page, so the same coordinates serve as source and
  // target, and nothing is scaled.
  client.StretchBlt(left, top, right - left, bottom - top, &memory, left, top, right - left, bottom - top, SRCCOPY);
  memory.SelectObject(previous);
}

void CEditionDlg::DrawButtonCaption(int left, int top, int right, int bottom, COLORREF colour, int height,
                                    LPCWSTR text) {
  CClientDC client(this);
  client.SetBkMode(TRANSPARENT);
  client.SetTextColor(colour);
  CFont font;
  CreatePageFont(font, height);
  CFont* previous = client.SelectObject(&font);
  RECT rect{left, top, right, bottom};
  client.DrawText(text, -1, &rect, kCaptionFormat);
  client.SelectObject(previous);
}
