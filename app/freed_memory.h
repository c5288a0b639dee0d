// Decoding the pictures leaves large freed blocks in the heap; where the C library can, they
// are handed back to the system (app/platform/<platform>.cpp).
#pragma once

void returnFreedMemory();
