// Reset Default: the parameter file replaced by its factory copy, then the device's part: two
// control codes to "CHT1:", the loudest volume, the platform's sound reload, a touch
// calibration requested for the shell's next start and key-click level 2.
#pragma once

// The whole action, run on the reset button's release; nothing is confirmed or reported.
void ResetDefaultAction();

// The device's part, written into the file the action has just restored.
void ResetDefaults();

// Control codes 25 and 30, without data, to "CHT1:"; nothing when the driver does not open.
void SendChtResetCodes();
