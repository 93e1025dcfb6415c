// The class library in one include.
#pragma once

#include "classlib/basic_controls.h"
#include "classlib/cdc.h"
#include "classlib/cdialog.h"
#include "classlib/cfile.h"
#include "classlib/common_controls.h"
#include "classlib/cstring.h"
#include "classlib/cstring_list.h"
#include "classlib/cwinapp.h"
#include "classlib/cwnd.h"
#include "classlib/data_exchange.h"
#include "classlib/gdi_objects.h"
#include "classlib/geometry.h"
#include "classlib/message_map.h"
