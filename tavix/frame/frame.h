// The per-frame show of the dialog stack and what the widget kinds and standard
// dialogs use of it: the shared painters, the text renderer, the scrollbar, the
// dispatch by kind, the base creator, spacer and user-defined widgets.
#pragma once

#include <string>

#include "tavix/model/model.h"
#include "tavix/model/records.h"

// ---- Shared painters ---------------------------------------------------------
void tavix_outline_rect(int x, int y, int dx, int dy, int col);
void tavix_gradient_rect(int col1, int col2, int x, int y, int dx, int dy);
int tavix_text_width(const std::string& t_Str);
void tavix_print(const std::string& t_Str, int x, int y, int bBold);
void Tavix_setkerning(int kerning);

// ---- Text renderer -------------------------------------------------------------
// Lays out the widget's TEXT from (x, y) wrapped at wx; draws it (do_draw), or
// finds the character at (x, y) (find_pos). Returns the height of the laid-out
// text, or in find mode the character position (a point past the end of a
// line finds the line break or the blank the line wraps at).
int tavix_render_text(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int x, int y, int wx, int do_draw, int find_pos);
// Puts the caret's point (caretx, carety) where drawing the text wrapped at wx
// would put it, drawing nothing: for a key that searches from the caret after
// another key changed the field in the same frame, before it is drawn again.
void tavix_place_caret(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int wx);

// ---- Vertical scrollbar ----------------------------------------------------------
int tavix_handle_scrollbar(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2, int height);
void tavix_draw_scrollbar(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int width, int height, int page_height,
                          int ytop);

// ---- Dispatch, base widget, spacer, frame groups ------------------------------------
void tavix_handle_widget(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
void tavix_draw_widget(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
void Tavix_widget(std::string id_Str, const std::string& caption_Str, int width, int height);
// The id a widget created with an empty id gets: "iwdg%" + (widgets of the top
// dialog + 1).
std::string tavix_auto_id_Str();
void Tavix_spacer(int width, int height);
// Frame groups: the widgets created between Tavix_frame and Tavix_unframe form
// one box of the row flow. Tavix_frame opens one; an empty id becomes "frm" +
// (widgets + 1) and is written back. Width 0 makes the frame as wide as its
// content.
void Tavix_frame(std::string& id_Str, const std::string& caption_Str, int width);
// The same for callers that do not need the id back.
void Tavix_frame(const std::string& id_Str, const std::string& caption_Str, int width);
// Closes the innermost open frame group.
void Tavix_unframe();

// ---- User-defined widgets -------------------------------------------------------------
void Tavix_user(const std::string& id_Str, const std::string& user_type_Str, int width, int height);
void Tavix_userfkt(const std::string& id_Str, const std::string& user_type_Str, TAVIX_USER_CALLBACK fkt_ptr, int width,
                   int height);
void tavix_call_user(const std::string& id_Str, const std::string& verb_Str, std::string& info_Str);
void tavix_draw_user(const std::string& id_Str, int width, int height, int ytop);
[[noreturn]] void tavix_handle_user(const std::string& id_Str, int mx, int my, int b1, int b2);

// ---- The show ------------------------------------------------------------------------
// One frame of the whole stack (the caller then calls show_frame).
void Tavix_show(int only_show_current);
void tavix_show_dialog(TAVIX_DIALOG& tavix_vals, int is_current);

// ---- Row layout ----------------------------------------------------------------------
// Places, handles, clips, draws and gives a tooltip to the draw-order entry at
// order_index, advancing the row cursor (xpos, ypos, dy_line). A frame lays out
// its group and moves order_index to the group's last entry. Returns 0 for a
// shown "UNFRAME" (the end of a frame's body), else 1.
int tavix_show_widget(TAVIX_DIALOG& tavix_vals, int& order_index, int& xpos, int& ypos, int& dy_line, int width,
                      int is_current, int spacing, int xclip, int yclip, int ybclip, int mx, int my, int b1, int b2,
                      int x, int y, int show_tips);

// ---- Operations callable by name ----------------------------------------------------
// Holds the toolkit's three empty section markers under their exact names
// "__Tavix_Callbacks__", "__Tavix_Helpers___" and "__Tavix_Widgets___", in that order.
using TAVIX_NAMED_FN = double (*)();
TAVIX_NAMED_FN tavix_find_named_op(const std::string& name_Str);  // exact, case-sensitive; nullptr when none
int tavix_named_op_count();
std::string tavix_named_op_name(int i);
