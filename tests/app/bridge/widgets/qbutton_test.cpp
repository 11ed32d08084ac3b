/*
 * Exercises the button models. qtimed_button shows the seconds left in brackets after its label
 * and presses itself when the count runs out. qbutton signals only real changes. A timed button is
 * built with a label and a number of seconds. set_text gives the label shown, start_countdown
 * begins the count, update_1000_ms is one tick, and stop_countdown or reset end it. QSignalSpy and
 * connected lambdas record the presses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "bridge/widgets/qbutton.h"

using vyk3_qml_cpp::qbutton;
using vyk3_qml_cpp::qtimed_button;

namespace {

TEST(TimedButton, CountsDownInItsLabelAndPressesItselfOnTheLastTickStillShowingOne) {
    qtimed_button button(nullptr, "Continue", 3);
    button.set_text("Next");
    QStringList at_press;
    // Records the text at the moment of the press, to show that the count is still in the label
    // then.
    QObject::connect(&button, &qtimed_button::invoked, [&] { at_press << button.text(); });

    button.start_countdown();
    QStringList shown{button.text()};
    // Two ticks take the count from 3 to 1; the press waits for a third tick.
    for (int tick = 0; tick < 2; ++tick) {
        button.update_1000_ms();
        shown << button.text();
    }
    EXPECT_EQ(shown, (QStringList{"Next (3)", "Next (2)", "Next (1)"}));
    EXPECT_TRUE(at_press.isEmpty());

    // The third tick presses and ends the countdown but leaves "(1)" in the label.
    button.update_1000_ms();
    EXPECT_EQ(at_press, QStringList{"Next (1)"});
    EXPECT_EQ(button.text(), "Next (1)");
    EXPECT_FALSE(button.counting());

    // Only stop_countdown drops the bracketed count.
    button.stop_countdown();
    EXPECT_EQ(button.text(), "Next");
}

TEST(TimedButton, ZeroSecondsPressesAtOnceAndANegativeCountNeverStarts) {
    struct row {
        std::int64_t seconds;
        int presses;
    };
    // Zero presses once as soon as the countdown starts, minus one starts nothing, and neither
    // adds a count to the label.
    for (const row& r : std::vector<row>{{0, 1}, {-1, 0}}) {
        SCOPED_TRACE(r.seconds);
        qtimed_button button(nullptr, "Go", r.seconds);
        button.set_text("Go");
        QSignalSpy invoked(&button, &qtimed_button::invoked);
        button.start_countdown();
        EXPECT_EQ(invoked.count(), r.presses);
        EXPECT_FALSE(button.counting());
        EXPECT_EQ(button.text(), "Go");
    }
}

TEST(TimedButton, AClickWhileCountingPressesOnceAndTheTimerAddsNoSecondPress) {
    qtimed_button button(nullptr, "Next", 1);
    QSignalSpy invoked(&button, &qtimed_button::invoked);
    button.start_countdown();
    ASSERT_TRUE(button.counting());

    // A click while counting presses once and ends the countdown itself.
    button.invoke_action();
    EXPECT_EQ(invoked.count(), 1);
    EXPECT_FALSE(button.counting());
    // Past the one-second tick that would have pressed it again.
    EXPECT_FALSE(invoked.wait(1300));
    EXPECT_EQ(invoked.count(), 1);
}

TEST(TimedButton, ACountBeforeAnyTextShowsABlankAndTheCount) {
    qtimed_button button(nullptr, "Continue", 5);
    button.start_countdown();
    // No set_text yet, so the shown text is empty and only the count follows; the construction
    // label is not used here.
    EXPECT_EQ(button.text(), " (5)");
}

TEST(TimedButton, APlaceholderInTheLabelStaysTextAndTheCountGoesInTheBrackets) {
    qtimed_button button(nullptr, "Continue", 5);
    button.set_text("Save %1 as %2");
    button.start_countdown();
    // The count is appended after the label, not filled into its %1 placeholder.
    EXPECT_EQ(button.text(), "Save %1 as %2 (5)");
}

TEST(TimedButton, ResetClearsTheCountAndCountsAgainOnTheConstructionLabel) {
    qtimed_button button(nullptr, "Continue", 5);
    button.set_text("Measure");
    button.start_countdown();
    button.set_enabled(false);

    button.reset();
    // reset brings back the construction label, not the last set_text, and re-enables the button.
    EXPECT_EQ(button.text(), "Continue");
    EXPECT_FALSE(button.counting());
    EXPECT_EQ(button.remaining(), 0);
    EXPECT_TRUE(button.enabled());

    button.start_countdown();
    EXPECT_EQ(button.text(), "Continue (5)");
}

TEST(Button, AnUnchangedTextOrFlagEmitsNothing) {
    qbutton button(nullptr, "Save");
    QSignalSpy text(&button, &qbutton::text_changed);
    QSignalSpy enabled(&button, &qbutton::enabled_changed);
    QSignalSpy visible(&button, &qbutton::visible_changed);
    QSignalSpy loading(&button, &qbutton::loading_changed);

    button.set_text("Save");
    button.set_enabled(true);
    button.reset();
    // Setting the same values, and a reset when nothing differs from construction, emit nothing.
    EXPECT_EQ(text.count() + enabled.count() + visible.count() + loading.count(), 0);

    button.set_text("Saving");
    button.set_loading(true);
    button.set_visible(false);
    button.reset();
    EXPECT_EQ(button.text(), "Save");
    EXPECT_FALSE(button.loading());
    EXPECT_TRUE(button.visible());
    // Text changes twice, to Saving and back to Save by reset. Loading and visible likewise change
    // twice each, and enabled never changes.
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(enabled.count(), 0);
}

}  // namespace
