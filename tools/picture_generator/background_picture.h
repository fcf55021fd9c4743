#pragma once

#include "tools/picture_generator/canvas.h"

namespace korvale::pictures {

// Makes the background picture: the starry field, the frame and the
// photograph, painted and then corrected onto the exact figures. The same
// every time: its chance comes from one fixed seed.
Canvas DrawBackground();

}  // namespace korvale::pictures
