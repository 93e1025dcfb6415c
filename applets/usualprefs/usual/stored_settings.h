// The settings the page reads from the parameter store at start, and the ones Back saves. Each
// also keeps its registry mirror.
#pragma once

#include <ce/base.h>

// The slots read before the window is made: skin colour, transition and key click. A slot that
// cannot be read is written with its default (0, 0 and 1).
void ReadStartSlots();

// PARAM_MUTE, 0 when unreadable.
LONG ReadMute();
// PARAM_VOLUME as stored, 0 when unreadable.
DWORD ReadVolumeLevel();
// PARAM_LANGUAGE as stored, 11 (simplified Chinese) when unreadable.
LONG GetLanguageIndex();

void SaveLanguage(LONG index);
void SaveMute(DWORD flag);
void SaveVolume(DWORD level);
