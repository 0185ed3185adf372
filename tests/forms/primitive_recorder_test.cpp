/*
 * Checks PrimitiveRecorder: once on, add and add_text append primitives in call order, text_at
 * gives a text's characters by its index in the recording, and forgetting or switching off empties
 * the recording.
 */
#include <gtest/gtest.h>

#include "forms/primitive_recording.h"

namespace {

using Kind = forms::Primitive::Kind;

TEST(PrimitiveRecorder, TextsKeepTheirCharactersAtTheirPlaceInTheRecording) {
    forms::PrimitiveRecorder recorder;
    EXPECT_FALSE(recorder.on());
    recorder.set_on(true);
    recorder.add(Kind::Point, 1, 2, 0, 0, 0x0000FF);
    recorder.add_text(0, 240, 0x000000, "uno");
    recorder.add(Kind::Line, 1, 2, 3, 4, 0x00FF00);
    recorder.add_text(0, 480, 0x000000, "due");
    ASSERT_EQ(recorder.recorded().size(), 4u);
    EXPECT_EQ(recorder.recorded()[1].kind, Kind::Text);
    // add_text's second number goes into the Text primitive's field b.
    EXPECT_EQ(recorder.recorded()[3].b, 480);
    EXPECT_EQ(recorder.recorded()[2].colour, 0x00FF00u);
    EXPECT_EQ(recorder.text_at(0), "");
    EXPECT_EQ(recorder.text_at(1), "uno");
    EXPECT_EQ(recorder.text_at(3), "due");
    // Indexes of non-text entries, and indexes past the end, give an empty string.
    EXPECT_EQ(recorder.text_at(4), "");
}

TEST(PrimitiveRecorder, ForgettingOrSwitchingOffStartsAfresh) {
    forms::PrimitiveRecorder recorder;
    recorder.set_on(true);
    recorder.add_text(0, 0, 0, "uno");
    recorder.forget();
    EXPECT_TRUE(recorder.recorded().empty());
    recorder.add(Kind::Circle, 5, 6, 7, 0, 0);
    EXPECT_EQ(recorder.text_at(0), "");  // the forgotten text is not this circle's
    recorder.set_on(false);
    // Switching off empties the recording as well.
    EXPECT_TRUE(recorder.recorded().empty());
}

}  // namespace
