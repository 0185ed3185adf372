#pragma once

namespace forms {

// Qt's wide (AVX) fill routines, used whenever an image or a widget is
// filled, can return with the upper halves of the vector registers in use.
// Until they are cleared, every SSE instruction of the program and of the
// maths library runs slower (the sea-noise curves' logarithms and powers took
// 1.6 times as long). The forms layer clears them after each use of Qt's
// painting and before it runs a repaint or a timer's handler.
void clear_wide_vector_state();

}  // namespace forms
