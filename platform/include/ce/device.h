// Stream drivers, device control and platform services.
//
// Drivers are opened with CreateFileW by their device name ("CHT1:", "BAK1:", "COM4:", a store
// "\StoreMgr\DSK1:") and closed with CloseHandle; WriteFile on a serial port sends its bytes.
// Without a device server no driver opens and every service fails.
#pragma once

#include <ce/base.h>
#include <ce/file.h>

// Device control of an open driver. The buffers and their sizes belong to the driver's code:
// some drivers answer through the input buffer.
BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer,
                     DWORD out_size, LPDWORD bytes_returned, LPOVERLAPPED overlapped);

// The hardware abstraction layer.
constexpr DWORD IOCTL_HAL_GET_DEVICEID = 0x01010054;

// The head of the device ID the hardware abstraction layer hands out; the ID bytes follow it.
struct DEVICE_ID {
  DWORD dwSize;  // bytes of the whole answer; on ERROR_INSUFFICIENT_BUFFER the size it needs
  DWORD dwPresetIDOffset;
  DWORD dwPresetIDBytes;
  DWORD dwPlatformIDOffset;
  DWORD dwPlatformIDBytes;
};
using PDEVICE_ID = DEVICE_ID*;

BOOL KernelIoControl(DWORD code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer, DWORD out_size,
                     LPDWORD bytes_returned);

// Runs the touch panel calibration until the user has finished it; FALSE when it was
// cancelled or failed. On success HKLM "\HARDWARE\DEVICEMAP\TOUCH" "CalibrationData" holds
// the driver's calibration data.
BOOL TouchCalibrate();

// Wave-out volume: the left channel in the low word, the right in the high word.
using MMRESULT = UINT;
struct HWAVEOUT__ {
  int unused;
};
using HWAVEOUT = HWAVEOUT__*;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
// The device is the wave-out device id 0 (NULL).
MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume);
MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume);

// The power manager. Returns ERROR_SUCCESS or an error code.
constexpr DWORD POWER_STATE_SUSPEND = 0x00200000;
constexpr DWORD POWER_FORCE = 0x00001000;
DWORD SetSystemPowerState(LPCWSTR state_name, DWORD state_flags, DWORD options);

// The storage manager's partition calls on a store opened as "\StoreMgr\" + store name.
// OpenPartition gives INVALID_HANDLE_VALUE on failure; the partition handle is closed with
// CloseHandle.
HANDLE OpenPartition(HANDLE store, LPCWSTR partition_name);
BOOL DismountPartition(HANDLE partition);
BOOL MountPartition(HANDLE partition);
BOOL FormatPartitionEx(HANDLE partition, BYTE partition_type, BOOL automatic);
