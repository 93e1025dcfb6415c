// JpegToBitmap of a full-screen skin against a bare libjpeg decode of the same file: the
// difference is the loader's own work (row copies, buffer, flip into the DIB).
#include <benchmark/benchmark.h>
#include <ce/gdi.h>

#include <cstdio>
#include <string>

#include "../testing/jpeg_maker.h"
#include "ce_testing/temp_device_root.h"
#include "shared/picture.h"

namespace {

constexpr const WCHAR* kSkin = u"\\NandFlash\\slave_picBMP\\PX_MainPage.jpg";

// An 800 x 480 skin: soft gradients, a grid of cells with edges, and some grain, as the
// shell's pages have.
const ce::testing::TempDeviceRoot& Device() {
  static ce::testing::TempDeviceRoot* root = [] {
    auto* r = new ce::testing::TempDeviceRoot;
    auto picture = shared::testing::MakePicture(800, 480, 3, [](int x, int y) {
      unsigned grain = (static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u) >> 28;
      bool edge = x % 200 < 4 || y % 160 < 4;
      unsigned r = edge ? 250 : 40 + x * 150 / 800 + grain;
      unsigned g = edge ? 250 : 60 + y * 120 / 480 + grain;
      unsigned b = edge ? 250 : 120 + (x + y) * 100 / 1280;
      return r << 16 | g << 8 | b;
    });
    r->Put("NandFlash/slave_picBMP/PX_MainPage.jpg", shared::testing::EncodeJpeg(picture, 90));
    return r;
  }();
  return *root;
}

void BM_JpegToBitmap(benchmark::State& state) {
  Device();
  for (auto _ : state) {
    HBITMAP bitmap = nullptr;
    if (!JpegToBitmap(kSkin, &bitmap)) state.SkipWithError("decode failed");
    DeleteObject(bitmap);
  }
}
BENCHMARK(BM_JpegToBitmap)->Unit(benchmark::kMillisecond);

void BM_BareLibjpegDecode(benchmark::State& state) {
  std::string path = Device().Host("NandFlash/slave_picBMP/PX_MainPage.jpg").string();
  for (auto _ : state) {
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, row, 1);
    benchmark::DoNotOptimize(row[0][0]);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
  }
}
BENCHMARK(BM_BareLibjpegDecode)->Unit(benchmark::kMillisecond);

}  // namespace
