// The two places where the model calls up into the frame loop: resizing a dialog
// runs every widget's input handler once, and popping one sends "DESTROY" to its
// user-defined widgets. The frame loop fills these in when it is linked in.
#pragma once

#include <string>

#include "tavix/model/records.h"

struct TAVIX_MODEL_HOOKS {
    void (*handle_widget)(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int mx, int my, int b1, int b2) = nullptr;
    void (*call_user)(const std::string& id_Str, const std::string& verb_Str, std::string& info_Str) = nullptr;
};

extern TAVIX_MODEL_HOOKS tavix_model_hooks;

// Fills the hooks, in the registration form of the frame loop's registries
// (tavix/frame/registry.h). Returns true.
bool tavix_register_model_hooks(void (*handle_widget)(TAVIX_DIALOG&, TAVIX_WIDGET&, int, int, int, int),
                                void (*call_user)(const std::string&, const std::string&, std::string&));
