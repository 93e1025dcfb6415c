// Processes, events, waits and modules.
#pragma once

#include <ce/base.h>
