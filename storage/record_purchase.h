// Saves and reports what a purchase changed, in the order the player reads it: the line
// before, the save, the line after.
#pragma once

#include "rules/progress.h"
#include "storage/save_file.h"
#include "rules/purchase.h"

void recordPurchase(const Purchase& purchase, SaveStore& store, const Progress& progress);
