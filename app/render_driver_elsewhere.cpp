/*
 * Names no renderer, so SDL makes the choice itself.
 */
#include "app/render_driver.h"

const char* rendererForThisSystem() { return nullptr; }
