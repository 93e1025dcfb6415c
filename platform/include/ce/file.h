// Files and folders of the device.
//
// Paths are device paths: absolute from "\" (a path without the leading "\" resolves from the
// root too), "\" the only separator, each component matched case-insensitively. Names ending
// in ":" (as "COM4:") and names under "\StoreMgr\" open device drivers.
#pragma once

#include <ce/base.h>

#include <cstdio>

// Access rights.
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;

// Share modes.
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD FILE_SHARE_WRITE = 0x00000002;

// Creation dispositions.
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

// Attributes.
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// File pointer.
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

// RemoveDirectoryW of something that is not a folder.
constexpr DWORD ERROR_DIRECTORY = 267;

struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwOID;
  WCHAR cFileName[MAX_PATH];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
using PWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// Share modes hold across processes: an open whose access another open does not share, or
// that does not share an access another open holds, fails with ERROR_SHARING_VIOLATION.
// On success the last error is 0, or ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS
// met an existing file.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share_mode, LPSECURITY_ATTRIBUTES security,
                   DWORD creation, DWORD flags_and_attributes, HANDLE template_file);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD to_read, LPDWORD read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID data, DWORD to_write, LPDWORD written, LPOVERLAPPED overlapped);
// Returns the low 32 bits of the new position, 0xFFFFFFFF on failure (with distance_high,
// check GetLastError, which is 0 on success).
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distance_high, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD size_high);
// The file ends at its pointer: cut there, or grown with zeros up to it.
BOOL SetEndOfFile(HANDLE file);

// Deleting or moving a file that is open anywhere fails with ERROR_SHARING_VIOLATION.
BOOL DeleteFileW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL fail_if_exists);
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryW(LPCWSTR path);
// A file carries FILE_ATTRIBUTE_ARCHIVE until it is given other attributes, a folder
// FILE_ATTRIBUTE_DIRECTORY alone; a file with none reports FILE_ATTRIBUTE_NORMAL.
DWORD GetFileAttributesW(LPCWSTR path);
// READONLY, HIDDEN, SYSTEM and ARCHIVE are kept; FILE_ATTRIBUTE_NORMAL alone clears them.
// A folder stays a folder. The attributes follow a moved file; a copy starts archived.
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);

// The last component may hold the wildcards * and ?; matching ignores case. The entries come
// in name order; a trailing ".*" also matches names without an extension.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

// A host stream onto a device file; mode as for fopen ("rb", "w", "a+" ...).
FILE* _wfopen(const WCHAR* path, const WCHAR* mode);
