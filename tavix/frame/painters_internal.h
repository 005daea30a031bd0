// Access to the two-colour box's graded-polygon probe, for tests: the probe is
// made once per run, so a test that wants to see both answers sets it directly.
#pragma once

// -1 not yet probed, 1 graded polygons, 0 flat rectangles.
int tavix_gradient_probe();
// Sets the kept probe value; -1 makes the next two-colour box ask the platform again.
void tavix_gradient_set_probe(int value);
