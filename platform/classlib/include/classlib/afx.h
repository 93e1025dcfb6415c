// The class library in one include.
#pragma once

#include "classlib/cfile.h"
#include "classlib/cstring.h"
#include "classlib/cstring_list.h"
