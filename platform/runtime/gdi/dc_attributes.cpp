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

namespace {

// Replaces one of the DC's colours (without its top byte); the one before, or CLR_INVALID.
COLORREF SwapColour(HDC dc, COLORREF DcObject::*field, COLORREF colour) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return CLR_INVALID;
  COLORREF previous = d->*field;
  d->*field = colour & 0x00FFFFFF;
  return previous;
}

COLORREF ColourOf(HDC dc, COLORREF DcObject::*field) {
  DcObject* d = LookupAs<DcObject>(dc);
  return d ? d->*field : CLR_INVALID;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) { return SwapColour(dc, &DcObject::text_colour, colour); }
COLORREF GetTextColor(HDC dc) { return ColourOf(dc, &DcObject::text_colour); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return SwapColour(dc, &DcObject::bk_colour, colour); }
COLORREF GetBkColor(HDC dc) { return ColourOf(dc, &DcObject::bk_colour); }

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
