#include "tavix/model/records.h"

#include "tavix/model/hooks.h"
#include "tavix/model/runtime.h"

int gTavixCaretColour = 0;
int gTavixMinControlDimension = 0;
int gTavixScrollbarWidth = 0;
double TAVIX_AUTO_INPUT_DLG = 0;
double TAVIX_IN_INPUT_DLG = 0;
TAVIX_KERNING tavix_font_kerning;

// The stack is an ordinary global: the run-time destroys it at every normal exit,
// with whatever dialogs are still open. Destroying records calls nothing, so no
// "DESTROY" or other callback reaches a user widget then.
StableList<TAVIX_DIALOG> tavix_stack;

// Constant-initialised, so the frame loop's registration during dynamic static
// initialisation can never be overwritten by this definition.
constinit TAVIX_MODEL_HOOKS tavix_model_hooks{};

bool tavix_register_model_hooks(void (*handle_widget)(TAVIX_DIALOG&, TAVIX_WIDGET&, int, int, int, int),
                                void (*call_user)(const std::string&, const std::string&, std::string&)) {
    tavix_model_hooks.handle_widget = handle_widget;
    tavix_model_hooks.call_user = call_user;
    return true;
}

TAVIX_DIALOG& tavix_top() { return tavix_stack[-1]; }

TAVIX_RUNTIME tavix_runtime;

void tavix_reset() {
    tavix_stack.reset_size(0);
    gTavixCaretColour = 0;
    gTavixMinControlDimension = 0;
    gTavixScrollbarWidth = 0;
    TAVIX_AUTO_INPUT_DLG = 0;
    TAVIX_IN_INPUT_DLG = 0;
    tavix_font_kerning = TAVIX_KERNING{};
    tavix_runtime = TAVIX_RUNTIME{};
}
