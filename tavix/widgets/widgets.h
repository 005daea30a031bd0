// The widget kinds: creators, draw routines, input handlers and the operations
// around them. Each kind's unit joins the frame loop's dispatch by registering
// its draw routine and handler under its kind string (tavix/frame/registry.h).
//
// Sections are ordered by unit; each unit adds its declarations under its own
// comment line.
#pragma once

#include <string>

#include "platform/list.h"
#include "tavix/model/records.h"

// ---- creator.cpp ------------------------------------------------------------
// The id a creator works with: the given one, or for an empty one the id the
// base creator generates (tavix_auto_id_Str), so that the creator's own
// settings reach the new widget and not the dialog.
std::string tavix_creator_id_Str(const std::string& id_Str);

// Sprite and colour captions (kTavixSpriteCaption, kTavixColourCaption in
// tavix/model/conventions.h).
bool tavix_caption_is_sprite(const std::string& caption_Str);
bool tavix_caption_is_colour(const std::string& caption_Str);
// The number after the five prefix bytes (0 when there is none).
int tavix_caption_number(const std::string& caption_Str);

// ---- button.cpp -------------------------------------------------------------

// width or height 0 asks for the size the caption needs.
void Tavix_button(const std::string& id_Str, const std::string& caption_Str, int width, int height);
void tavix_draw_button(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_button(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
// A row of sprite buttons, all as large as the largest sprite, then a row end.
void Tavix_spritebuttons(const List<std::string>& id_buttons_Str, const List<double>& id_sprites);
// The sprite centred in the box, scaled down (never up) to fit, aspect kept.
void tavix_draw_sprite_fitted(int id, int x, int y, int w, int h);

// ---- checkbox.cpp -------------------------------------------------------------
void Tavix_checkbox(const std::string& id_Str, const std::string& caption_Str, int width, int height);
void tavix_draw_checkbox(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_checkbox(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);

// ---- items.cpp -------------------------------------------------------------------
// Item lists: items separated by "|". The split rule drops empty pieces (item
// count, insertion, deletion); the position rule counts every piece (item texts).
int tavix_itemcount(const std::string& txt_Str);
// Item `index` by the position rule; "" when there is no such item.
std::string tavix_listitem_Str(const std::string& txt_Str, int index);
// Item `index` of the widget's TEXT; "0" for a missing widget.
std::string Tavix_getitemtext_Str(const std::string& id_Str, int index);
// A negative index removes every item; an index past the items removes none.
void Tavix_deleteitem(const std::string& id_Str, int index);
// A negative before_index, or one at or past the item count, appends.
void Tavix_insertitem(const std::string& id_Str, const std::string& text_Str, int before_index);

// ---- radio.cpp ------------------------------------------------------------------
void Tavix_radio(const std::string& id_Str, const std::string& texts_Str, int width);
void tavix_draw_radio(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_radio(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);

// ---- text_field.cpp, text_input.cpp, focus.cpp, tab.cpp --------------------------
// Text fields: "TEXT" (multi-line), "SINGLETEXT" and "NUMBERTEXT" (one line).
void Tavix_text(const std::string& id_Str, const std::string& text_Str, int width, int height);
void Tavix_singletext(const std::string& id_Str, const std::string& text_Str, int width);
void Tavix_numbertext(const std::string& id_Str, const std::string& text_Str, int width);
void tavix_draw_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop, int bSingleText);
// The wrap width of a one-line field: its text never wraps.
constexpr int kTavixNoWrap = 1 << 29;
// The width at which a field's text wraps (draw and input agree on it).
int tavix_text_wrap_width(const TAVIX_WIDGET& wdg, int bSingleText);
// The current font's line height, at least 1.
int tavix_text_cell_height();
// Keyboard and mouse input of the three text kinds.
void tavix_handle_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2, int bSingleText,
                       int bIsNumber);
// Focus: the empty id removes it; iDirection < 0 moves to the previous field.
void Tavix_setfocus(const std::string& id_Str);
void Tavix_movefocus(int iDirection);
// Tab bar.
void Tavix_tab(const std::string& id_Str, const std::string& captions_Str, int height);
void tavix_draw_tab(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_tab(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
void Tavix_selecttab(const std::string& id_Str, int isel);

// ---- slider.cpp, list.cpp, combo.cpp, file_field.cpp -----------------------------
// Slider: TEXT holds the value; a drag holds the dialog's FOCUS and snaps the
// value to multiples of STEP inside MINVAL .. MAXVAL. Returns 0.
double Tavix_slider(const std::string& id_Str, double value, int width, int height);
void tavix_draw_slider(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_slider(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
// List: one row per item (split rule), selection on release, a scrollbar when
// the items outnumber the rows. width/height 0 size it from the items. Returns 0.
double Tavix_list(const std::string& id_Str, const std::string& texts_Str, int width, int height);
void tavix_draw_list(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_list(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
// Combo box: shows item SELECT (position rule); a click posts request 3. Returns 0.
double Tavix_combo(const std::string& id_Str, const std::string& texts_Str, int width, int height);
void tavix_draw_combo(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_combo(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
// The modal pop-up list at (x, y) with room w x h: the chosen item's index, or
// -1 when dismissed or when there are no items (then nothing opens).
int tavix_combo_popup(int x, int y, int w, int h, std::string texts_Str, int cursel);
// File field: an icon and the last "/" component of TEXT; a click posts request 4.
void Tavix_file(const std::string& id_Str, const std::string& caption_Str, const std::string& filter_Str, int width,
                int height);
void tavix_draw_file(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void tavix_handle_file(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
