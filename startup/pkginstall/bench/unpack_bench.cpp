// Unpacking a 64 MB package of 200 files, the progress bar drawn as the page draws it, against
// a plain copy of the same bytes in 4096-byte chunks through the same file calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ce_testing/temp_device_root.h"
#include "progress_bar.h"
#include "tests/package_bytes.h"
#include "update_package.h"

namespace {

constexpr int kFiles = 200;
// 64 << 20 is 67108864 bytes. Divided by 200 files that is 335544 each, so the file data falls 64
// bytes short of this figure.
constexpr std::size_t kPackageBytes = 64u << 20;

class PackageOnCard {
 public:
  PackageOnCard() {
    std::string package = pkgtest::Header();
    const std::size_t per_file = kPackageBytes / kFiles;
    std::string data(per_file, '\0');
    for (std::size_t i = 0; i < per_file; ++i) data[i] = static_cast<char>(i * 31 + 7);
    package += pkgtest::Folder(u"app");
    for (int i = 0; i < kFiles; ++i) {
      package += pkgtest::File(u"app\\file" + std::u16string(1, u'a' + i % 26) + pkgtest::HexField(i), data);
    }
    root_.Put("SDMMC/UPAPP.SRC", package);
    // Putting a file there makes the NandFlash folder exist before a benchmark writes into it.
    root_.Put("NandFlash/keep", "");
  }

 private:
  ce::testing::TempDeviceRoot root_;
};

// Built on the first call and shared by both benchmarks. They call it ahead of their timing loops,
// so writing the package is not measured.
PackageOnCard& Card() {
  static PackageOnCard card;
  return card;
}

void BM_Unpack(benchmark::State& state) {
  Card();
  HDC dc = GetDC(nullptr);
  HBRUSH pink = CreateSolidBrush(RGB(255, 0, 155));
  HGDIOBJ old = SelectObject(dc, pink);
  for (auto _ : state) {
    // Each pass opens the package anew, so the opening and its header check are timed along with
    // the unpacking.
    UpdatePackage package;
    if (OpenUpdatePackage(&package) != PackageOpening::kOpened) state.SkipWithError("no package");
    ProgressBar bar(dc, GetDeviceCaps(dc, HORZRES));
    if (!UnpackEntries(package, [&](int percent) { bar.Show(percent); })) state.SkipWithError("not unpacked");
  }
  // The brush must leave the DC before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(pink);
  ReleaseDC(nullptr, dc);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackageBytes));
}
BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state) {
  Card();
  for (auto _ : state) {
    HANDLE in = CreateFileW(kPackagePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CREATE_ALWAYS empties the copy left by the previous pass, so each one writes the whole file
    // again.
    HANDLE out = CreateFileW(u"NandFlash\\copy.bin", GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    BYTE chunk[UPDATE_CHUNK_SIZE];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so the count ends the loop as well
    // as a failure.
    while (ReadFile(in, chunk, sizeof chunk, &got, nullptr) && got > 0) {
      DWORD written = 0;
      WriteFile(out, chunk, got, &written, nullptr);
    }
    CloseHandle(out);
    CloseHandle(in);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPackageBytes));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace
