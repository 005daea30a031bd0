/*
 * Builds a two-page date converter dialog and reacts to its clicks. startConverter reads the
 * platform's current date and time, splits them into six texts, loads the font and builds the form
 * prefilled with those texts. On each turn, handleConverterClicks runs at most one handler. Each
 * handler reads its inputs from widgets by id and writes results back into widgets, so no
 * converter state is kept outside the dialog. The first page turns a date into an MJD value, or
 * with its check box into a JD text; the second page goes the other way.
 */
#include "app/converter.h"

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// Dialog width in pixels; frames (sW - 8), buttons (sW - 18) and the field width are all derived
// from it.
constexpr int sW = 320;
constexpr int sH = 240;
constexpr const char* kErrorCaption = "* Error *";

// A number field as the program reads it: the leading number of its text,
// truncated toward zero (saturated, so no typed value can overflow).
int readInt(const std::string& id) { return int_from_double(Tavix_get(id, "TEXT")); }

// For the "AD|BC" radios a non-zero selection is the second choice, BC, which is how
// convertToValue reads "type1".
bool isSelected(const std::string& id) { return int_from_double(Tavix_get(id, "SELECT")) != 0; }

void setReadonly(const std::string& id, bool readonly) { Tavix_set(id, "READONLY", readonly ? "1" : "0"); }

// The ten days skipped at the calendar switch; dateToMjd would take them as Gregorian dates, so
// each caller refuses them before converting.
bool inCalendarGap(int year, int month, int day) { return year == 1582 && month == 10 && day >= 5 && day <= 14; }

void showError(const std::string& text) { Tavix_msgbox(text, 0, kErrorCaption); }

// Lets the calendar's diagnostic lines, such as navyDateToJd_Str's "Here" line, reach the
// platform's debug output.
void calendarDebug(const std::string& line) { debug_output(line); }

// A start-up error: the box, then the program ends. A failed start is not a
// success, so the exit code says so.
bool startupError(const std::string& text) {
    showError(text);
    set_error_code(1);
    return false;
}

}  // namespace

// The "00" prefix gives at least three characters, so the tail from length - 2 is always two
// characters long.
std::string twoDigits(int n) {
    const std::string t = "00" + string_from_int(n);
    return string_substring(t, max_int(0, static_cast<int>(t.size()) - 2), -1);
}

bool startConverter() {
    // Set before any conversion can run, so every diagnostic line is delivered.
    calendar_set_debug_sink(calendarDebug);
    gTavixCaretColour = 0;

    List<std::string> dateTime_Str, date_Str, time_Str;
    list_reset_size(dateTime_Str, 0);
    // The platform time must hold a date and a time separated by a space; fewer than two parts
    // means nothing usable was returned.
    if (string_split(query_platform("TIME"), dateTime_Str, " ", 1) <= 1) {
        return startupError("Can't get current date and time");
    }
    list_reset_size(date_Str, 0);
    list_reset_size(time_Str, 0);
    // Exactly three '-' parts (year, month, day) and three ':' parts (hour, minute, second) are
    // required; a short date or time ends the start.
    const bool dateOk = string_split(dateTime_Str[0], date_Str, "-", 1) == 3;
    if (!dateOk || string_split(dateTime_Str[1], time_Str, ":", 1) != 3) {
        return startupError("Date/Time split is invalid");
    }

    load_font("Media/smalfont.png", 0);
    set_font(0);
    // The texts go to the fields as read, so a "03" keeps its leading zero.
    buildConverterDialog(date_Str[0], date_Str[1], date_Str[2], time_Str[0], time_Str[1], time_Str[2]);
    return true;
}

void buildConverterDialog(const std::string& year_Str, const std::string& month_Str, const std::string& day_Str,
                          const std::string& hour_Str, const std::string& min_Str, const std::string& sec_Str) {
    // Width of each label and number field: 320 / 6 - 8 = 45 pixels.
    const int size = sW / 6 - 8;

    Tavix_pushdialog(0, 0, sW, sH, 0);

    // Each page's entry is its title followed by the ids of the widgets it shows; '|' separates
    // the two pages.
    Tavix_tab("tab",
              std::string("Julian To Value,f1,type1,wday1,day1,wmonth1,month1,wyear1,year1,whour1,hour1,"
                          "wmin1,min1,wsec1,sec1,convert1,wresult|") +
                  "Value To Julian,f2,value,type2,convert2,wday2,day2,wmonth2,month2,wyear2,year2,"
                  "whour2,hour2,wmin2,min2,wsec2,sec2",
              0);

    std::string f1 = "f1";
    Tavix_frame(f1, "Enter Julian Date", sW - 8);
    Tavix_checkbox("usnavy1", " Use US Navy Routine", sW - 8, 0);
    Tavix_radio("type1", "AD|BC", sW - 8);
    // BC, minutes and seconds matter only to the JD routine, and the check box starts clear, so
    // they start read-only; switchNavyRoutine toggles them.
    setReadonly("type1", true);
    Tavix_widget("wday1", "Day", size, 0);
    Tavix_numbertext("day1", day_Str, size);
    Tavix_widget("wmonth1", " Mnth", size, 0);
    Tavix_numbertext("month1", month_Str, size);
    Tavix_widget("wyear1", " Year", size, 0);
    Tavix_numbertext("year1", year_Str, size);
    Tavix_widget("whour1", " Hour", size, 0);
    Tavix_numbertext("hour1", hour_Str, size);
    Tavix_widget("wmin1", " Min", size, 0);
    Tavix_numbertext("min1", min_Str, size);
    setReadonly("min1", true);
    Tavix_widget("wsec1", " Sec", size, 0);
    Tavix_numbertext("sec1", sec_Str, size);
    setReadonly("sec1", true);
    Tavix_button("convert1", "Convert To Modified Julian Date value", sW - 18, 0);
    Tavix_widget("wresult", "Resulting date value :", 0, 0);
    Tavix_numbertext("result1", "", 128);
    setReadonly("result1", true);
    Tavix_unframe();

    std::string f2 = "f2";
    Tavix_frame(f2, "Enter Modified Julian Date value", sW - 8);
    Tavix_numbertext("value", "", sW - 18);
    Tavix_checkbox("usnavy2", " Use US Navy Routine", sW - 8, 0);
    Tavix_button("convert2", "Convert To Standard calendar Format", sW - 18, 0);
    Tavix_radio("type2", "AD|BC", sW - 8);
    // A label text makes a label widget; nullptr makes a read-only number field that only
    // convertToDate writes.
    static const char* const kOut[][2] = {{"wday2", "Day"},    {"day2", nullptr},   {"wmonth2", " Mnth"},
                                          {"month2", nullptr}, {"wyear2", " Year"}, {"year2", nullptr},
                                          {"whour2", " Hour"}, {"hour2", nullptr},  {"wmin2", " Min"},
                                          {"min2", nullptr},   {"wsec2", " Sec"},   {"sec2", nullptr}};
    for (const auto& w : kOut) {
        if (w[1] != nullptr) {
            Tavix_widget(w[0], w[1], size, 0);
        } else {
            Tavix_numbertext(w[0], "", size);
            setReadonly(w[0], true);
        }
    }
    Tavix_unframe();
}

