// Numbers as the screen writes them in the player's language: digits grouped by threes with the
// language's separator, a rate with its decimal mark, a length of time and a date in its units
// and order. The separators and units are texts of the language's table, so the letters' check
// covers them; the English ones are the game's own, the ones the streams read.
#pragma once

#include <cstdint>
#include <string>

#include "base/texts.h"

// A whole number with its digits grouped by threes: "5,410" in English, "5.410" in German,
// "5 410" in French (a no-break space). Polish and Russian keep four digits together: "1000".
std::string groupedDigits(std::int64_t number, Language language);

// A rate of points a second, with two decimals: "0.56", "0,56".
std::string rateText(double pointsPerSecond, Language language);

// A length of time in whole minutes from an hour up, else in minutes, else in seconds:
// "3 h 12 min", "12 min", "40 s" in English, "3 Std. 12 Min." in German.
std::string durationText(std::int64_t seconds, Language language);

// A day of the calendar: "2027-01-03" in English, "03.01.2027" in German.
std::string dateText(int year, int month, int day, Language language);
