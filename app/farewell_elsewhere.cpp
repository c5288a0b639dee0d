#include "app/farewell.h"

void showFarewell(DrawContext&, int, int) {}  // the window closes with the program
