// In sanitized builds: SDL keeps its desktop-bus connection, whose memory the bus library never
// frees, to the end of the process. Not ours to fix, so not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
