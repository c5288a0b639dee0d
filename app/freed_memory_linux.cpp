/*
 * Asks glibc to release free heap memory, keeping no padding.
 */
#include "app/freed_memory.h"

#include <malloc.h>

void returnFreedMemory() { malloc_trim(0); }
