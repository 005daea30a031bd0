// Shared between the units of the frame loop; not for the layers above.
#pragma once

#include <string>

#include "tavix/model/records.h"

// A kind that some unit registered (with or without routines). Kinds nobody
// registered are user-defined widgets.
bool tavix_kind_registered(const std::string& kind);

// Serves the request a handler posted in the dialog during its walk.
void tavix_serve_request(TAVIX_DIALOG& tavix_vals);

// Whether the dialog record is still on the stack. A callback that pops the
// very dialog being shown would otherwise leave the show holding a dead record.
bool tavix_dialog_on_stack(const TAVIX_DIALOG& tavix_vals);
