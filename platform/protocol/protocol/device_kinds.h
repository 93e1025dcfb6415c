// Packet kinds of the simulated drivers and platform services.
//
// A driver handle of a program is only its note of a device id the server gave it; the server
// keeps the driver's state, answers every call and writes each one to the journal. Errors come
// back in the reply header's status as the platform's error codes (the wave-out calls give
// their MMRESULT there); a reply with status 0 carries the payload described here, and a few
// failures carry one too (said below).
//
// Strings are UTF-16 (Str16); buffers are raw bytes (Bytes).
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

// Str16 device name as the program gave it ("CHT1:", "COM4:", "\StoreMgr\DSK1:"), U32 access
// -> U32 device id. Status ERROR_FILE_NOT_FOUND (2) for a device that does not exist or does
// not open, ERROR_GEN_FAILURE (31) for a store whose open fails by setting.
constexpr std::uint32_t kDeviceOpen = kDeviceFirst + 0x00;

// U32 device id -> (empty). Status ERROR_INVALID_HANDLE (6) for an id the client does not hold.
constexpr std::uint32_t kDeviceClose = kDeviceFirst + 0x01;

// U32 device id, U32 control code, U8 has input buffer, Bytes input (as many bytes as the
// input size says), U8 has output buffer, U32 output size
// -> Bytes output (at most the output size), U32 bytes returned, Bytes written back into the
// input buffer (the backlight's level read goes there when no output buffer is given).
constexpr std::uint32_t kDeviceIoControl = kDeviceFirst + 0x02;

// U32 device id, Bytes data -> U32 bytes written.
constexpr std::uint32_t kDeviceWrite = kDeviceFirst + 0x03;

// The storage manager's partition calls on a store or partition id from kDeviceOpen /
// kStoreOpenPartition; a partition id is closed with kDeviceClose.
// U32 store id, Str16 partition name -> U32 partition id (ERROR_FILE_NOT_FOUND: no such
// partition).
constexpr std::uint32_t kStoreOpenPartition = kDeviceFirst + 0x04;
// U32 partition id -> (empty).
constexpr std::uint32_t kStoreDismountPartition = kDeviceFirst + 0x05;
// U32 partition id -> (empty).
constexpr std::uint32_t kStoreMountPartition = kDeviceFirst + 0x06;
// U32 partition id, U8 partition type, U32 automatic (BOOL) -> (empty).
constexpr std::uint32_t kStoreFormatPartition = kDeviceFirst + 0x07;

// U32 control code, Bytes input, U32 output size -> Bytes output (at most the output size),
// U32 bytes returned. A refusal for a short buffer (ERROR_INSUFFICIENT_BUFFER) still carries
// the output: the needed size in its first word.
constexpr std::uint32_t kKernelIoControl = kDeviceFirst + 0x10;

// (empty) -> (empty). Status 0 when calibrated, ERROR_CANCELLED (1223) when the user
// cancelled, ERROR_GEN_FAILURE (31) when the calibration failed. The reply waits while the
// calibration screen is up.
constexpr std::uint32_t kTouchCalibrate = kDeviceFirst + 0x11;

// U32 device, U32 volume (left channel low word, right high word) -> (empty).
constexpr std::uint32_t kWaveOutSetVolume = kDeviceFirst + 0x12;
// U32 device -> U32 volume.
constexpr std::uint32_t kWaveOutGetVolume = kDeviceFirst + 0x13;

// (empty) -> (empty): the platform re-reads its sound settings from HKCU "ControlPanel\Volume".
constexpr std::uint32_t kSoundSettingsReload = kDeviceFirst + 0x14;

// Str16 state name (may be empty), U32 state flags, U32 options -> (empty).
constexpr std::uint32_t kSetPowerState = kDeviceFirst + 0x15;

}  // namespace devsim::kind
