// Any bytes as a skin picture: the loader must return, TRUE or FALSE, and release everything.
#include <ce/gdi.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "ce_testing/temp_device_root.h"
#include "shared/picture.h"

namespace {

struct Refusal {
  jpeg_error_mgr standard;
  std::jmp_buf back;
};

[[noreturn]] void Refuse(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Refusal*>(cinfo->err)->back, 1); }
void Quiet(j_common_ptr) {}

// Pictures the size of several screens are real pictures too, but their decode only costs
// the fuzzer time and memory without reaching new code.
bool SmallEnough(const std::uint8_t* data, std::size_t size) {
  jpeg_decompress_struct cinfo{};
  Refusal error{};
  cinfo.err = jpeg_std_error(&error.standard);
  error.standard.error_exit = Refuse;
  error.standard.output_message = Quiet;
  bool small = true;
  if (setjmp(error.back) == 0) {
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
      small = static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height <= 1024 * 1024;
    }
  }
  jpeg_destroy_decompress(&cinfo);
  return small;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ce::testing::TempDeviceRoot root;
  if (!SmallEnough(data, size)) return -1;
  root.Put("NandFlash/slave_picBMP/fuzz.jpg", std::string(reinterpret_cast<const char*>(data), size));
  HBITMAP bitmap = nullptr;
  if (JpegToBitmap(u"\\NandFlash\\slave_picBMP\\fuzz.jpg", &bitmap)) DeleteObject(bitmap);
  return 0;
}
