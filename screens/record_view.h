// The record view of the title screen, reached from the customization view: the active slot's
// statistics in one column, and in the other its milestones, the next ones first with how far
// there is to go, then the reached ones, marked.
#pragma once

#include <vector>

#include "drawing/button.h"
#include "drawing/text.h"
#include "rules/progress.h"
#include "rules/record_format.h"

// The view's BACK, at the foot on the right: the columns take the height above it.
Button recordBackButton(float windowWidth, float windowHeight, Language language = Language::English);

// The view's lines for the slot `slot`, whose record is `record` and save `progress`.
std::vector<TextLine> recordLines(float windowWidth, float windowHeight, const PlayerRecord& record,
                                  const Progress& progress, int slot, Language language = Language::English);

// The day `startedAt` (seconds since 1970) as the record shows it in `language`, "2027-01-03";
// "not known" for 0 or a moment the calendar cannot place.
std::string startedText(Sint64 startedAt, Language language);
