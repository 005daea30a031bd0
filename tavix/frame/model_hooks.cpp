// Lets the model reach the frame loop: resizing a dialog runs every widget's
// input handler, popping one sends "DESTROY" to its user-defined widgets.
#include "tavix/frame/frame.h"
#include "tavix/model/hooks.h"

namespace {

bool fill_model_hooks() {
    tavix_model_hooks.handle_widget = tavix_handle_widget;
    tavix_model_hooks.call_user = tavix_call_user;
    return true;
}

// tavix_model_hooks is constant-initialised, so filling it from this unit's
// dynamic initialiser is safe in any order of units.
const bool model_hooks_filled = fill_model_hooks();

}  // namespace
