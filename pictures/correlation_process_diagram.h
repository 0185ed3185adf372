#pragma once
#include <QImage>

namespace pictures {

// The correlation process, 190 x 278 pixels, texts in italics, from top to
// bottom: a source (a small open oval, "Sorgente" in red) with wavefront arcs
// "F"; parallel rays from it to the two ends of a thick base, the "Sistema
// ricevente", whose hydrophones are blue dots; the wavefront square to the
// rays, the extra path "tc" along the ray to the left hydrophone and a short
// tick for the normal at the middle of the base; double arrows down to a
// green box "Elaboratore" and on to "Correlazione C=f(F,tc)".
QImage correlation_process_diagram();

}  // namespace pictures
