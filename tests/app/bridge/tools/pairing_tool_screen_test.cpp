// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "../bindings/speaker_groups.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bridge/core/back_end_base.h"
#include "bridge/rows/property_rows.h"
#include "bridge/tools/qpairing_tool_screen.h"

// The pairing tool's screen against a procedure double whose reports the
// test makes.
namespace vyk3_qml_cpp {
namespace {

using err_t = vyk::pairing_tool_proc::err_t;
using testing::speaker_fields;
using testing::speaker_groups;

// Five rounds of up to 5 ms each deliver the reports posted to the screen.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class pairing_double final : public vyk::pairing_tool_proc {
public:
    // Counts cancels and reports that nothing was canceled at once.
    bool cancel() override {
        ++cancels;
        return false;
    }
    void resume() override { ++resumes; }
    bool customize(rooms_callback done) override { return take(read, std::move(done)); }
    bool set_name_and_type(rooms_callback done) override { return take(written, std::move(done)); }
    bool play_id_tone(std::function<void()> done) override { return take(tone, std::move(done)); }

    rooms_callback read;
    rooms_callback written;
    std::function<void()> tone;
    int cancels = 0;
    int resumes = 0;
    /// False: every start is refused, as while a task of the procedure still exists.
    bool takes_starts = true;

private:
    // A refused start leaves the kept callback as it was, so an earlier one stays callable.
    template <class Callback>
    bool take(Callback& kept, Callback done) {
        if (takes_starts) kept = std::move(done);
        return takes_starts;
    }
};

class pairing_tool : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the screen's inputs, whose canceled and error the tests call; takes_starts is
        // copied when the procedure is made, and made points into the procedure the screen owns.
        screen.set_procedure_factory([this](qpairing_tool_screen::procedure_inputs in) {
            inputs = std::move(in);
            auto p = std::make_unique<pairing_double>();
            p->takes_starts = takes_starts;
            made = p.get();
            return p;
        });
        be.set_current_pairing_tool_state(PAIRING_TOOL_STATE::PAIRING_TOOL);
        ASSERT_EQ(be.current_screen, &screen);
        // Opening the screen has made a procedure and started its read.
        ASSERT_NE(made, nullptr);
    }
    void TearDown() override { be.current_screen = nullptr; }

    // The speaker as the device reports it on the first read.
    void read_speaker() {
        ASSERT_TRUE(made->read);
        // Reports device_state as read; settle delivers the report.
        made->read(speaker_groups(device_state));
        settle();
    }
    QString card_title(int i = 0) const { return screen.cards()->rows().at(static_cast<std::size_t>(i))->title(); }
    // What the user sees of the screen's state, in one line.
    std::string face() {
        std::string rows;
        // One character per row of the first card, '1' for enabled: "110" while idle.
        if (screen.cards()) {
            for (QPropertyInterfaceBase* row : screen.cards()->rows()[0]->rows().rows()) {
                rows += row->enabled() ? '1' : '0';
            }
        }
        auto button = [](qbutton* b) {
            return std::string(b->enabled() ? "enabled" : "disabled") + (b->loading() ? " loading" : "");
        };
        return std::string(screen.busy() ? "busy" : "idle") + ", \"" + screen.status_message().toStdString() +
               "\", rows " + rows + ", tone " + button(screen.play_tone_button()) + ", apply " +
               button(screen.apply_changes_button());
    }

    back_end_base be;
    qt_device_information device;
    qpairing_tool_screen screen{be, be.prompt.get(), &device};
    qpairing_tool_screen::procedure_inputs inputs;
    pairing_double* made = nullptr;
    /// Whether the procedures made from now on take their starts.
    bool takes_starts = true;
    // In the summary test, type 0 reads back as Left and true as Paired.
    speaker_fields device_state{"Study", 0, true};
};

TEST_F(pairing_tool, reading_the_speaker_shows_its_card_and_frees_the_screen) {
    EXPECT_TRUE(screen.busy());
    EXPECT_EQ(screen.status_message(), "Initializing");
    read_speaker();
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(screen.status_message(), "Select the personality");
    ASSERT_NE(screen.cards(), nullptr);
    ASSERT_EQ(screen.cards()->count(), 1);
    EXPECT_EQ(card_title(), "Study");
    EXPECT_EQ(screen.cards()->rows()[0]->rows().count(), 3);
}

