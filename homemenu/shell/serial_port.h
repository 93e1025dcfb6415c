// Single bytes to a serial port, for the two port messages of the shell.
#pragma once

#include <ce/base.h>

constexpr int SHELL_SERIAL_PORT = 4;

void WritePortByte(int port, BYTE value);
