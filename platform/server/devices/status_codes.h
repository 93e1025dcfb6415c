// The platform's error codes the simulated services answer with (the reply's status).
#pragma once

#include <cstdint>

namespace devsim::server::devices::status {

constexpr std::uint32_t kOk = 0;
constexpr std::uint32_t kInvalidFunction = 1;     // ERROR_INVALID_FUNCTION
constexpr std::uint32_t kFileNotFound = 2;        // ERROR_FILE_NOT_FOUND
constexpr std::uint32_t kInvalidHandle = 6;       // ERROR_INVALID_HANDLE
constexpr std::uint32_t kGenFailure = 31;         // ERROR_GEN_FAILURE
constexpr std::uint32_t kSharingViolation = 32;   // ERROR_SHARING_VIOLATION
constexpr std::uint32_t kNotSupported = 50;       // ERROR_NOT_SUPPORTED
constexpr std::uint32_t kInvalidParameter = 87;   // ERROR_INVALID_PARAMETER
constexpr std::uint32_t kInsufficientBuffer = 122;  // ERROR_INSUFFICIENT_BUFFER
constexpr std::uint32_t kBusy = 170;              // ERROR_BUSY
constexpr std::uint32_t kCancelled = 1223;        // ERROR_CANCELLED

// MMRESULT of the wave-out calls.
constexpr std::uint32_t kMmError = 1;         // MMSYSERR_ERROR
constexpr std::uint32_t kMmBadDeviceId = 2;   // MMSYSERR_BADDEVICEID

}  // namespace devsim::server::devices::status
