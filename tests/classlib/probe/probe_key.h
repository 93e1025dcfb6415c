// "ProbeKey": the probe's stand-in for a push button (the platform's controls are not the
// class library's to test): it answers WM_GETDLGCODE as a push button does, clicks on a pen
// release, and paints itself grey.
#pragma once

namespace probe {

void RegisterProbeKey();
// After each paint a key tells its parent so: kProbeKeyPainted, wParam its id.
constexpr unsigned kProbeKeyPainted = 0x8001;  // WM_APP + 1

// One full-screen window of the plain platform, shown and painted once.
void ShowOneWindow();

}  // namespace probe
