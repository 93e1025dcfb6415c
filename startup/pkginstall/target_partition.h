// The storage-manager step before unpacking: partition "part00" of store "DSK1:" dismounted,
// formatted and mounted again, which clears the flash store on the device.
#pragma once

// TRUE when the partition was opened (the calls were made, whatever each of them gave).
bool ClearTargetPartition();
