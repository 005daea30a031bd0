// Conventions every layer of the toolkit shares: the requests a widget posts
// for the show to serve, the width that stands for a whole row, how a scrollbar
// drag is kept in the dialog's FOCUS, the sprite and colour captions and which
// kinds are text fields.
#pragma once

#include <string>

// Requests a widget handler posts in its dialog's `kick` (with its id in
// `kickid_Str`); the show serves them after the walk with a modal dialog.
constexpr int kTavixRequestNone = 0;
constexpr int kTavixRequestColour = 1;     // colour button: the colour picker
constexpr int kTavixRequestTextInput = 2;  // text field with automatic input: the input dialog
constexpr int kTavixRequestPopupList = 3;  // combo box: the pop-up list
constexpr int kTavixRequestFile = 4;       // file field: the file chooser

// A widget WIDTH (or spacer width) that stands for the whole row: a frame of
// this width takes the width of its content, a spacer of it ends the row.
constexpr int kTavixWholeRow = 10000;

// Captions (buttons, list and combo items) that begin with "SPR_B" show the
// sprite whose number follows, those that begin with "SPR_C" a swatch of the
// colour (0xBBGGRR) whose number follows. A colour button gets the colour
// picker's answer back as such a caption.
constexpr const char* kTavixSpriteCaption = "SPR_B";
constexpr const char* kTavixColourCaption = "SPR_C";
inline std::string tavix_colour_caption_Str(int colour) { return kTavixColourCaption + std::to_string(colour); }

// A scrollbar thumb drag lives in the dialog's FOCUS as "SB" followed by the
// id of the widget that owns the bar; the dialog's own bar has the empty id.
inline std::string tavix_scrollbar_focus(const std::string& owner_id_Str) { return "SB" + owner_id_Str; }
// Whether `focus_Str` is the drag of a widget's bar (not the dialog's own); its id goes to owner_id_Str.
inline bool tavix_widget_scrollbar_focus(const std::string& focus_Str, std::string& owner_id_Str) {
    if (focus_Str.size() <= 2 || focus_Str.compare(0, 2, "SB") != 0) return false;
    owner_id_Str = focus_Str.substr(2);
    return true;
}

// The text field kinds: the multi-line "TEXT" and the one-line "SINGLETEXT"
// and "NUMBERTEXT".
inline bool tavix_is_one_line_text_kind(const std::string& type_Str) {
    return type_Str == "SINGLETEXT" || type_Str == "NUMBERTEXT";
}
inline bool tavix_is_text_kind(const std::string& type_Str) {
    return type_Str == "TEXT" || tavix_is_one_line_text_kind(type_Str);
}
