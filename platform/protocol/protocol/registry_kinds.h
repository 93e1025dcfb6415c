// Packet kinds of the registry area.
//
// The registry lives in the server; a program's HKEY is only its own note of (root, key path).
// Every request names the root by the platform's predefined key value (HKEY_CURRENT_USER
// 0x80000001, HKEY_LOCAL_MACHINE 0x80000002) and the full key path below it, components
// separated by '\', compared case-insensitively, a leading '\' optional. Value names are
// compared case-insensitively too; the empty name is the key's default value.
//
// Strings are UTF-16 (Str16); value data is raw bytes (Bytes) stored exactly as given, with
// the type number kept beside them. Errors come back in the reply header's status.
#pragma once

#include <cstdint>

#include "protocol/kinds.h"

namespace devsim::kind {

constexpr std::uint32_t kRootCurrentUser = 0x80000001;
constexpr std::uint32_t kRootLocalMachine = 0x80000002;

// Limits both sides hold to, so a request always fits in a packet. Longer names and larger
// data are refused with ERROR_INVALID_PARAMETER (87).
constexpr std::uint32_t kRegMaxComponentChars = 255;  // one component of a key path
constexpr std::uint32_t kRegMaxPathChars = 2048;      // a whole key path
constexpr std::uint32_t kRegMaxNameChars = 16383;     // a value name
constexpr std::uint32_t kRegMaxDataBytes = 64 * 1024; // a value's data

// U32 root, Str16 key path, U8 create (1: make it and its parents when missing)
// -> U32 disposition (REG_CREATED_NEW_KEY 1, REG_OPENED_EXISTING_KEY 2).
// Status ERROR_FILE_NOT_FOUND (2) when not creating and the key is missing,
// ERROR_INVALID_PARAMETER (87) for an unknown root or a malformed path.
constexpr std::uint32_t kRegOpenKey = kRegistryFirst + 0x00;

// U32 root, Str16 key path, Str16 value name -> U32 type, Bytes data.
// Status ERROR_FILE_NOT_FOUND (2) when the key or the value is missing.
constexpr std::uint32_t kRegQueryValue = kRegistryFirst + 0x01;

// U32 root, Str16 key path, Str16 value name, U32 type, Bytes data -> (empty).
// The key is made when missing.
constexpr std::uint32_t kRegSetValue = kRegistryFirst + 0x02;

// U32 root, Str16 key path, Str16 value name -> (empty).
// Status ERROR_FILE_NOT_FOUND (2) when the key or the value is missing.
constexpr std::uint32_t kRegDeleteValue = kRegistryFirst + 0x03;

// U32 root, Str16 key path -> U32 count, then per value: Str16 name, U32 type, Bytes data.
// Status ERROR_FILE_NOT_FOUND (2) when the key is missing.
constexpr std::uint32_t kRegListValues = kRegistryFirst + 0x04;

// The same requests for the devsim tool, which sends no hello; same payloads and replies.
constexpr std::uint32_t kToolRegOpenKey = kToolFirst + 0x30;
constexpr std::uint32_t kToolRegQueryValue = kToolFirst + 0x31;
constexpr std::uint32_t kToolRegSetValue = kToolFirst + 0x32;
constexpr std::uint32_t kToolRegDeleteValue = kToolFirst + 0x33;
constexpr std::uint32_t kToolRegListValues = kToolFirst + 0x34;

}  // namespace devsim::kind
