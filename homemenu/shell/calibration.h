// Touch-panel calibration and the first-run setup that comes with it.
#pragma once

// Runs the platform's calibration and keeps its data in the parameter store.
void CalibrateAndSave();

// Calibrates, then gives the usual settings program about a second to appear.
void FirstRunSetup();
