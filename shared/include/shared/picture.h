// Picture loading: a JPEG file decoded at full size into a 24-bit bottom-up DIB section,
// handed over as a bitmap handle; and the copy of one rectangle of such a bitmap to a DC.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>

// ((n + 3) / 4) * 4: bitmap rows are whole multiples of 4 pixels.
int RoundUp4(int n);

// Holder of one DIB section; deletes the bitmap it still holds when destroyed.
class DibSection {
 public:
  DibSection() = default;
  virtual ~DibSection();
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  // A 24-bit bottom-up bitmap of RoundUp4(width) x height pixels (the bitmap held before is
  // deleted). TRUE when it was created.
  BOOL Create(int width, int height);
  // Creates the bitmap and copies packed R, G, B rows (top row first) into it, flipped into
  // its bottom-up rows as B, G, R; the extra columns on the right stay as created.
  void FillFromRgb(const BYTE* rgb, int width, int height);
  // Hands the bitmap over; the holder forgets it.
  HBITMAP Detach();

  int width = 0;
  int height = 0;
  int stride = 0;  // pixels per bitmap row
  BYTE* bits = nullptr;
  HBITMAP bitmap = nullptr;
};

// Collects the decoded rows. A plain record on purpose: its user frees it (Free), also on the
// decoder's error path.
struct ByteBuffer {
  ByteBuffer();
  // FALSE, and the buffer as it was, when it cannot grow.
  BOOL Append(const void* bytes, int n);
  BOOL Grow();
  void Free();

  int capacity = 0;
  int step = 800 * 480 * 3;  // one full screen of 24-bit pixels
  int used = 0;
  BYTE* data = nullptr;
};

// A bitmap made from packed R, G, B rows, owned by the caller; null when none was made.
HBITMAP RgbToBitmap(const BYTE* rgb, int width, int height);

// Decodes the JPEG file at path; on success *out receives the new bitmap, owned by the
// caller. FALSE for a missing, non-RGB, corrupt or non-JPEG file, with everything released
// (*out untouched); FALSE and *out null when the decoded picture cannot be made a bitmap.
BOOL JpegToBitmap(LPCWSTR path, HBITMAP* out);

// Copies the rectangle of hbm to the same place of hdc, through an 800 x 480 memory bitmap.
void BlitRect(HDC hdc, HBITMAP hbm, int left, int top, int right, int bottom);
