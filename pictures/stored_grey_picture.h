#pragma once
#include <QImage>
#include <string>

namespace pictures {

// A grey picture kept in the program as one byte a pixel, row by row.
struct StoredGreyPicture {
    int width, height;
    const char* levels;
};

// The picture's pixels in the colours of the drawing it was stored from.
QImage expand(const StoredGreyPicture& picture);

// The grey levels of `image` (every pixel grey) as the C++ source of a
// StoredGreyPicture named `name` in namespace pictures.
std::string grey_picture_source(const QImage& image, const char* name);

// The stored photograph of the hydrophone base.
extern const StoredGreyPicture kStoredHydrophoneBase;

}  // namespace pictures
