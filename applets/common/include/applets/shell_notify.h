// Telling the shell to show its main page before an applet quits.
#pragma once

// Posts WM_SHELL_HOME (wParam 0) to the shell's window; nothing when the shell does not run.
void PostShellHome();
