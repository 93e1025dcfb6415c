// Everything a device program may call.
#pragma once

#include <ce/base.h>
#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/device.h>
#include <ce/dialog.h>
#include <ce/file.h>
#include <ce/gdi.h>
#include <ce/process.h>
#include <ce/random.h>
#include <ce/registry.h>
#include <ce/resource.h>
#include <ce/window.h>
#include <ce/wstr.h>
