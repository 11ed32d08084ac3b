#pragma once

#include <functional>
#include <future>
#include <memory>

#include <QAbstractListModel>

#include "bridge/cards/settings_cards.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"
#include "model/speaker_mapping.h"

namespace vyk3_qml_cpp {

/// The wizard's speaker-profiles step: per profile a card that enables it,
/// chooses whose measurements it uses and renames it, with a graph of those
/// measurements. The rows edit a copy of the project's mapping; Continue, or
/// leaving the step after a change, hands it to the project on the worker
/// pool. Constructible on its own: it registers itself for its step.
class qspeaker_profiles_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::QSettingsGraph* settings_shared READ settings_shared NOTIFY settings_changed)
    Q_PROPERTY(QAbstractListModel* settings READ settings NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)

public:
    qspeaker_profiles_screen(back_end_base& back_end, qprompt* prompt);
    ~qspeaker_profiles_screen() override;

    QSettingsGraph* settings_shared() const { return settings_shared_; }
    QAbstractListModel* settings() const { return settings_; }
    qgraph_legend* legend() { return &legend_; }
    /// The cards of this visit, or null outside one.
    qt_vector<QSettingsGraph>* cards() const { return settings_; }
    /// The copy the rows edit.
    vyk::speaker_mapping& edited_mapping() { return edited_; }

    bool request_leave(std::function<void()> leave) override;
    /// While the edited mapping differs from the project's.
    bool holds_unstored_work() const override;
    /// The edited mapping, with each profile's progress as the store leaves
    /// it: a profile switched on, or given another source, goes back to its
    /// speaker selection, and one switched off has none.
    void add_unstored_work(vyk::persisted_file& project) const override;
    void show_help() override;

signals:
    void settings_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override { return !busy(); }
    void clean_up() override;

private:
    void show_failure(const QString& reason);

    // Never set: the step has no card shared by every profile.
    QSettingsGraph* settings_shared_ = nullptr;
    qt_vector<QSettingsGraph>* settings_ = nullptr;
    vyk::speaker_mapping edited_;
    qgraph_legend legend_{this};
    qprompt* prompt_;
    card_visit visit_;
};

}  // namespace vyk3_qml_cpp
