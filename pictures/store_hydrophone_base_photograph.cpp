#include <cstdio>
#include <fstream>

#include "pictures/hydrophone_base_photograph.h"
#include "pictures/stored_grey_picture.h"

// Run by the build: draws the hydrophone base photograph and writes its grey
// levels, as C++ source, to the file named by the one argument.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QImage photograph = pictures::draw_hydrophone_base_photograph();
    if (!photograph.allGray()) {
        std::fprintf(stderr, "the photograph is not grey\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << pictures::grey_picture_source(photograph, "kStoredHydrophoneBase");
    return out.good() ? 0 : 1;
}
