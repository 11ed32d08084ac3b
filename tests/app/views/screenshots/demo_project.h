#pragma once

#include <memory>

#include <QObject>

namespace vyk::testing::quick {

/// Gives the screenshots a measured project to show: the front pair and a
/// subwoofer at two positions of a small synthetic room, on a small device.
class demo_project : public QObject {
    Q_OBJECT

public:
    explicit demo_project(QObject* parent = nullptr);
    ~demo_project() override;

    /// Puts the project into `back_end` (the fixture's back end) and enters
    /// wizard step `step` of its first profile as the wizard does.
    Q_INVOKABLE bool show_step(QObject* back_end, int step);
    /// On the levels step: metric becomes imperial and the first speaker's
    /// trim is raised, as a user would through the rows.
    Q_INVOKABLE bool edit_levels(QObject* back_end);
    /// On the levels step: every card's graph has drawn its curves.
    Q_INVOKABLE bool levels_drawn(QObject* back_end);
    /// Calculates the project's first profile, so that the review step shows
    /// it instead of calculating first.
    Q_INVOKABLE bool calculate(QObject* back_end);
    /// Leaves the step and empties the project again, so that nothing of the
    /// back end points into this object's device any more.
    Q_INVOKABLE void leave(QObject* back_end);
    /// Saves a calculated project of the demo processor, measured in metres,
    /// to `folder` with the file manager of `back_end`, for the test to open
    /// as a user does; its path, empty when it could not be saved.
    Q_INVOKABLE QString save_metric_project(QObject* back_end, const QString& folder);

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace vyk::testing::quick
