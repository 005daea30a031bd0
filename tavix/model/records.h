// The toolkit's records and global settings. Every record is a plain value:
// assigning one copies it whole, lists included.
//
// Storage: dialogs and widgets live in StableList (platform/list.h), whose
// elements never move while they are in the list. A handler holds its dialog
// and widget by reference while the same call may create widgets (inserting into
// the id-sorted list) or push a modal dialog onto the stack; neither invalidates
// a record someone holds. Only removing the record itself (popping its dialog,
// clearing the dialog's widgets) ends its life.
#pragma once

#include <string>

#include "platform/list.h"
#include "tavix/model/conventions.h"

// The callback of a user-defined widget: widget id, verb ("INIT", "DRAW",
// "CLICKED", "DESTROY") and an info text by reference. The result is ignored.
using TAVIX_USER_CALLBACK = double (*)(std::string id_Str, std::string verb_Str, std::string& info_Str);

struct TAVIX_WIDGET {
    std::string id_Str;
    std::string type_Str;     // "TYPE"
    std::string text_Str;     // "TEXT"
    int xpos = 0;             // "XPOS", read only: written by the layout
    int ypos = 0;             // "YPOS", read only: the visible top
    int width = 0;            // "WIDTH"; kTavixWholeRow stands for the whole row
    int height = 0;           // "HEIGHT"
    int hover = 0;            // "HOVER"
    int hide = 0;             // "HIDE"
    std::string filter_Str;   // "FILTER"
    std::string tiptext_Str;  // "TIPTEXT"
    int clicked = 0;          // "CLICKED"
    int select = 0;           // "SELECT"
    int count = 0;            // "COUNT"
    int readonly = 0;         // "READONLY"
    int selstart = 0;         // "SELSTART"
    int selend = 0;           // "SELEND", also the caret
    double minval = 0.0;      // "MINVAL"
    double maxval = 1.0;      // "MAXVAL"
    double step = 0.01;       // "STEP"
    int scroll = 0;           // "SCROLL"
    int scrollmax = 0;
    int caretx = 0;
    int carety = 0;
    int align = -1;  // "ALIGN": <0 left, 0 centred, >0 right
    TAVIX_USER_CALLBACK callback = nullptr;
};

struct TAVIX_AUTOLINK {
    std::string idfrom_Str;
    std::string idto_Str;
    std::string whatfrom_Str;
    std::string whatto_Str;
};

struct TAVIX_ORDER {
    std::string id_Str;
    int index = 0;  // position of the widget in the dialog's `widgets`
};

struct TAVIX_KERNING {
    int kerning = 1;
};

struct TAVIX_DIALOG {
    std::string focus_Str;     // "FOCUS"
    int moveable = 0;          // "MOVEABLE"
    int moving = 0;            // "MOVING", read only
    int scaleable = 0;         // "SCALEABLE"
    int scaleing = 0;          // "SCALEING", read only
    int col_bright = 0;        // "COL_BRIGHT"
    int col_norm = 0;          // "COL_NORM"
    int col_hover_bright = 0;  // "COL_HOVER_BRIGHT"
    int col_hover_norm = 0;    // "COL_HOVER_NORM"
    std::string inkey_Str;     // "INKEY"
    int xpos = 0;              // "XPOS"
    int ypos = 0;              // "YPOS"
    int screen_x = 0;          // outer rectangle as drawn in the last frame
    int screen_y = 0;
    int screen_w = 0;
    int screen_h = 0;
    int content_height = 0;
    int kick = 0;  // pending request: kTavixRequest... (conventions.h)
    std::string kickid_Str;
    TAVIX_WIDGET main;  // caption, client size, the dialog's own scrollbar
    List<TAVIX_AUTOLINK> autos;
    StableList<TAVIX_WIDGET> widgets;  // sorted by id, unsigned bytes
    List<TAVIX_ORDER> order;           // creation order = layout and draw order
};

// Global settings.
extern int gTavixCaretColour;
extern int gTavixMinControlDimension;
extern int gTavixScrollbarWidth;
extern double TAVIX_AUTO_INPUT_DLG;
extern double TAVIX_IN_INPUT_DLG;
extern StableList<TAVIX_DIALOG> tavix_stack;
extern TAVIX_KERNING tavix_font_kerning;

// The top dialog (last of tavix_stack); an empty stack is a fatal list check.
TAVIX_DIALOG& tavix_top();
