// The library's headers (through the fixture) come before Qt's keyword macros.
#include "back_end_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QPointer>

#include "bridge/core/qheaders.h"

namespace vyk3_qml_cpp::testing {
namespace {

using rows = std::vector<std::vector<std::string>>;

// Turns a step into its enum key through Qt's meta-enum, e.g. S::LEVELS gives "LEVELS".
std::string name_of(S s) { return QMetaEnum::fromType<S>().valueToKey(static_cast<int>(s)); }

// Each element as "text|active|completed|jump step|jump profile", the jump
// read by clicking the element.
rows describe(const qheaders& h) {
    // Rows are read in a fixed order: main, measure, customization, profile, measurement.
    rows out;
    for (const auto* row : {&h.main_row(), &h.measure_row(), &h.customization_row(), &h.profile_row(),
                            &h.measurement_row()}) {
        std::vector<std::string> texts;
        for (qheader_element* e : *row) {
            texts.push_back(e->text().toStdString() + "|" + (e->active() ? "1" : "0") + "|" +
                            (e->completed() ? "1" : "0") + "|");
            // Each element is clicked right after it is recorded. The callback records one jump
            // per click, so the n-th text pairs with the n-th jump.
            e->invoke_action();
        }
        out.push_back(texts);
    }
    return out;
}

struct header_case {
    const char* name;
    std::vector<int> progress;
    bool context;
    // Overrides the current profile that make_project chose; -1 leaves no current profile, which
    // makes the jumps show "-".
    int current;  // index of the current profile, -1 for none
    S state;
    rows expected;