TEST_F(pairing_tool, renaming_the_speaker_retitles_its_card) {
    read_speaker();
    // The first row of the first card is the name.
    auto* name_row = qobject_cast<QPITextbox*>(screen.cards()->rows()[0]->rows().rows().at(0));
    ASSERT_NE(name_row, nullptr);
    name_row->set_value("Den");
    EXPECT_EQ(card_title(), "Den");
    // The card's rows were built from device_state, so editing writes into it.
    EXPECT_EQ(device_state.name, "Den") << "the row writes into the procedure's field";
}

TEST_F(pairing_tool, the_rows_take_no_edit_while_the_device_is_written_or_the_tone_plays) {
    read_speaker();
    auto rows = [this] {
        std::vector<bool> enabled;
        for (QPropertyInterfaceBase* row : screen.cards()->rows()[0]->rows().rows()) enabled.push_back(row->enabled());
        return enabled;
    };
    const std::vector<bool> idle{true, true, false};  // the paired flag is only shown
    ASSERT_EQ(rows(), idle);

    screen.apply_changes();
    // Apply turns off every row until the procedure reports; canceled restores them.
    EXPECT_EQ(rows(), std::vector<bool>(3, false));
    inputs.canceled();
    settle();
    EXPECT_EQ(rows(), idle);

    screen.play_tone();
    // The tone also turns off every row until its done callback is called.
    EXPECT_EQ(rows(), std::vector<bool>(3, false));
    made->tone();
    settle();
    EXPECT_EQ(rows(), idle);
}

TEST_F(pairing_tool, the_summary_lists_what_the_device_reports_after_the_change) {
    struct row {
        speaker_fields after;
        const char* lines;
    };
    const row cases[] = {
        {{"Den", 1, false}, "Name: Den\r\nType: Right\r\nNot Paired"},
        {{"Study", 0, true}, "Name: Study\r\nType: Left\r\nPaired"},
    };
    read_speaker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        speaker_fields after = c.after;
        screen.apply_changes();
        EXPECT_TRUE(screen.busy());
        EXPECT_EQ(screen.status_message(), "Configuring personality");
        EXPECT_TRUE(screen.apply_changes_button()->loading());
        EXPECT_FALSE(screen.play_tone_button()->enabled());
        ASSERT_TRUE(made->written);
        // The written report carries the re-read speaker, which retitles the card.
        made->written(speaker_groups(after));
        settle();
        EXPECT_FALSE(screen.busy());
        EXPECT_EQ(screen.status_message(), "changes complete");
        EXPECT_TRUE(screen.play_tone_button()->enabled());
        EXPECT_FALSE(screen.apply_changes_button()->loading());
        qprompt& prompt = *be.prompt;
        EXPECT_TRUE(prompt.active());
        EXPECT_EQ(prompt.title(), "Changes Complete");
        EXPECT_EQ(prompt.message(),
                  QString(c.lines) +
                      "\r\n\r\nPress continue to go to the launch screen or cancel to make additional changes.");
        EXPECT_EQ(card_title(), QString::fromStdString(c.after.name)) << "the card shows the re-read speaker";
        // The secondary button is Cancel, which keeps the screen current.
        be.prompt->secondary_button()->invoke_action();  // Cancel: stay for more changes
        EXPECT_EQ(be.current_screen, &screen);
    }
}

TEST_F(pairing_tool, a_failure_offers_cancel_and_after_it_the_screen_can_be_left) {
    // Leaving while the speaker is read is refused.
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.current_screen, &screen) << "reading the speaker holds the screen";

    inputs.error(err_t::failed);
    settle();
    qprompt& prompt = *be.prompt;
    EXPECT_EQ(prompt.title(), "Update Failed.");
    EXPECT_EQ(prompt.primary_button()->text(), "Cancel");
    EXPECT_TRUE(prompt.secondary_button()->text().isEmpty());
    // The primary button is Cancel and asks the procedure to cancel; the screen reads Canceled
    // only after canceled is reported.
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(made->cancels, 1);
    inputs.canceled();
    settle();
    EXPECT_EQ(screen.status_message(), "Canceled");
    EXPECT_FALSE(screen.busy());

    // With the procedure canceled, the screen can be left.
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

