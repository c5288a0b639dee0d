// Decoding the pictures leaves large freed blocks in the heap; where the C library can, they
// are handed back to the system. One file per platform.
#pragma once

void returnFreedMemory();
