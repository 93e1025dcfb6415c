// Stream drivers, device control and platform services.
#pragma once

#include <ce/base.h>