void switchNavyRoutine() {
    const bool navy = isSelected("usnavy1");
    // Editable only while the check box is set, read-only otherwise.
    for (const char* id : {"type1", "min1", "sec1"}) setReadonly(id, !navy);
    if (!navy) debug_output("Here2\n");
}

void convertToValue() {
    // Year 0 is refused for both routines before any other field is read.
    const int year = readInt("year1");
    if (year == 0) {
        showError("There is no year 0 !");
        return;
    }
    const int day = readInt("day1");
    const int month = readInt("month1");
    const int hour = readInt("hour1");
    const int mins = readInt("min1");
    const int sec = readInt("sec1");

    if (isSelected("usnavy1")) {
        int isBC = 0;
        // A BC year never falls in October 1582 AD, so the gap test runs only for AD dates.
        if (!isSelected("type1")) {
            if (inCalendarGap(year, month, day)) {
                showError("Error 5/10/1582 to 14/10/1582");
                return;
            }
        } else {
            isBC = 1;
        }
        Tavix_set("result1", "TEXT", navyDateToJd_Str(isBC, year, month, day, hour, mins, sec));
    } else {
        if (inCalendarGap(year, month, day)) {
            showError("Error 5/10/1582 to 14/10/1582");
            return;
        }
        // Only the whole hour is used; minutes and seconds are ignored. Example: day 1, month 1,
        // year 2000, hour 12 gives MJD 51544.5.
        Tavix_set("result1", "TEXT", string_from_double(dateToMjd(day, month, year, hour)));
    }
}

void convertToDate() {
    const std::string value_Str = Tavix_get_Str("value", "TEXT");
    // Only an empty field is refused here; any other text goes straight to string_to_double.
    if (value_Str.empty()) {
        showError("No date value entered");
        return;
    }
    const double value = string_to_double(value_Str);
    int day = 0, month = 0, year = 0, hour = 0, mins = 0, sec = 0;
    bool bc = false;
    if (isSelected("usnavy2")) {
        // navyJdToDate returns 1 for BC and writes a year of 1 or more.
        bc = navyJdToDate(value, day, month, year, hour, mins, sec) == 1;
        Tavix_set("min2", "TEXT", twoDigits(mins));
        Tavix_set("sec2", "TEXT", twoDigits(sec));
    } else {
        // Unlike the JD routine, mjdToDate returns 1 for AD, with year 0 counted as AD.
        const bool ad = mjdToDate(value, day, month, year, hour) == 1;
        // The routine counts years astronomically (year 0 is 1 BC). Show them as
        // the Julian Date routines do, without a year 0, so one moment reads the
        // same with either routine family.
        const long long astronomical = ad ? year : -static_cast<long long>(year);
        bc = astronomical <= 0;
        // Examples: year 0 returned as AD gives astronomical 0, which is shown as 1 BC; year 5
        // returned as BC gives -5, which is shown as 6 BC. The wide type keeps 1 - astronomical
        // from overflowing before int_from_wide narrows it.
        const long long shown = bc ? 1 - astronomical : astronomical;
        year = int_from_wide(shown);
        // The MJD routine yields only whole hours, so no minutes or seconds exist to show.
        Tavix_set("min2", "TEXT", "N/A");
        Tavix_set("sec2", "TEXT", "N/A");
    }
    Tavix_set("type2", "SELECT", bc ? "1" : "0");
    Tavix_set("day2", "TEXT", twoDigits(day));
    Tavix_set("month2", "TEXT", twoDigits(month));
    Tavix_set("year2", "TEXT", string_from_int(year));
    Tavix_set("hour2", "TEXT", twoDigits(hour));
}

void handleConverterClicks() {
    // An else-if chain, so one click is handled per turn and the first page's check box is tested
    // first.
    if (Tavix_get("usnavy1", "CLICKED") != 0) {
        switchNavyRoutine();
    } else if (Tavix_get("convert1", "CLICKED") != 0) {
        convertToValue();
    } else if (Tavix_get("convert2", "CLICKED") != 0) {
        convertToDate();
    }
}
