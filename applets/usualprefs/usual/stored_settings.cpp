/*
 * Moves settings between the parameter slots and usualState or the caller, and keeps the registry
 * mirrors beside them. The readers take their result from the slot alone; the registry work before
 * it only seeds or probes the mirror. The savers write both, and a registry key that cannot be
 * opened does not stop the slot from being written.
 */
#include "usual/stored_settings.h"

#include <ce/registry.h>
#include <shared/languages.h>
#include <shared/param_store.h>

#include "usual/registry_mirror.h"
#include "usual/usual_state.h"

namespace {

BOOL ReadSlot(DWORD id, LONG* value) {
  // Read into a local first, so a failed read leaves the caller's value untouched.
  LONG read = 0;
  DWORD length = 0;
  if (!ReadParam(id, &read, sizeof read, &length)) return FALSE;
  *value = read;
  return TRUE;
}

void WriteSlot(DWORD id, LONG value) { WriteParam(id, &value, sizeof value); }

}  // namespace

void ReadStartSlots() {
  UsualState& s = usualState;
  // On failure skinColour keeps the value it had, 0 from the struct's initialiser, which matches
  // the default written to the slot.
  if (!ReadSlot(PARAM_SKIN_COLOUR, &s.skinColour)) WriteSlot(PARAM_SKIN_COLOUR, 0);
  if (!ReadSlot(PARAM_TRANSITION, &s.transitionEffect)) WriteSlot(PARAM_TRANSITION, 0);
  LONG keyClick = 0;
  if (ReadSlot(PARAM_KEY_CLICK, &keyClick)) {
    // The shell's preset numbers 0, 3 and 7 also live in this slot; the page shows them as 1
    // and leaves the slot alone until the user picks a level.
    s.keyClickLevel = keyClick == 1 || keyClick == 2 ? keyClick : 1;
  } else {
    WriteSlot(PARAM_KEY_CLICK, 1);
    s.keyClickLevel = 1;
  }
}

LONG ReadMute() {
  bool created = false;
  if (HKEY key = OpenUserKey(VOLUME_KEY, &created)) {
    // Seeds the mirror when the key is new or the value is missing or too long. The result below
    // does not depend on it.
    if (created || !QueryNumber(key, u"Mute")) SetRawNumber(key, u"Mute", 0);
    RegCloseKey(key);
  }
  LONG mute = 0;
  return ReadSlot(PARAM_MUTE, &mute) ? mute : 0;
}

DWORD ReadVolumeLevel() {
  bool created = false;
  if (HKEY key = OpenUserKey(VOLUME_KEY, &created)) {
    if (created) {
      SetRawNumber(key, u"Volume", 1);
      SetRawNumber(key, u"Mute", 0);
    } else {
      QueryNumber(key, u"Volume");
    }
    RegCloseKey(key);
  }
  LONG level = 0;
  // The level is not limited here. A negative slot turns into a huge DWORD, so -1 becomes
  // 4294967295, which OnCreate cuts to 9.
  return ReadSlot(PARAM_VOLUME, &level) ? static_cast<DWORD>(level) : 0;
}

LONG GetLanguageIndex() {
  bool created = false;
  if (HKEY key = OpenUserKey(LANGUAGE_KEY, &created)) {
    if (created) {
      SetRawNumber(key, u"Language", LANGUAGE_CHINESE);
    } else {
      QueryNumber(key, u"Language");
    }
    RegCloseKey(key);
  }
  LONG index = 0;
  // Returned as stored, even outside the language table; LanguageStateOf turns such an index into
  // state 0.
  return ReadSlot(PARAM_LANGUAGE, &index) ? index : LANGUAGE_CHINESE;
}

void SaveLanguage(LONG index) {
  bool created = false;
  if (HKEY key = OpenUserKey(LANGUAGE_KEY, &created)) {
    SetRawNumber(key, u"Language", static_cast<DWORD>(index));
    RegCloseKey(key);
  }
  WriteSlot(PARAM_LANGUAGE, index);
}

void SaveMute(DWORD flag) {
  bool created = false;
  if (HKEY key = OpenUserKey(VOLUME_KEY, &created)) {
    SetDword(key, u"Mute", flag);
    RegCloseKey(key);
  }
  WriteSlot(PARAM_MUTE, static_cast<LONG>(flag));
}

void SaveVolume(DWORD level) {
  bool created = false;
  HKEY key = OpenUserKey(VOLUME_KEY, &created);
  // The key stays open across the slot write, so both places need the null check.
  if (key != nullptr) SetRawNumber(key, u"Volume", level);
  WriteSlot(PARAM_VOLUME, static_cast<LONG>(level));
  if (key != nullptr) RegCloseKey(key);
}
