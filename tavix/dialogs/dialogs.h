// The toolkit's modal standard dialogs. Each pushes a dialog of its own, runs its
// own loop of Tavix_show and show_frame until one of its buttons ends it, pops
// its dialog and returns its result.
#pragma once

#include <string>

#include "platform/list.h"

// A message with "OK" (yes_no 0) or the locale's yes and no buttons. Returns 1
// for "OK" or yes, 0 for no.
int Tavix_msgbox(const std::string& text_Str, int yes_no, const std::string& caption_Str = "Information");

// ---- input_dialog.cpp ------------------------------------------------------------
// Text entry with an on-screen keypad. Returns the field's text after "OK" and
// text_Str unchanged after the cancel button. bSpecialChars adds the page of
// accented letters, bFullscreen covers the screen (else a centred square of at
// most 400 pixels), bSingleLine asks for a one-line field, bIsNumber for the
// numeric pad (and, with bSingleLine, a number field). While it is open,
// TAVIX_IN_INPUT_DLG is 1 and gTavixMinControlDimension 16; both are put back
// when it closes.
std::string Tavix_inputdlg_Str(std::string text_Str, int bSpecialChars, double bFullscreen, int bSingleLine,
                               int bIsNumber);

// ---- keypad.cpp -------------------------------------------------------------------
// The keys of the text input dialog: buttons with the id "b" followed by the one
// byte they type (0x08 backspace, 0x0A newline, 0x20 space); "bShift" swaps
// "ABC" and "abc". Pages: 0 "123", 1 "ABC", 2 "abc", 3 accented letters.
// One page of keys (the numeric pad when bIsNumber is set), keys `size` pixels.
void tavix_keypad_build(int bIsNumber, int iTabSel, int size);
// Refills widg_Str with the key ids of the top dialog (in its widget-list order)
// and gives each key its caption as tooltip.
void tavix_keypad_collect(List<std::string>& widg_Str);
// The first clicked key types its byte through the dialog's INKEY; a key of the
// "ABC" page asks the tab bar "tab" for the "abc" page. At most one key a turn.
void tavix_keypad_key_step(const List<std::string>& widg_Str);
// The shift key swaps "ABC" and "abc" through the tab bar "tab".
void tavix_keypad_shift_step();

// ---- file_chooser.cpp -------------------------------------------------------------
// The file chooser: navigates by changing the current directory, which is put
// back before it returns. bOpen != 0: the file must exist; 0: save, a missing
// file must be creatable (proved with a probe that is removed again), and a
// plain "*.ext" pattern adds its extension. Returns the absolute path with "/"
// separators, or "" after Cancel, an empty name or a failed check. Initialise
// is accepted and changes nothing.
std::string Tavix_pickfile_Str(int bOpen, std::string filterstr_Str = "*.*", int Initialise = 0);
// The pieces the chooser works with, for its own use and its tests.
// Splits a directory text into its prefix ("X:", "/", "~" or "") and components.
void tavix_split_dir(const std::string& dir_Str, std::string& pre_Str, List<std::string>& bread_Str);
// The extension a save pattern adds: "ext" for one plain "*.ext", else "".
std::string tavix_save_extension_Str(const std::string& filterstr_Str);
// A name from the disk as a list item: shown as it is, but never read as an
// item separator or a sprite or colour caption.
std::string tavix_item_from_name_Str(const std::string& name_Str);

// ---- color_picker.cpp ---------------------------------------------------------------
// Red, green, blue and brightness sliders with a swatch. Returns the colour
// (0xBBGGRR) after "OK", `color` unchanged after "Cancel".
int Tavix_pickcolor(int color);
// A channel (0 to 1) as its byte: MIN(255, T(255.01 * c)), never below 0.
int tavix_channel_byte(double c);

// ---- wait_screen.cpp ----------------------------------------------------------------
// One frame of the busy screen (a veiled snapshot of the screen with five
// pulsing bars) when bWait != 0 and more than 16.7 ms passed since the last
// one; bWait 0 ends it and frees the snapshot's sprite slot. iSpriteId < 0
// takes the highest free slot. Returns 0.
int Tavix_waitscreen(int bWait, int iSpriteId);
