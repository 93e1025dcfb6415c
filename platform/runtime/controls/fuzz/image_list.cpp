// Random calls to the image-list functions: lists of random sizes, bitmaps and masks of
// random sizes, images drawn with every style at any place, bad handles and indexes.
#include "message_fuzz.h"

namespace {

// The added 1 keeps both sides above zero: 1 to 256 wide and 1 to 80 high. The caller must delete
// the bitmap.
HBITMAP RandomBitmap(controls_fuzz::Bytes& in) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, in.Byte() + 1, in.Byte() % 80 + 1);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  controls_fuzz::Harness& h = controls_fuzz::Harness::Get();
  controls_fuzz::Bytes in(data, size);
  HIMAGELIST list = ImageList_Create(in.Byte() % 64, in.Byte() % 64, in.Byte(), in.Number(), in.Number());
  HDC dc = GetDC(h.host);
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP target = RandomBitmap(in);
  HGDIOBJ old = SelectObject(memory, target);
  // The cap bounds the time one long input can take.
  for (int steps = 0; !in.empty() && steps < 200; ++steps) {
    switch (in.Byte() % 8) {
      case 0:
      case 1: {
        HBITMAP image = RandomBitmap(in);
        HBITMAP mask = in.Byte() % 2 ? RandomBitmap(in) : nullptr;
        // One value in eight passes a handle that ImageList_Create did not return.
        ImageList_Add(in.Byte() % 8 ? list : reinterpret_cast<HIMAGELIST>(0x77), image, mask);
        // The list copies the pixels when adding, so the bitmaps can go at once.
        DeleteObject(image);
        if (mask) DeleteObject(mask);
        break;
      }
      case 2: ImageList_Remove(list, in.Number()); break;
      case 3:
      case 4: ImageList_Draw(list, in.Number(), dc, in.Coordinate() * 2, in.Coordinate(), in.Byte()); break;
      // Same drawing as above, but into a bitmap of random size instead of the host window.
      case 5: ImageList_Draw(list, in.Number(), memory, in.Coordinate(), in.Coordinate(), in.Byte()); break;
      case 6: ImageList_SetBkColor(list, in.Word() % 2 ? CLR_NONE : in.Word()); break;
      default: {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(list, &cx, &cy);
        ImageList_GetImageCount(list);
        ImageList_GetBkColor(list);
        break;
      }
    }
  }
  // The bitmap must leave the dc before it is deleted, and the list goes last, after the drawing
  // that uses it.
  SelectObject(memory, old);
  DeleteObject(target);
  DeleteDC(memory);
  ReleaseDC(h.host, dc);
  ImageList_Destroy(list);
  return 0;
}
