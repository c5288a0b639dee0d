#include "app/freed_memory.h"

void returnFreedMemory() {}  // the system's allocator returns what it can by itself
