// Any bytes after the magic as an update package, unpacked on a device root in memory
// (/dev/shm when there is one): the reader does not crash, writes nothing outside \NandFlash
// (the files beside it stay as they were) and closes the package whatever it held.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/package_bytes.h"
#include "update_package.h"

namespace {

namespace fs = std::filesystem;

constexpr char kWitness[] = "the launcher";

const fs::path& Root() {
  static const fs::path root = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "pkgfuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("DEVSIM_ROOT", pattern.c_str(), 1);
    std::atexit([] { fs::remove_all(Root()); });
    return fs::path(pattern);
  }();
  return root;
}

void Put(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The root holds \NandFlash, the package and the witness beside them, and nothing else.
bool OnlyTheStoreChanged(const fs::path& root) {
  for (const auto& e : fs::directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (name == "NandFlash" || name == ".devsim") continue;
    if (name == "SDMMC") {
      for (const auto& card : fs::recursive_directory_iterator(e.path()))
        if (card.path().filename() != "UPAPP.SRC") return false;
      continue;
    }
    if (name != "windows") return false;
    std::ifstream in(e.path() / "startgate.exe", std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != kWitness) return false;
    if (std::distance(fs::directory_iterator(e.path()), fs::directory_iterator()) != 1) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = Root();
  fs::remove_all(root / "NandFlash");
  fs::create_directories(root / "NandFlash");
  Put(root / "windows" / "startgate.exe", kWitness);
  Put(root / "SDMMC" / "UPAPP.SRC", pkgtest::Header() + std::string(reinterpret_cast<const char*>(data), size));

  UpdatePackage package;
  if (OpenUpdatePackage(&package) == PackageOpening::kOpened) UnpackEntries(package, nullptr);
  if (package.file != INVALID_HANDLE_VALUE) __builtin_trap();
  // Nobody holds the package: an open that shares nothing succeeds.
  HANDLE again = CreateFileW(kPackagePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (again == INVALID_HANDLE_VALUE) __builtin_trap();
  CloseHandle(again);
  if (!OnlyTheStoreChanged(root)) __builtin_trap();
  return 0;
}
