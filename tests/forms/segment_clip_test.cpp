/*
 * Tests forms::clip_segment against the window from 0 to 10 on both axes. It moves the ends in
 * place onto the edges the segment crosses and returns whether any part lies inside. A table of
 * cases covers ends that are far off or infinite.
 */
#include <gtest/gtest.h>
#include <limits>

#include "forms/segment_clip.h"

namespace {

// One segment, whether any of it is inside, and where its ends should be after clipping.
struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool inside;
    double cx1, cy1, cx2, cy2;  // the clipped ends, when inside
};

TEST(SegmentClip, EndsOutsideMoveOntoTheEdgeTheSegmentCrosses) {
    const double inf = std::numeric_limits<double>::infinity();
    // For example, the diagonal from (-1e12, -1e12) is cut where it enters, at the corner (0, 0).
    const Case cases[] = {
        {"wholly inside", 1, 2, 3, 4, true, 1, 2, 3, 4},
        {"one end right", 5, 5, 20, 5, true, 5, 5, 10, 5},
        {"both ends out, across", -10, 5, 20, 5, true, 0, 5, 10, 5},
        {"diagonal from far off", -1e12, -1e12, 5, 5, true, 0, 0, 5, 5},
        {"wholly left", -5, 1, -1, 9, false, 0, 0, 0, 0},
        {"wholly below", 1, 11, 9, 30, false, 0, 0, 0, 0},
        {"passing a corner outside", -5, 4, 4, -5, false, 0, 0, 0, 0},
        {"an infinite end along an axis", 5, 5, inf, 5, true, 5, 5, 10, 5},
        {"an end infinite both ways", 5, 5, inf, inf, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        // Stops at the first wrong verdict, since the ends of that case would then not be worth
        // checking.
        ASSERT_EQ(forms::clip_segment(x1, y1, x2, y2, 0, 10), c.inside);
        // Cases that lie outside carry no expected ends.
        if (!c.inside) continue;
        EXPECT_DOUBLE_EQ(x1, c.cx1);
        EXPECT_DOUBLE_EQ(y1, c.cy1);
        EXPECT_DOUBLE_EQ(x2, c.cx2);
        EXPECT_DOUBLE_EQ(y2, c.cy2);
    }
}

}  // namespace
