/*
 * Builds the header rows QML shows for one wizard step. update makes a new qheaders, keeps the
 * jump function in a shared pointer and works out the lowest and highest profile progress of the
 * project. It then fills the rows through add, and each element gets its text, whether it is the
 * current step and whether it counts as completed. add connects each element's invoked signal to
 * the shared jump function with a target step and profile, and owned_ tracks every element for
 * deferred deletion.
 */
#include "bridge/core/qheaders.h"

#include <algorithm>

#include <QCoreApplication>

#include "bridge/strings/string_helper.h"
#include "file_management/project_record.h"

namespace vyk3_qml_cpp {
namespace {

using S = RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE;

// The texts are marked where they are written, so that the catalogue tool
// files them under this context.
QString translated(const char* text) { return QCoreApplication::translate("qheaders", text); }

// Linear search over a short literal list; true when s equals any listed state.
bool one_of(S s, std::initializer_list<S> states) { return std::find(states.begin(), states.end(), s) != states.end(); }

}  // namespace

qheader_element::qheader_element(QObject* parent, QString text, bool active, bool completed)
    : qaction(parent), text_(std::move(text)), active_(active), completed_(completed) {}

qheaders::qheaders(QObject* parent) : QObject(parent) {}

// owned_ holds QPointers, so elements already destroyed along with their parent read as null and
// are skipped.
qheaders::~qheaders() {
    for (const auto& element : owned_) {
        if (element) {
            element->deleteLater();
        }
    }
}

// Wraps each element pointer in a QVariant in row order, so QML receives the objects themselves.
QVariantList qheaders::to_list(const std::vector<qheader_element*>& row) {
    QVariantList list;
    for (qheader_element* element : row) {
        list.append(QVariant::fromValue(element));
    }
    return list;
}

// The element is parented to `parent`, not to this object, and is recorded both in its row and in
// owned_.
qheader_element* qheaders::add(std::vector<qheader_element*>& row, QObject* parent, const QString& text, bool active,
                               bool completed, S target, const vyk::speaker_profile* profile) {
    auto* element = new qheader_element(parent, text, active, completed);
    // The handler holds the jump function itself, so a click that reaches an
    // element of a replaced object still lands in the back end.
    connect(element, &qaction::invoked, element, [jump = jump_, target, profile]() {
        // Checks both the shared pointer and the std::function it holds, so an empty jump makes
        // the click do nothing.
        if (jump && *jump) {
            (*jump)(target, profile);
        }
    });
    row.push_back(element);
    owned_.emplace_back(element);
    return element;
}

qheaders* qheaders::update(QObject* parent, const vyk::file& project, S s, jump_function jump) {
    auto* headers = new qheaders(parent);
    headers->jump_ = std::make_shared<const jump_function>(std::move(jump));

    // Both stay 0 for a project with no profile progress, so every step gated on min or max is
    // then not completed.
    int min = 0;
    int max = 0;
    if (!project.profile_progress.empty()) {
        min = project.min_profile_progress();
        // max starts from the first entry and keeps the largest progress. With progress values 1
        // and 3, max is 3, so in the customization row Profiles and Selection count as completed
        // while Levels and Target do not.
        max = static_cast<int>(project.profile_progress.begin()->second);
        for (const auto& [profile, progress] : project.profile_progress) {
            (void)profile;
            max = std::max(max, static_cast<int>(progress));
        }
    }
    const auto plan = project.measurement_metadata.initial_profile_progress();
    // Main and measurement-row elements jump with the first profile of the measurement plan, or
    // with null when the plan is empty.
    const vyk::speaker_profile* first = plan.empty() ? nullptr : plan.front().first;
    const vyk::speaker_profile* current = project.current_profile;

    const bool measuring = one_of(s, {S::MICROPHONE_SELECTION, S::MEASUREMENT, S::MEASUREMENT_REVIEW});
    const bool customizing = one_of(s, {S::SPEAKER_PROFILES, S::SPEAKER_ENABLES, S::LEVELS, S::TARGETS});

    auto& main = headers->main_;
    headers->add(main, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Configuration")), s == S::CONFIGURATION, true,
                 S::CONFIGURATION, first);
    // The main steps' completed flags follow min: Measure at 1 or more, Advanced VYK Settings and
    // Summary at 2 or more.
    headers->add(main, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Measure")), measuring, min >= 1,
                 S::MEASUREMENT_REVIEW, first);
    headers->add(main, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Advanced VYK Settings")), customizing,
                 min >= 2, S::SPEAKER_PROFILES, first);
    headers->add(main, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Summary & Upload")), s == S::REVIEW,
                 !project.profile_progress.empty() && min >= 2, S::REVIEW, first);

    if (measuring) {
        auto& row = headers->measure_;
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Select Microphone")),
                     s == S::MICROPHONE_SELECTION, true, S::MICROPHONE_SELECTION, first);
        // Counts as completed only while it is the current step and min is at most 1.
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Measure Your System")), s == S::MEASUREMENT,
                     min <= 1 && s == S::MEASUREMENT, S::MEASUREMENT, first);
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Review Measurements")),
                     s == S::MEASUREMENT_REVIEW, min >= 2, S::MEASUREMENT_REVIEW, first);
    }

    if (customizing) {
        auto& row = headers->customization_;
        // Customization elements jump with a null profile; their completed flags follow max at
        // thresholds 2 through 5.
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Profiles")), s == S::SPEAKER_PROFILES,
                     max >= 2, S::SPEAKER_PROFILES, nullptr);
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Selection")), s == S::SPEAKER_ENABLES,
                     max >= 3, S::SPEAKER_ENABLES, nullptr);
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Levels")), s == S::LEVELS, max >= 4,
                     S::LEVELS, nullptr);
        headers->add(row, parent, translated(QT_TRANSLATE_NOOP("qheaders", "Target")), s == S::TARGETS, max >= 5,
                     S::TARGETS, nullptr);
    }

    // Profile pills appear on the Levels, Targets and Review steps. Each targets the current step
    // s, so a click switches profile without leaving the step, and the pill for the project's
    // current profile is active.
    if (one_of(s, {S::LEVELS, S::TARGETS, S::REVIEW})) {
        for (const auto& [profile, progress] : project.profile_progress) {
            (void)progress;
            // A profile the mapping does not name is shown by its own name
            // rather than dropped, so that it can still be chosen.
            const std::string* name = project.speaker_mapping.profile_names.find(profile);
            const QString text = name ? QString::fromStdString(*name)
                                      : QString::fromUtf8(profile->name().data(),
                                                          static_cast<int>(profile->name().size()));
            headers->add(headers->profiles_, parent, text, profile == current, true, s, profile);
        }
    }

    // Measurement pills follow the order of the measurement plan rather than profile_progress, and
    // exist only on the measurement and review steps.
    if (one_of(s, {S::MEASUREMENT, S::MEASUREMENT_REVIEW})) {
        const auto* context = project.measurement_metadata.context.get();
        for (const auto& [profile, progress] : plan) {
            (void)progress;
            const QString text = string_helper::measurement_name(context->profile_name(profile));
            headers->add(headers->measurements_, parent, text, profile == current, true, s, profile);
        }
    }
    return headers;
}

}  // namespace vyk3_qml_cpp

#include "moc_qheaders.cpp"
