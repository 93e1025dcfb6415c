#include <ce/file.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shared/picture.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

// The library's fatal errors come back here instead of ending the program.
struct ErrorManager {
  jpeg_error_mgr standard;  // first, so the library's pointer is also ours
  std::jmp_buf back;
};

void ToDebugOutput(j_common_ptr cinfo) {
  char message[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, message);
  NKDbgPrintfW(u"JpegToBitmap: %hs\r\n", message);
}

[[noreturn]] void BackToLoader(j_common_ptr cinfo) {
  (*cinfo->err->output_message)(cinfo);
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->back, 1);
}

// Everything a load holds, outside the frame that calls setjmp, so that it is intact when
// the library jumps back.
struct Load {
  jpeg_decompress_struct cinfo{};
  ErrorManager error{};
  ByteBuffer buffer;
  BYTE* row = nullptr;
  FILE* file = nullptr;
  HBITMAP bitmap = nullptr;
};

void Release(Load& load) {
  jpeg_destroy_decompress(&load.cinfo);
  std::fclose(load.file);
  load.buffer.Free();
  std::free(load.row);
}

BOOL Decode(Load& load, HBITMAP* out) {
  load.cinfo.err = jpeg_std_error(&load.error.standard);
  load.error.standard.error_exit = BackToLoader;
  load.error.standard.output_message = ToDebugOutput;
  if (setjmp(load.error.back)) {
    if (load.bitmap) DeleteObject(load.bitmap);
    Release(load);
    return FALSE;
  }
  // The macro passes the library's own version and structure size.
  jpeg_create_decompress(&load.cinfo);
  jpeg_stdio_src(&load.cinfo, load.file);
  jpeg_read_header(&load.cinfo, TRUE);
  jpeg_start_decompress(&load.cinfo);
  jpeg_decompress_struct& cinfo = load.cinfo;
  if (cinfo.output_components == 3) {
    const JDIMENSION row_bytes = cinfo.output_width * 3;
    // The library writes a row that starts on a 16-byte boundary with non-temporal stores,
    // past the cache, so the copy below would read every row back from memory. A row one
    // byte into its array keeps those stores in the cache.
    constexpr JDIMENSION kRowLead = 1;
    JSAMPARRAY sample = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                   cinfo.output_width * cinfo.output_components + kRowLead, 1);
    sample[0] += kRowLead;
    load.row = static_cast<BYTE*>(std::malloc(row_bytes));
    // The buffer takes the whole picture in one growth, sized from its header.
    const unsigned long long picture_bytes = static_cast<unsigned long long>(row_bytes) * cinfo.output_height;
    if (picture_bytes > 0 && picture_bytes <= INT_MAX) load.buffer.step = static_cast<int>(picture_bytes);
    bool appended = load.row != nullptr;
    while (appended && cinfo.output_scanline < cinfo.output_height) {
      jpeg_read_scanlines(&cinfo, sample, 1);
      std::memcpy(load.row, sample[0], row_bytes);
      appended = load.buffer.Append(load.row, static_cast<int>(row_bytes));
    }
    if (appended) {
      load.bitmap = RgbToBitmap(load.buffer.data, static_cast<int>(cinfo.output_width),
                                static_cast<int>(cinfo.output_height));
      // A decoded picture that no bitmap can hold still hands the caller its null handle.
      if (!load.bitmap) *out = nullptr;
    }
  }
  if (!load.bitmap) {
    Release(load);
    return FALSE;
  }
  jpeg_finish_decompress(&cinfo);
  *out = load.bitmap;
  Release(load);
  return TRUE;
}

}  // namespace

BOOL JpegToBitmap(LPCWSTR path, HBITMAP* out) {
  Load load;
  load.file = _wfopen(path, u"rb");
  if (!load.file) {
    load.buffer.Free();
    return FALSE;
  }
  return Decode(load, out);
}
