/*
 * Passes on the object count that the GDI code reports.
 */
#include "ce_testing/drawing_objects.h"

#include "gdi/objects.h"

namespace ce::testing {

std::size_t LiveDrawingObjects() { return ce::gdi::ObjectCount(); }

}  // namespace ce::testing
