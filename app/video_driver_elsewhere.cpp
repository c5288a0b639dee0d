/*
 * Leaves the choice to SDL by naming no back-end.
 */
#include "app/video_driver.h"

const char* videoDriverForThisSystem() { return nullptr; }
