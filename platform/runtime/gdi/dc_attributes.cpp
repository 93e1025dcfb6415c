// The device's capabilities and a DC's text and background colours and mode.
#include "gdi/dc.h"

using namespace ce::gdi;

int GetDeviceCaps(HDC dc, int index) {
  if (!LookupAs<DcObject>(dc)) return 0;
  // Every DC answers for the device: memory DCs are compatible with the screen.
  switch (index) {
    case HORZRES:
      return kScreenWidth;
    case VERTRES:
      return kScreenHeight;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return kPixelsPerInch;
  }
  return 0;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return CLR_INVALID;
  COLORREF previous = d->text_colour;
  d->text_colour = colour & 0x00FFFFFF;
  return previous;
}

COLORREF GetTextColor(HDC dc) {
  DcObject* d = LookupAs<DcObject>(dc);
  return d ? d->text_colour : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return CLR_INVALID;
  COLORREF previous = d->bk_colour;
  d->bk_colour = colour & 0x00FFFFFF;
  return previous;
}

COLORREF GetBkColor(HDC dc) {
  DcObject* d = LookupAs<DcObject>(dc);
  return d ? d->bk_colour : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return 0;
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int previous = d->bk_mode;
  d->bk_mode = mode;
  return previous;
}

int GetBkMode(HDC dc) {
  DcObject* d = LookupAs<DcObject>(dc);
  return d ? d->bk_mode : 0;
}
