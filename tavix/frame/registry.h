// How the frame loop reaches the layers above it without depending on them:
// each widget kind registers its draw routine and input handler under its kind
// string, and the standard dialogs register the modal routines that serve the
// requests widgets post. (The model's own upward hooks work the same way, see
// tavix/model/hooks.h.) Registration happens during static initialisation of
// the registering unit, always in one form, at namespace scope:
//
//   const bool registered = tavix_register_kind("BUTTON", draw, handle, example);
//   const bool registered = tavix_register_service(Tavix_pickcolor);
//
// The libraries are linked whole so none is dropped; a test checks that every
// built-in kind and every request service arrived.
#pragma once

#include <string>
#include <vector>

#include "tavix/model/records.h"

using TAVIX_DRAW_FN = void (*)(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop);
using TAVIX_HANDLE_FN = void (*)(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2);
// Creates one widget of the kind under the id in the top dialog, through the
// kind's creator with the content a program typically gives it. The props fuzz
// harness and the tests build a widget of every registered kind this way, so a
// new kind is covered without an edit there.
using TAVIX_EXAMPLE_FN = void (*)(const std::string& id_Str);

// Registers the routines of a built-in kind. Returns true so a unit can write
// `static const bool registered = tavix_register_kind(...);`. A kind the frame
// loop handles itself (tavix_frame_own_kind) would never reach its routines:
// registering one is a fatal error.
bool tavix_register_kind(const std::string& kind, TAVIX_DRAW_FN draw, TAVIX_HANDLE_FN handle, TAVIX_EXAMPLE_FN example);
// The registered routines, or nullptr for a kind nobody registered.
TAVIX_DRAW_FN tavix_kind_draw(const std::string& kind);
TAVIX_HANDLE_FN tavix_kind_handle(const std::string& kind);
TAVIX_EXAMPLE_FN tavix_kind_example(const std::string& kind);
// Every registered kind, in the order the units registered them.
std::vector<std::string> tavix_registered_kinds();

// The kinds the frame loop lays out and draws itself: "WIDGET" (static text),
// "SPACER", "FRAME" and "UNFRAME".
bool tavix_frame_own_kind(const std::string& kind);
// A kind the toolkit draws, the frame loop's own or a registered one; every
// other kind is user-defined and needs a callback.
bool tavix_builtin_kind(const std::string& kind);

// The modal routines behind requests 1 to 4; a missing one leaves its request unserved.
struct TAVIX_REQUEST_SERVICES {
    int (*pickcolor)(int color) = nullptr;  // request 1
    std::string (*inputdlg)(std::string text_Str, int bSpecialChars, double bFullscreen, int bSingleLine,
                            int bIsNumber) = nullptr;                                             // request 2
    int (*combo_popup)(int x, int y, int w, int h, std::string texts_Str, int cursel) = nullptr;  // request 3
    std::string (*pickfile)(int bOpen, std::string filterstr_Str, int Initialise) = nullptr;      // request 4
};

extern TAVIX_REQUEST_SERVICES tavix_request_services;

// Registers one request service; the overload is chosen by the routine's type.
// Returns true, like tavix_register_kind.
bool tavix_register_service(int (*pickcolor)(int color));
bool tavix_register_service(std::string (*inputdlg)(std::string text_Str, int bSpecialChars, double bFullscreen,
                                                    int bSingleLine, int bIsNumber));
bool tavix_register_service(int (*combo_popup)(int x, int y, int w, int h, std::string texts_Str, int cursel));
bool tavix_register_service(std::string (*pickfile)(int bOpen, std::string filterstr_Str, int Initialise));
