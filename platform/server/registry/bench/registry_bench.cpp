// What the registry costs at sizes a device can reach: loading a key with tens of thousands of
// subkeys, and one change to a registry of about 39 MB on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ce_testing/temp_device_root.h"

#include "core/server.h"
#include "protocol/paths.h"
#include "registry/durable_file.h"
#include "registry/registry_area.h"
#include "registry/registry_file.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

// Type 4 with the value stored low byte first: 300 (0x12C) becomes 2C 01 00 00.
Value Dword(std::uint32_t v) {
  return Value{4, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
                   static_cast<std::uint8_t>(v >> 24)}};
}

// The text comes from SerializeData, so it carries the end line and checksum ParseData insists on;
// 10000 subkeys give Many\Key0 to Many\Key9999, each with one value v.
std::string SubkeysFile(int subkeys) {
  Store store;
  for (int i = 0; i < subkeys; ++i) {
    // The name is plain ASCII, so widening it char by char into UTF-16 is exact.
    const std::string name = "Key" + std::to_string(i);
    store.Set(kCurrentUser, u"Many\\" + std::u16string(name.begin(), name.end()), u"v", Dword(i));
  }
  return SerializeData(store);
}

void BM_LoadSubkeysOfOneKey(benchmark::State& state) {
  const std::string text = SubkeysFile(static_cast<int>(state.range(0)));
  // Each pass parses into a fresh Store, so its construction and destruction are timed along with
  // ParseData; making the text is not.
  for (auto _ : state) {
    Store store;
    std::string why;
    if (!ParseData(text, &store, &why)) state.SkipWithError(why.c_str());
    benchmark::DoNotOptimize(store);
  }
  state.SetLabel(std::to_string(text.size() / 1000) + " kB");
}
BENCHMARK(BM_LoadSubkeysOfOneKey)->Arg(10000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A device root whose registry.dat holds about 39 MB: 19,000 values of 1 kB (written as hex).
class BigRegistry {
 public:
  BigRegistry() {
    std::filesystem::create_directories(paths::StateDir(root()));
    Store store;
    // 1,024 bytes become 2,048 hex digits, so 19,000 values make 38,912,000 characters of data
    // before any names; i % 26 spreads them over KeyA to KeyZ, about 730 each.
    for (int i = 0; i < 19000; ++i) {
      const std::string name = "Value" + std::to_string(i);
      store.Set(kCurrentUser, u"Big\\Key" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)),
                std::u16string(name.begin(), name.end()), Value{3, std::vector<std::uint8_t>(1024, 0x5A)});
    }
    std::string why;
    if (!WriteFileAtomically(paths::Registry(root()), SerializeData(store), &why)) std::abort();
  }
  std::string root() const { return temp_.root().string(); }

 private:
  ce::testing::TempDeviceRoot temp_;
};

void BM_OneChangeAt39MB(benchmark::State& state) {
  BigRegistry big;
  Server server(big.root());
  RegistryArea area(server);
  std::uint32_t n = 0;
  // The counter grows on each pass, so a Set does not repeat the data already stored.
  for (auto _ : state) area.store().Set(kCurrentUser, u"Small", u"Counter", Dword(++n));
  state.SetLabel(std::to_string(std::filesystem::file_size(paths::Registry(big.root())) / 1000000) + " MB file");
}
BENCHMARK(BM_OneChangeAt39MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace devsim::server::registry
