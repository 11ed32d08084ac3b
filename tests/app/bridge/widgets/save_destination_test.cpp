/*
 * Tests the two save-destination helpers. with_default_suffix appends an extension to a chosen
 * name unless the name already ends with it. confirm_save_destination applies that suffix and then
 * takes one of three paths: it calls the write callback, asks through a qprompt before replacing a
 * file, or refuses a name made only of blanks and dots and calls the decline callback. The
 * callbacks record what ran, so each case compares that list with what it expects.
 */
#include <gtest/gtest.h>

#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "bridge/widgets/qprompt.h"
#include "bridge/widgets/save_destination.h"

using vyk3_qml_cpp::confirm_save_destination;
using vyk3_qml_cpp::qprompt;
using vyk3_qml_cpp::with_default_suffix;

namespace {

// The suffix is matched regardless of case. Trailing blanks and a trailing dot are dropped before
// it is added, so "Room. " gives Room.vyk3. A dot earlier in the name or in the folder is not an
// extension, so room.v2 becomes room.v2.vyk3.
TEST(SaveDestination, AddsTheSuffixToANameThatDoesNotEndWithIt) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/home/u/Wohnzimmer Müller", "/home/u/Wohnzimmer Müller.vyk3"},
        {"/home/u/room.vyk3", "/home/u/room.vyk3"},
        {"/home/u/room.VYK3", "/home/u/room.VYK3"},
        {"/home/u/room.v2", "/home/u/room.v2.vyk3"},
        {"/home/u/Wohnzimmer 1.5", "/home/u/Wohnzimmer 1.5.vyk3"},
        {"/home/u/Mr. Smith", "/home/u/Mr. Smith.vyk3"},
        {"/home/u/room.", "/home/u/room.vyk3"},
        {"/home/u/.hidden", "/home/u/.hidden.vyk3"},
        {"/home/u.d/room", "/home/u.d/room.vyk3"},
        {"/home/u/Room.vyk3 ", "/home/u/Room.vyk3"},
        {"/home/u/Room  ", "/home/u/Room.vyk3"},
        {"/home/u/Room. ", "/home/u/Room.vyk3"},
    };
    for (const auto& c : cases) {
        // The chosen name goes in as UTF-8 to keep the ü of the first case.
        EXPECT_EQ(with_default_suffix(QString::fromUtf8(c.chosen), QStringLiteral("vyk3")).toStdString(), c.written)
            << c.chosen;
    }
}

// The dialog asked about the name it was given; a file the suffix names is
// asked about here, and written only on "Yes", after the question has gone.
TEST(SaveDestination, AsksBeforeReplacingAFileOnlyTheAddedSuffixNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file that only the suffixed form of the chosen name Wohnzimmer Müller reaches.
    const QString existing = dir.filePath(QStringLiteral("Wohnzimmer Müller.vyk3"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // none means no question is expected, so nothing is pressed.
    enum answer { none, yes, no };
    const struct {
        const char* name;
        QString chosen;
        answer pressed;
        QStringList ran;
    } cases[] = {
        {"new name", dir.filePath(QStringLiteral("Küche")), none, {QStringLiteral("write ") + dir.filePath("Küche.vyk3")}},
        {"confirmed by the dialog", existing, none, {QStringLiteral("write ") + existing}},
        {"suffix names a file, yes", dir.filePath(QStringLiteral("Wohnzimmer Müller")), yes,
         {QStringLiteral("write ") + existing}},
        {"suffix names a file, no", dir.filePath(QStringLiteral("Wohnzimmer Müller")), no, {QStringLiteral("declined")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qprompt prompt;
        QStringList ran;
        // The write callback shows its own message, to check that the question has closed before
        // the write runs.
        confirm_save_destination(
            &prompt, QUrl::fromLocalFile(c.chosen), QStringLiteral("vyk3"),
            [&](const QUrl& file) {
                ran << QStringLiteral("write ") + file.toLocalFile();
                // A message shown by the write must stay.
                prompt.show_ok(QStringLiteral("Unable to save"), file.toLocalFile(), [] {});
            },
            [&] { ran << QStringLiteral("declined"); });
        // Right after the call, the prompt shows either the question or the write's message.
        ASSERT_TRUE(prompt.active());
        if (c.pressed != none) {
            EXPECT_TRUE(ran.isEmpty());
            EXPECT_EQ(prompt.title(), QStringLiteral("Replace File"));
            EXPECT_EQ(prompt.message(), QStringLiteral("The file %1 already exists. Do you want to replace it?").arg(existing));
            (c.pressed == yes ? prompt.primary_button() : prompt.secondary_button())->invoke_action();
            // Lets anything the answer set going finish before the outcome is checked.
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(ran, c.ran);
        // After no, the question is gone and nothing replaces it; in every other case the write's
        // Unable to save message is up.
        EXPECT_EQ(prompt.active(), c.pressed != no);
        if (c.pressed != no) {
            EXPECT_EQ(prompt.title(), QStringLiteral("Unable to save"));
        }
    }
}

// A name with nothing but blanks and dots before the extension would be a
// hidden file listed without a name, or no file at all: the user is told why
// and "OK" brings the dialog back for another name.
TEST(SaveDestination, RefusesANameWithNothingButBlanksAndDotsBeforeTheExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The empty name, dots alone, blanks alone and a dot directly before the suffix in either case
    // all count as no name; ".vyk3" and "..vyk3" are refused, not suffixed.
    for (const char* name : {"", ".vyk3", ".VYK3", " .vyk3", ".", "..", "...", "   ", ". .", "..vyk3"}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        qprompt prompt;
        QStringList ran;
        confirm_save_destination(
            &prompt, QUrl::fromLocalFile(dir.path() + QLatin1Char('/') + QString::fromUtf8(name)), QStringLiteral("vyk3"),
            [&](const QUrl& file) { ran << QStringLiteral("write ") + file.toLocalFile(); },
            [&] { ran << QStringLiteral("declined"); });
        EXPECT_TRUE(ran.isEmpty()) << ran.join(QLatin1Char(',')).toStdString();
        ASSERT_TRUE(prompt.active());
        EXPECT_EQ(prompt.title().toStdString(), "Invalid File Name");
        EXPECT_EQ(prompt.message().toStdString(),
                  "Please enter a name for the file: a name needs more than blanks and dots before \".vyk3\".");
        // Only pressing OK runs the decline callback; the write callback never runs.
        prompt.primary_button()->invoke_action();
        EXPECT_EQ(ran, QStringList{QStringLiteral("declined")});
    }
    QStringList ran;
    // With no prompt to explain the refusal, the name goes straight to the decline callback.
    confirm_save_destination(
        nullptr, QUrl::fromLocalFile(dir.filePath(QStringLiteral(".pdf"))), QStringLiteral("pdf"),
        [&](const QUrl& file) { ran << file.toLocalFile(); }, [&] { ran << QStringLiteral("declined"); });
    EXPECT_EQ(ran, QStringList{QStringLiteral("declined")}) << "without a prompt too";
}

TEST(SaveDestination, NeverReplacesAnUnconfirmedFileWithoutAPrompt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList ran;
    // With a null prompt, nobody can confirm replacing report.pdf, which only the added suffix
    // names, so the save is declined.
    confirm_save_destination(
        nullptr, QUrl::fromLocalFile(dir.filePath(QStringLiteral("report"))), QStringLiteral("pdf"),
        [&](const QUrl& file) { ran << file.toLocalFile(); }, [&] { ran << QStringLiteral("declined"); });
    EXPECT_EQ(ran, QStringList{QStringLiteral("declined")});
}

}  // namespace
