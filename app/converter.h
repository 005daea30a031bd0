// The converter: its dialog and the reactions to one turn's click. Everything the
// user sees or types lives in the dialog's widgets; nothing is kept here.
#pragma once

#include <string>

// The program's start: reads the local date and time, loads the font, pushes
// the dialog and builds the form. On a start-up error it shows the error box
// and returns false; the program then ends.
bool startConverter();

// Builds the two-page converter form in the top dialog, filled with the given
// date (year, month, day texts) and time (hours, minutes, seconds texts).
void buildConverterDialog(const std::string& year_Str, const std::string& month_Str, const std::string& day_Str,
                          const std::string& hour_Str, const std::string& min_Str, const std::string& sec_Str);

// Reacts to at most one click reported by the last Tavix_show: the first page's
// check box, then "convert1", then "convert2".
void handleConverterClicks();

// The first page's check box was clicked: its choices follow the routine family.
void switchNavyRoutine();
// Date and time to a date value ("convert1").
void convertToValue();
// Date value to date and time ("convert2").
void convertToDate();

// The last two characters of "00" + n: 5 -> "05", 124 -> "24", -5 -> "-5".
std::string twoDigits(int n);