TEST_F(pairing_tool, a_lost_connection_offers_retry_and_cancel) {
    read_speaker();
    screen.play_tone();
    EXPECT_TRUE(screen.play_tone_button()->loading());
    EXPECT_FALSE(screen.apply_changes_button()->enabled());
    inputs.error(err_t::connection_lost);
    settle();
    EXPECT_EQ(be.prompt->title(), "Device connection lost.");
    EXPECT_EQ(be.prompt->primary_button()->text(), "Retry");
    EXPECT_EQ(be.prompt->secondary_button()->text(), "Cancel");
    // Retry resumes the procedure, whose tone then completes as usual.
    be.prompt->primary_button()->invoke_action();
    EXPECT_EQ(made->resumes, 1);
    made->tone();
    settle();
    EXPECT_EQ(screen.status_message(), "tone complete");
    EXPECT_FALSE(screen.busy());
    EXPECT_TRUE(screen.apply_changes_button()->enabled());
}

TEST_F(pairing_tool, a_report_of_a_procedure_already_gone_is_dropped) {
    // A copy of the first procedure's read callback, called after it is replaced.
    auto stale = made->read;
    be.set_current_state(APP_STATE::LAUNCH, {});  // still busy: refused
    screen.deactivate();
    // Reactivating makes a new procedure; the stale report must not give it a card.
    screen.activate();
    speaker_fields gone{"Old", 0, false};
    stale(speaker_groups(gone));
    settle();
    EXPECT_EQ(screen.cards(), nullptr);
    EXPECT_EQ(screen.status_message(), "Initializing");
}

// A press whose start the procedure refuses, as while a task of it still
// exists: the screen stays as it was, and its state then goes on as ever.
struct refused_press {
    const char* name;
    void (qpairing_tool_screen::*press)();
    bool while_reading;
};

// Names the parameter in gtest's output.
void PrintTo(const refused_press& p, std::ostream* os) { *os << p.name; }

class a_press_whose_start_is_refused : public pairing_tool, public ::testing::WithParamInterface<refused_press> {};

TEST_P(a_press_whose_start_is_refused, leaves_the_screen_as_it_was) {
    const std::string idle = "idle, \"Select the personality\", rows 110, tone enabled, apply enabled";
    // Copied before the press, since a refused press leaves it in place.
    auto read = made->read;
    if (!GetParam().while_reading) {
        read_speaker();
        ASSERT_EQ(face(), idle);
    }
    const std::string before = face();
    // From here the procedure refuses any start, so the press must leave face() unchanged.
    made->takes_starts = false;
    (screen.*GetParam().press)();
    settle();
    EXPECT_EQ(face(), before);
    if (GetParam().while_reading) {
        // The earlier read still completes the screen as usual.
        read(speaker_groups(device_state));
        settle();
        EXPECT_EQ(face(), idle) << "the read's report frees the screen as ever";
    }
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH) << "the screen can be left";
}

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    pairing_tool, a_press_whose_start_is_refused,
    ::testing::Values(refused_press{"tone", &qpairing_tool_screen::play_tone, false},
                      refused_press{"apply", &qpairing_tool_screen::apply_changes, false},
                      refused_press{"tone_while_the_speaker_is_read", &qpairing_tool_screen::play_tone, true},
                      refused_press{"apply_while_the_speaker_is_read", &qpairing_tool_screen::apply_changes, true}),
    [](const ::testing::TestParamInfo<refused_press>& info) { return std::string(info.param.name); });

TEST_F(pairing_tool, a_read_refused_as_the_screen_opens_leaves_it_free_to_be_left) {
    read_speaker();  // the first visit can be left
    be.set_current_state(APP_STATE::LAUNCH, {});
    // The next procedure refuses its read, yet the screen opens idle and can be left.
    takes_starts = false;
    be.set_current_pairing_tool_state(PAIRING_TOOL_STATE::PAIRING_TOOL);
    ASSERT_EQ(be.current_screen, &screen);
    EXPECT_FALSE(screen.busy());
    be.set_current_state(APP_STATE::LAUNCH, {});
    EXPECT_EQ(be.get_current_state(), APP_STATE::LAUNCH);
}

}  // namespace
}  // namespace vyk3_qml_cpp
