/*
 * Tests qprompt, which holds one message with a title and up to three buttons, each bound to a
 * handler. show replaces whatever is up. A click runs the clicked button's handler and closes the
 * prompt. show_ok is the single-button form. debug_lines and keep_debug_line capture Qt's debug
 * output around one click.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "bridge/widgets/qprompt.h"

using vyk3_qml_cpp::qbutton;
using vyk3_qml_cpp::qprompt;

namespace {

// Filled only while keep_debug_line is Qt's message handler, and cleared before use.
QStringList debug_lines;

// Keeps debug messages only; warnings and other types are dropped.
void keep_debug_line(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg) {
        debug_lines << text;
    }
}

TEST(Prompt, ASecondShowReplacesTheFirstInPlaceAndOnlyItsHandlerRuns) {
    qprompt prompt;
    QSignalSpy active(&prompt, &qprompt::active_changed);
    QStringList ran;
    prompt.show("Old", "first", "Yes", [&] { ran << "old yes"; }, "No", [&] { ran << "old no"; }, "Later",
                [&] { ran << "old later"; });
    // The empty third label hides the tertiary button, so its handler cannot be reached.
    prompt.show("New", "second", "Retry", [&] { ran << "new retry"; }, "Skip", [&] { ran << "new skip"; },
                "", [&] { ran << "new hidden"; });

    EXPECT_TRUE(prompt.active());
    // A single active_changed for both shows: showing over an open prompt does not signal again.
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(prompt.title(), "New");
    EXPECT_EQ(prompt.message(), "second");
    EXPECT_EQ(prompt.primary_button()->text(), "Retry");
    EXPECT_FALSE(prompt.tertiary_button()->visible());

    debug_lines.clear();
    // Installed just around the click and restored right after, so only the click's output is
    // captured.
    QtMessageHandler previous = qInstallMessageHandler(keep_debug_line);
    prompt.secondary_button()->invoke_action();
    qInstallMessageHandler(previous);

    EXPECT_EQ(ran, QStringList{"new skip"});
    EXPECT_EQ(debug_lines, QStringList{"qprompt: secondary click"});
    EXPECT_FALSE(prompt.active());
    EXPECT_EQ(active.count(), 2);
}

TEST(Prompt, AHandlerThatShowsAPromptStillEndsWithThePromptClosed) {
    qprompt prompt;
    QStringList ran;
    // The handler reopens the prompt, yet after the click the prompt is inactive with the new
    // title. The close that follows the handler ends its show but keeps its content and handler.
    prompt.show_ok("Failed", "try again?", [&] {
        prompt.show_ok("Again", "second try", [&] { ran << "second"; });
        ran << "first";
    });

    prompt.primary_button()->invoke_action();
    EXPECT_EQ(ran, QStringList{"first"});
    EXPECT_FALSE(prompt.active());
    EXPECT_EQ(prompt.title(), "Again");

    // The handler the first one installed is the one a later click reaches.
    prompt.primary_button()->invoke_action();
    EXPECT_EQ(ran, (QStringList{"first", "second"}));
}

TEST(Prompt, ShowOkShowsOnlyAnOkButton) {
    qprompt prompt;
    prompt.show("Three", "buttons", "A", [] {}, "B", [] {}, "C", [] {});
    ASSERT_TRUE(prompt.secondary_button()->visible());
    ASSERT_TRUE(prompt.tertiary_button()->visible());

    int oks = 0;
    // show_ok over a three-button prompt hides the other two buttons.
    prompt.show_ok("Done", "saved", [&] { ++oks; });
    EXPECT_EQ(prompt.primary_button()->text(), "OK");
    EXPECT_TRUE(prompt.primary_button()->visible());
    EXPECT_FALSE(prompt.secondary_button()->visible());
    EXPECT_FALSE(prompt.tertiary_button()->visible());

    prompt.primary_button()->invoke_action();
    EXPECT_EQ(oks, 1);
}

TEST(Prompt, ShowLeavesEnabledAndLoadingAsTheOwnerSetThem) {
    qprompt prompt;
    // Flags set before show must survive it. The spy also checks that show does not rewrite
    // enabled with the same value.
    prompt.primary_button()->set_enabled(false);
    prompt.secondary_button()->set_loading(true);
    QSignalSpy enabled(prompt.primary_button(), &qbutton::enabled_changed);

    prompt.show("Busy", "wait", "Go", [] {}, "Stop", [] {}, "", [] {});
    EXPECT_FALSE(prompt.primary_button()->enabled());
    EXPECT_TRUE(prompt.secondary_button()->loading());
    EXPECT_EQ(enabled.count(), 0);
}

}  // namespace
