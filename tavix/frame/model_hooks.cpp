// Lets the model reach the frame loop: resizing a dialog runs every widget's
// input handler, popping one sends "DESTROY" to its user-defined widgets.
#include "tavix/frame/frame.h"
#include "tavix/model/hooks.h"

namespace {

// tavix_model_hooks is constant-initialised, so filling it from this unit's
// dynamic initialiser is safe in any order of units.
const bool registered = tavix_register_model_hooks(tavix_handle_widget, tavix_call_user);

}  // namespace
