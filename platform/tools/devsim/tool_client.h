// The commands' connection to the server lives in the client library the tests share.
#pragma once

#include "client/tool_client.h"