    // Makes gtest print only the case name instead of dumping the struct's bytes.
    friend void PrintTo(const header_case& c, std::ostream* os) { *os << c.name; }
};

class headers_rows : public ::testing::TestWithParam<header_case> {};

TEST_P(headers_rows, follow_the_progress_and_the_step) {
    const header_case& c = GetParam();
    vyk::file project;
    make_project(project, c.progress, c.context);
    const std::vector<const vyk::speaker_profile*> profiles{p1(), p2(), p3()};
    // A negative index clears the current profile; otherwise it picks p1, p2 or p3.
    project.current_profile = c.current < 0 ? nullptr : profiles[static_cast<std::size_t>(c.current)];
    QObject parent;
    std::vector<std::string> jumps;
    // h is declared after parent, so it is destroyed first. The callback records the step's key
    // and the profile's name, or "-" when there is none.
    std::unique_ptr<qheaders> h(qheaders::update(&parent, project, c.state, [&](S s, const vyk::speaker_profile* p) {
        jumps.push_back(name_of(s) + "|" + (p ? std::string(p->name()) : "-"));
    }));

    rows got = describe(*h);
    std::size_t n = 0;
    for (auto& row : got) {
        for (auto& text : row) {
            // jumps.at throws if any element was clicked without producing a jump.
            text += jumps.at(n++);
        }
    }
    EXPECT_EQ(got, c.expected);
    // Catches extra jumps beyond one per element.
    EXPECT_EQ(jumps.size(), n);
}

// Each case lists the expected rows, with empty rows included. In the two empty-project cases only
// the main row has elements, and with no current profile every jump reads "-".
INSTANTIATE_TEST_SUITE_P(
    headers, headers_rows,
    ::testing::Values(
        header_case{"empty_project_in_configuration",
                    {},
                    false,
                    -1,
                    S::CONFIGURATION,
                    {{"Configuration|1|1|CONFIGURATION|-", "Measure|0|0|MEASUREMENT_REVIEW|-",
                      "Advanced VYK Settings|0|0|SPEAKER_PROFILES|-", "Summary & Upload|0|0|REVIEW|-"},
                     {},
                     {},
                     {},
                     {}}},
        header_case{"empty_project_in_review_is_active_but_not_completed",
                    {},
                    false,
                    -1,
                    S::REVIEW,
                    {{"Configuration|0|1|CONFIGURATION|-", "Measure|0|0|MEASUREMENT_REVIEW|-",
                      "Advanced VYK Settings|0|0|SPEAKER_PROFILES|-", "Summary & Upload|1|0|REVIEW|-"},
                     {},
                     {},
                     {},
                     {}}},
        header_case{"targets_follow_the_most_and_least_advanced_profiles",
                    {5, 2},
                    true,
                    0,
                    S::TARGETS,
                    {{"Configuration|0|1|CONFIGURATION|Profile 1", "Measure|0|1|MEASUREMENT_REVIEW|Profile 1",
                      "Advanced VYK Settings|1|1|SPEAKER_PROFILES|Profile 1", "Summary & Upload|0|1|REVIEW|Profile 1"},
                     {},
                     {"Profiles|0|1|SPEAKER_PROFILES|-", "Selection|0|1|SPEAKER_ENABLES|-", "Levels|0|1|LEVELS|-",
                      "Target|1|1|TARGETS|-"},
                     {"Name 1|1|1|TARGETS|Profile 1", "Name 2|0|1|TARGETS|Profile 2"},
                     {}}},
        header_case{"levels_with_one_advanced_profile",
                    {1, 3},
                    true,
                    1,
                    S::LEVELS,
                    {{"Configuration|0|1|CONFIGURATION|Profile 1", "Measure|0|1|MEASUREMENT_REVIEW|Profile 1",
                      "Advanced VYK Settings|1|0|SPEAKER_PROFILES|Profile 1", "Summary & Upload|0|0|REVIEW|Profile 1"},
                     {},
                     {"Profiles|0|1|SPEAKER_PROFILES|-", "Selection|0|1|SPEAKER_ENABLES|-", "Levels|1|0|LEVELS|-",
                      "Target|0|0|TARGETS|-"},
                     {"Name 1|0|1|LEVELS|Profile 1", "Name 2|1|1|LEVELS|Profile 2"},
                     {}}},
        header_case{"measurement_after_measuring",
                    {2, 2},
                    true,
                    1,
                    S::MEASUREMENT,
                    {{"Configuration|0|1|CONFIGURATION|Profile 1", "Measure|1|1|MEASUREMENT_REVIEW|Profile 1",
                      "Advanced VYK Settings|0|1|SPEAKER_PROFILES|Profile 1", "Summary & Upload|0|1|REVIEW|Profile 1"},
                     {"Select Microphone|0|1|MICROPHONE_SELECTION|Profile 1",
                      "Measure Your System|1|0|MEASUREMENT|Profile 1",
                      "Review Measurements|0|1|MEASUREMENT_REVIEW|Profile 1"},
                     {},
                     {},
                     {"Profile 1|0|1|MEASUREMENT|Profile 1", "Profile 2|1|1|MEASUREMENT|Profile 2"}}},
        header_case{"microphone_selection_before_measuring",
                    {0},
                    true,
                    0,
                    S::MICROPHONE_SELECTION,
                    {{"Configuration|0|1|CONFIGURATION|Profile 1", "Measure|1|0|MEASUREMENT_REVIEW|Profile 1",
                      "Advanced VYK Settings|0|0|SPEAKER_PROFILES|Profile 1", "Summary & Upload|0|0|REVIEW|Profile 1"},
                     {"Select Microphone|1|1|MICROPHONE_SELECTION|Profile 1",
                      "Measure Your System|0|0|MEASUREMENT|Profile 1",
                      "Review Measurements|0|0|MEASUREMENT_REVIEW|Profile 1"},
                     {},
                     {},
                     {}}}),
    [](const auto& info) { return std::string(info.param.name); });

class headers_on_the_back_end : public ::testing::Test {
protected:
    // Each test gets a fresh back end, held by unique_ptr.
    std::unique_ptr<back_end_base> be = std::make_unique<back_end_base>();
};

TEST_F(headers_on_the_back_end, click_goes_to_the_step_with_its_profile) {
    // Three profiles all at progress 7, with a measurement plan.
    make_project(*be->open_file, {7, 7, 7}, true);
    be->set_current_run_vyk_state(S::LEVELS, p1());

    // The third pill of the profile row is profile 3. Clicking it keeps the current step and
    // switches the current profile.
    be->get_header()->profile_row().at(2)->invoke_action();

    EXPECT_EQ(be->run_vyk_state, S::LEVELS);
    EXPECT_EQ(be->open_file->current_profile, p3());
}

TEST_F(headers_on_the_back_end, elements_of_a_replaced_header_still_work_and_are_freed_later) {
    make_project(*be->open_file, {7, 7, 7}, true);
    be->set_current_run_vyk_state(S::LEVELS, p1());
    // QPointer becomes null once the element is deleted, so it shows when the old header's element
    // goes.
    QPointer<qheader_element> old_pill = be->get_header()->profile_row().at(1);
    be->set_current_run_vyk_state(S::TARGETS, p1());
    // Changing the step replaces the header, but the old element must still be alive right after.
    ASSERT_TRUE(old_pill);

    // The old pill still jumps to its own step, LEVELS, with its own profile, profile 2.
    old_pill->invoke_action();
    EXPECT_EQ(be->run_vyk_state, S::LEVELS);
    EXPECT_EQ(be->open_file->current_profile, p2());

    // Delivering DeferredDelete events runs the pending deleteLater calls, after which the old
    // element is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old_pill);
    // The current header still has one pill per profile after the old one is freed.
    EXPECT_EQ(be->get_header()->profile_row().size(), 3u);
}

}  // namespace
}  // namespace vyk3_qml_cpp::testing
