/*
 * Answers text measuring calls from the face of a device context. Both extent calls end in one
 * layout pass that yields the running width at each code unit, from which the total, the fit count
 * and the caller's array are taken.
 */
#include <ce/gdi.h>

#include "gdi/dc.h"
#include "gdi/font_object.h"
#include "gdi/text_layout.h"

#include <vector>

using namespace ce::gdi;

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size) {
  return GetTextExtentExPointW(dc, text, length, 0, nullptr, nullptr, size);
}

BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int length, int max_extent, LPINT fit,
                           LPINT extents, LPSIZE size) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return FALSE;
  if (length < 0 || (length > 0 && !text) || !size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FontFace* face = FaceOf(d);
  if (!face) return FALSE;
  std::vector<int> partial(static_cast<std::size_t>(length));
  TextLayout layout(face);
  int width = layout.Lay(text, length, nullptr, partial.data());
  size->cx = width;
  size->cy = face->metrics().tmHeight;
  // With running widths 5, 11, 18 and a limit of 12 the count is 2; without `fit` the limit has no
  // effect.
  if (fit) {
    int n = 0;
    while (n < length && partial[n] <= max_extent) ++n;
    *fit = n;
  }
  if (extents) {
    for (int i = 0; i < length; ++i) extents[i] = partial[i];
  }
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d || !metrics) return FALSE;
  FontFace* face = FaceOf(d);
  if (!face) return FALSE;
  *metrics = face->metrics();
  return TRUE;
}
