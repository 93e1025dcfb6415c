/*
 * Holds the GDI steps of a skinned window: sizing it to the screen, copying parts of a picture,
 * making the font and drawing text. No state is kept between calls, and a window DC taken here is
 * given back before the return.
 */
#include "window/skinned_window.h"

void MakeWindowFullScreen(CWnd& window, int* width, int* height) {
  CDC* dc = window.GetDC();
  *width = dc ? dc->GetDeviceCaps(HORZRES) : 0;
  *height = dc ? dc->GetDeviceCaps(VERTRES) : 0;
  window.ReleaseDC(dc);
  window.MoveWindow(0, 0, *width, *height, TRUE);
}

void BlitPictureToWindow(CWnd& window, CBitmap& holder, HBITMAP picture, int x, int y, int width, int height) {
  CDC* windowDc = window.GetDC();
  if (!windowDc) return;
  CDC memory;
  memory.CreateCompatibleDC(windowDc);
  CBitmap* previous = nullptr;
  if (picture) {
    holder.Attach(picture);
    previous = memory.SelectObject(&holder);
  }
  windowDc->StretchBlt(x, y, width, height, &memory, x, y, width, height, SRCCOPY);
  if (picture) {
    memory.SelectObject(previous);
    // Detach comes after the picture has left the memory DC. It keeps the handle alive for the
    // next copy, as the holder would otherwise delete it with itself.
    holder.Detach();
  }
  memory.DeleteDC();
  window.ReleaseDC(windowDc);
}

BOOL CreateSkinFont(CFont& font, int height) {
  LOGFONTW logfont{};
  logfont.lfHeight = height;
  logfont.lfWidth = 0;
  logfont.lfWeight = 700;
  logfont.lfCharSet = 0;
  logfont.lfOutPrecision = 0;
  logfont.lfClipPrecision = 2;
  logfont.lfQuality = 1;
  logfont.lfPitchAndFamily = 0x30;
  lstrcpyW(logfont.lfFaceName, u"Arial");
  return font.CreateFontIndirect(&logfont);
}

void DrawSkinLine(CDC& dc, const CString& text, const RECT& rect) {
  RECT area = rect;
  dc.DrawText(text, &area, DT_VCENTER | DT_SINGLELINE | DT_LEFT);
}
