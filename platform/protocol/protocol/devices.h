// The messages of the simulated drivers and platform services.
//
// A driver handle of a program is only its note of a device id the server gave it; the server
// keeps the driver's state, answers every call and writes each one to the journal. Errors come
// back in the reply header's status as the platform's error codes (the wave-out calls give
// their MMRESULT there); a reply with status 0 carries the payload described here, and a few
// refusals carry one too (said below).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::protocol {

// A reply of one device id.
struct DeviceReply {
  std::uint32_t device = 0;
  template <class F> void Fields(F&& f) { f(device); }
};

// name: as the program gave it ("CHT1:", "COM4:", "\StoreMgr\DSK1:"). Status
// ERROR_FILE_NOT_FOUND (2) for a device that does not exist or does not open,
// ERROR_GEN_FAILURE (31) for a store whose open fails by setting.
struct DeviceOpen {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x00;
  std::u16string name;
  std::uint32_t access = 0;
  using Reply = DeviceReply;
  template <class F> void Fields(F&& f) { f(name, access); }
};

// Status ERROR_INVALID_HANDLE (6) for an id the client does not hold.
struct DeviceClose {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x01;
  std::uint32_t device = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(device); }
};

// input: as many bytes as the input size says. A refusal carries the reply too.
struct DeviceIoControl {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x02;
  std::uint32_t device = 0;
  std::uint32_t code = 0;
  bool has_input = false;
  std::vector<std::uint8_t> input;
  bool has_output = false;
  std::uint32_t output_size = 0;
  struct Reply {
    std::vector<std::uint8_t> output;  // at most the output size
    std::uint32_t returned = 0;
    // Written back into the input buffer: the backlight's level read goes there when no output
    // buffer is given.
    std::vector<std::uint8_t> input_back;
    template <class F> void Fields(F&& f) { f(output, returned, input_back); }
  };
  template <class F> void Fields(F&& f) { f(device, code, has_input, input, has_output, output_size); }
};

struct DeviceWrite {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x03;
  std::uint32_t device = 0;
  std::vector<std::uint8_t> data;
  struct Reply {
    std::uint32_t written = 0;
    template <class F> void Fields(F&& f) { f(written); }
  };
  template <class F> void Fields(F&& f) { f(device, data); }
};

// The storage manager's partition calls, on a store id from DeviceOpen or a partition id from
// StoreOpenPartition; a partition id is closed with DeviceClose.

// Status ERROR_FILE_NOT_FOUND (2): no such partition.
struct StoreOpenPartition {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x04;
  std::uint32_t store = 0;
  std::u16string name;
  using Reply = DeviceReply;
  template <class F> void Fields(F&& f) { f(store, name); }
};

struct StoreDismountPartition {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x05;
  std::uint32_t partition = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(partition); }
};

struct StoreMountPartition {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x06;
  std::uint32_t partition = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(partition); }
};

struct StoreFormatPartition {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x07;
  std::uint32_t partition = 0;
  std::uint8_t partition_type = 0;
  std::uint32_t automatic = 0;  // BOOL
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(partition, partition_type, automatic); }
};

// A refusal for a short buffer (ERROR_INSUFFICIENT_BUFFER) still carries the output: the needed
// size in its first word.
struct KernelIoControl {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x10;
  std::uint32_t code = 0;
  std::vector<std::uint8_t> input;
  std::uint32_t output_size = 0;
  struct Reply {
    std::vector<std::uint8_t> output;  // at most the output size
    std::uint32_t returned = 0;
    template <class F> void Fields(F&& f) { f(output, returned); }
  };
  template <class F> void Fields(F&& f) { f(code, input, output_size); }
};

// Status 0 when calibrated, ERROR_CANCELLED (1223) when the user cancelled, ERROR_GEN_FAILURE
// (31) when the calibration failed. The reply waits while the calibration screen is up.
struct TouchCalibrate {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x11;
  using Reply = Empty;
  template <class F> void Fields(F&&) {}
};

// volume: the left channel in the low word, the right in the high word.
struct WaveOutSetVolume {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x12;
  std::uint32_t device = 0;
  std::uint32_t volume = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(device, volume); }
};

struct WaveOutGetVolume {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x13;
  std::uint32_t device = 0;
  struct Reply {
    std::uint32_t volume = 0;
    template <class F> void Fields(F&& f) { f(volume); }
  };
  template <class F> void Fields(F&& f) { f(device); }
};

// The platform re-reads its sound settings from HKCU "ControlPanel\Volume".
struct SoundSettingsReload {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x14;
  using Reply = Empty;
  template <class F> void Fields(F&&) {}
};

// name: the state name, may be empty.
struct SetPowerState {
  static constexpr std::uint32_t kKind = kind::kDeviceFirst + 0x15;
  std::u16string name;
  std::uint32_t flags = 0;
  std::uint32_t options = 0;
  using Reply = Empty;
  template <class F> void Fields(F&& f) { f(name, flags, options); }
};

}  // namespace devsim::protocol
