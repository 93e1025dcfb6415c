// The simulated services' settings: <root>/.devsim/services.ini, written by the device image or
// by a test to choose how each service answers. An absent file, section or key means the service
// is present and works.
//
//   ; comment lines start with ';' or '#'
//   [section]
//   key = value
//
// Section and key names match case-insensitively; values keep their text, trimmed. Booleans are
// 1/0, yes/no, true/false, on/off.
//
// Settings the simulated drivers and services read (each call reads the file afresh, so a
// test may change it while the device runs; the backlight's range is read at boot):
//
//   [drivers]
//   CHT1 = missing          ; a device name without its colon: the open fails with
//   BAK1 = missing          ;   ERROR_FILE_NOT_FOUND
//   COM4 = missing          ; any of COM1..COM9 likewise
//   DSK1 = missing          ; the store "\StoreMgr\DSK1:"
//
//   [backlight]
//   level = 50              ; level at boot, default 50
//   max = 100               ; highest level, default 100
//   step = 10               ; levels per step up or down, default 10
//
//   [serial]
//   write = fail            ; WriteFile on a port fails with ERROR_GEN_FAILURE
//   keep = 1048576          ; bytes each port keeps, the last ones written (default 1 MB);
//                           ;   older ones are dropped and the journal says so
//
//   [storage]
//   fail = dismount, format ; these storage calls fail with ERROR_GEN_FAILURE: any of
//                           ;   open (the store), partition (its open), dismount, format, mount
//
//   [deviceid]
//   fail = yes              ; IOCTL_HAL_GET_DEVICEID fails with ERROR_NOT_SUPPORTED; "answer":
//                           ;   only a query with room for the whole ID fails (a shorter one
//                           ;   still learns the size it needs)
//
//   [touch]
//   calibrate = ok          ; ok (default: succeeds at once), cancel, fail, or interactive
//                           ;   (the calibration screen, tapped in the viewer)
//
//   [waveout]
//   fail = yes              ; waveOutSetVolume / waveOutGetVolume give MMSYSERR_ERROR
//
//   [power]
//   suspend = fail          ; SetSystemPowerState's suspend fails with ERROR_GEN_FAILURE
//
//   [journal]
//   rotate = 16777216       ; journal.log is rotated to journal.log.1 at this size (default
//                           ;   16 MB), so the journal takes at most twice it on disk
//
// Other areas keep their own sections here (e.g. the modules a program cannot load).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace devsim {

class ServicesSettings {
 public:
  // Reads <root>/.devsim/services.ini; a missing or unreadable file gives empty settings.
  static ServicesSettings Load(const std::string& root);
  static ServicesSettings Parse(const std::string& text);

  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  std::string Get(const std::string& section, const std::string& key,
                  const std::string& fallback) const;
  // The fallback also stands for a value that is not a number / not a boolean.
  long GetInt(const std::string& section, const std::string& key, long fallback) const;
  bool GetBool(const std::string& section, const std::string& key, bool fallback) const;
  // TRUE when the value equals `word` (case-insensitively).
  bool Is(const std::string& section, const std::string& key, const std::string& word) const;

 private:
  // "section\nkey", both lower-cased.
  std::map<std::string, std::string> values_;
};

}  // namespace devsim
