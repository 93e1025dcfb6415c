// The picker's leave keys, the same on the page and in the browser: 'M' sends the shell to
// its main page and quits the whole program without saving; Enter must never reach the
// dialog handling, which would close the dialog on it.
#pragma once

#include <ce/window.h>

// FALSE for Enter, which the caller answers with FALSE at once; TRUE for every other message,
// which goes on to CDialog::PreTranslateMessage ('M' too, after the shell was told).
bool TakeLeaveKey(const MSG* msg);
