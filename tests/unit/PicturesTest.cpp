/*
 * Tests how images are scaled and turned upright, using generated samples whose stored top left
 * corner is red. Size alone would not reveal a wrong turn, so the tests also look for that corner
 * in the result. Pictures come out of decodePicture() finished, while photos take two steps:
 * decodePhoto() scales and reports the orientation, and ExifUtils turns the pixels.
 */
#include "device/Decoding.h"
#include "device/Files.h"
#include "pages/complaint/ExifUtils.h"
#include "support/Printing.h"
#include "support/Samples.h"

#include <QTemporaryDir>

namespace kovra::testing {
namespace {

TEST(Pictures, AreShownAsTheirFitSaysAndDecodedNoLarger) {
    struct Case {
        QSize natural;
        Fit fit;
        qreal density;
        QSizeF shown;
        QSize pixels;
    };
    // The box is 200 by 200, and pixels are limited by shown size times density as well as by the
    // picture itself. At density 0.5, 250x100 is shown as 200x80 and decoded to 100x40. Stretched
    // at density 2, 100x900 could use 400x400 but has only 100 columns, which gives 100x400.
    for (const Case& c : {Case{{100, 50}, Fit::Aspect, 1, {200, 100}, {100, 50}},
                          {{400, 800}, Fit::Aspect, 1, {100, 200}, {100, 200}},
                          {{250, 100}, Fit::Aspect, 0.5, {200, 80}, {100, 40}},
                          {{100, 900}, Fit::Stretch, 2, {200, 200}, {100, 400}},
                          {{160, 120}, Fit::Natural, 2, {160, 120}, {160, 120}},
                          {{100, 400}, Fit::Natural, 1, {50, 200}, {50, 200}},
                          {{1600, 1200}, Fit::Natural, 2, {200, 150}, {400, 300}}}) {
        const DecodedPicture picture = decodePicture(samplePicture(c.natural), c.fit, {200, 200}, c.density);
        EXPECT_EQ(picture.shownSize, c.shown);
        EXPECT_EQ(picture.pixels.size(), c.pixels);
    }
    EXPECT_TRUE(decodePicture("<html>", Fit::Aspect, {200, 200}, 1).pixels.isNull());
}

TEST(Pictures, AreShownUpright) {
    // By orientation, from 1: where the stored picture's top left corner ends up.
    const QPoint red[] = {{0, 0}, {199, 0}, {199, 99}, {0, 99}, {0, 0}, {99, 0}, {99, 199}, {0, 199}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const auto picture =
            decodePicture(samplePicture({800, 400}, orientation), Fit::Natural, {200, 200}, 1);
        // Orientations 5 to 8 include a quarter turn, so width and height change places.
        const QSize upright = orientation <= 4 ? QSize(200, 100) : QSize(100, 200);
        EXPECT_EQ(picture.shownSize, upright) << orientation;
        ASSERT_EQ(picture.pixels.size(), upright) << orientation;
        EXPECT_GT(picture.pixels.pixelColor(red[orientation - 1]).red(), 200) << orientation;
    }
}

TEST(Photos, AreFittedAndTurnedUpright) {
    struct Case {
        QSize stored;
        int orientation;
        QSize upright;
        QPoint red; // where the stored picture's top left corner ends up
    };
    const QTemporaryDir folder;
    // The longer side becomes 400, even for a smaller photo. 300x200 gives a height of 266.67, cut
    // to 266, and 3000x1 keeps a height of 1 where scaling would leave 0. The mirrored
    // orientations 2, 5 and 7 leave the photo as it is stored, unlike in decodePicture().
    for (const Case& c : {Case{{800, 600}, 0, {400, 300}, {0, 0}},
                          {{800, 600}, 3, {400, 300}, {399, 299}},
                          {{800, 600}, 6, {300, 400}, {299, 0}},
                          {{800, 600}, 8, {300, 400}, {0, 399}},
                          {{800, 600}, 2, {400, 300}, {0, 0}},
                          {{800, 600}, 5, {400, 300}, {0, 0}},
                          {{800, 600}, 7, {400, 300}, {0, 0}},
                          {{200, 100}, 1, {400, 200}, {0, 0}},
                          {{300, 200}, 1, {400, 266}, {0, 0}},
                          {{3000, 1}, 1, {400, 1}, {0, 0}},
                          {{8000, 6000}, 6, {300, 400}, {299, 0}}}) {
        ASSERT_TRUE(writeFile(folder.filePath("photo"), samplePicture(c.stored, c.orientation)));
        const DecodedPhoto photo = decodePhoto(folder.filePath("photo"), 400);
        // The size check before the pixel check keeps the red point inside the image.
        const QImage upright = ExifUtils::getEyeOrientedBitmap(photo.pixels, photo.orientation);
        ASSERT_EQ(upright.size(), c.upright) << c.orientation;
        EXPECT_GT(upright.pixelColor(c.red).red(), 200) << c.orientation;
    }
}

} // namespace
} // namespace kovra::testing
