/*
 * Gives the hydrophone base photograph by expanding its stored grey levels.
 */
#include "pictures/hydrophone_base_photograph.h"
#include "pictures/stored_grey_picture.h"

namespace pictures {

// The photograph is expanded again on every call.
QImage hydrophone_base_photograph() { return expand(kStoredHydrophoneBase); }

}  // namespace pictures
