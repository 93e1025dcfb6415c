// What the device holds after a program writes 500 MB to a serial port in 1 kB writes: the
// port's bytes in memory and the journal on disk.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ce_testing/temp_device_root.h"
#include "core/journal.h"
#include "devices/serial_ports.h"
#include "protocol/paths.h"

namespace devsim::server::devices {
namespace {

// Heap in use, large blocks (which malloc maps on their own) included.
std::size_t HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

std::uint64_t FileBytes(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

void BM_SerialWrites500MB(benchmark::State& state) {
  for (auto _ : state) {
    ce::testing::TempDeviceRoot temp;
    const std::string root = temp.root().string();
    std::filesystem::create_directories(paths::StateDir(root));
    const std::size_t heap_before = HeapBytes();
    Journal journal;
    journal.Open(paths::Journal(root));
    SerialPorts ports;
    auto handle = ports.Open(journal, 4, root);
    const std::vector<std::uint8_t> chunk(1024, 0xA5);
    for (std::size_t done = 0; done < (std::size_t{500} << 20); done += chunk.size()) {
      std::uint32_t written = 0;
      handle->Write(chunk, &written);
    }
    handle.reset();
    const std::string journal_path = paths::Journal(root);
    state.counters["port_held_MB"] = static_cast<double>(ports.written(4).size()) / (1 << 20);
    state.counters["heap_MB"] = static_cast<double>(HeapBytes() - heap_before) / (1 << 20);
    state.counters["journal_disk_MB"] =
        static_cast<double>(FileBytes(journal_path) + FileBytes(paths::RotatedJournal(journal_path))) / (1 << 20);
  }
}
BENCHMARK(BM_SerialWrites500MB)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace devsim::server::devices
