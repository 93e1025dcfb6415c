// The navigation program: where it is, whether it starts with the shell, and its start.
#pragma once

#include <ce/base.h>

// Checks the navigator's file and starts it. The window is not used.
void StartNavigator(HWND window);

// Fills navigatorPath, cell 0's path and autoStartNavigator from the parameter store, with
// the registry values of the navigation picker behind it.
void LoadNavigatorSettings();
