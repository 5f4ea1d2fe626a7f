/*
 * Cancels captures of a real ViewfinderCamera on the test display, by button and by Back key, to
 * check that the caller hears once and that the second tap of a double tap stays away from the
 * page below.
 */
#include "display/ViewfinderCamera.h"
#include "support/TestApp.h"

namespace kovra::testing {
namespace {

// Runs with or without a camera: where there is none, the capture may also end in an error.
TEST_F(AppTest, TheViewfinderGivesOneOutcomeAndThenTheScreenBack) {
    ViewfinderCamera real(display);
    for (const Action& dismiss :
         std::initializer_list<Action>{[this] { tapNow("cancel"); }, [this] { pressKey(Qt::Key_Back); }}) {
        int outcomes = 0;
        const auto note = [&outcomes](auto&&...) { ++outcomes; };
        const Subscription capture = real.capture({note, note, note});
        EXPECT_FALSE(findTapPoint(display.window(), "_faq"));
        dismiss();
        advance(1s);
        EXPECT_EQ(outcomes, 1);
        EXPECT_EQ(leftovers(), "");
    }
}

TEST_F(AppTest, ADoubleTapOnTheViewfindersCancelDoesNotReachTheWheelBeneath) {
    open("grievance");
    ViewfinderCamera real(display);
    const auto ignore = [](auto&&...) {};
    const Subscription capture = real.capture({ignore, ignore, ignore});
    // The centre of the overlap lies on both buttons, so the same point would hit the entry once
    // the viewfinder is gone, which the ASSERT below confirms first.
    const QPointF overFaq = (place("cancel") & place("_faq")).center();
    tapAt(overFaq);
    advance(140ms);
    ASSERT_EQ(count("Viewfinder"), 0);
    tapAt(overFaq);
    EXPECT_EQ(count("faq"), 0);
}

} // namespace
} // namespace kovra::testing
