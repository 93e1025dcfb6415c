// Any bytes as a settings file: reading and looking up must stay inside the buffers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ce_testing/temp_device_root.h"
#include "shared/conf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ce::testing::TempDeviceRoot root;
  root.Put("nandflash/config/fuzz.conf", std::string(reinterpret_cast<const char*>(data), size));
  ConfFile conf(u"fuzz");
  for (LPCWSTR section : {u"", u"a", u"main"}) {
    for (LPCWSTR key : {u"", u"k", u"x"}) {
      static_cast<void>(conf.GetString(section, key, u"d"));
      static_cast<void>(conf.GetInt(section, key, 7));
      static_cast<void>(conf.GetRect(section, key, nullptr));
    }
  }
  return 0;
}
