// The registry.
#pragma once

#include <ce/base.h>
