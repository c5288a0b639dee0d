/*
 * An empty body, since nothing has to be attached here.
 */
#include "app/system_console.h"

void reachParentConsole() {}
