/*
 * Turns a grey picture into C++ source with one byte per pixel, and back again.
 * grey_picture_source writes a StoredGreyPicture initializer, and expand rebuilds an RGB32 image
 * from its levels.
 */
#include "pictures/stored_grey_picture.h"

#include <iomanip>
#include <sstream>

namespace pictures {

QImage expand(const StoredGreyPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // Reads width × height bytes row by row, in the order grey_picture_source writes them.
    const auto* level = reinterpret_cast<const unsigned char*>(picture.levels);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x, ++level) line[x] = qRgb(*level, *level, *level);
    }
    return image;
}

std::string grey_picture_source(const QImage& image, const char* name) {
    std::ostringstream source;
    source << "#include \"pictures/stored_grey_picture.h\"\n\nnamespace pictures {\n\nconst StoredGreyPicture " << name
           << '{' << image.width() << ", " << image.height() << ',' << std::hex << std::setfill('0');
    constexpr long kBytesALine = 32;
    const long count = long(image.width()) * image.height();
    for (long i = 0; i < count; ++i) {
        // Every 32 levels form one string literal, and adjacent literals join: 662 × 512 levels
        // make 10592 lines.
        if (i % kBytesALine == 0) source << "\n    \"";
        // Only red is written, since a grey pixel's three channels are equal.
        source << "\\x" << std::setw(2) << qRed(image.pixel(int(i % image.width()), int(i / image.width())));
        if (i % kBytesALine == kBytesALine - 1 || i == count - 1) source << '"';
    }
    source << "};\n\n}  // namespace pictures\n";
    return source.str();
}

}  // namespace pictures
