#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "device/measurement_info.h"
#include "device/room_places.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "procedures/full_measurement_proc.h"

#include <QString>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/graphs/qt_3d_room.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class speaker;
class speaker_combination;
class speaker_profile;
class measurement_position;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The wizard's measurement step: measures every speaker of the current
/// speaker profile at every position the configuration asks for, asking the
/// user to move the microphone at each new position, and writes the curves and
/// delays into the project when the run completes. Pausable.
class qmeasurement_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(bool has_error READ has_error NOTIFY has_error_changed)
    Q_PROPERTY(QString current_message READ current_message NOTIFY current_message_changed)
    Q_PROPERTY(QString status_message READ status_message NOTIFY status_message_changed)
    Q_PROPERTY(vyk3_qml_cpp::qt_3d_room* room_3d READ room_3d CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)

public:
    /// What the procedure is made from; the references stay valid for the
    /// procedure's life (they are the screen's working copies).
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::shared_ptr<vyk::microphone_handle> microphone;
        const vyk::measurement_context& context;
        const vyk::measurement_metadata& metadata;
        const vyk::speaker_profile* profile;
        const vyk::dictionary<const vyk::speaker*, vyk::position_curves>& measurements;
        const vyk::speaker_delays& delays;
        bool measure_delays;
    };
    using procedure_factory = std::function<std::shared_ptr<vyk::full_measurement_proc>(const procedure_inputs&)>;

    qmeasurement_screen(back_end_base& back_end, qprompt* prompt);
    ~qmeasurement_screen() override;

    bool has_error() const { return has_error_; }
    QString current_message() const { return current_message_; }
    QString status_message() const { return status_message_; }
    qt_3d_room* room_3d() { return &room_; }
    qgraph* graph() const { return graph_.get(); }
    qgraph_legend* legend() { return &legend_; }

    bool request_leave(std::function<void()> leave) override;
    /// The takes and delays of this visit until they are stored in the project.
    bool holds_unstored_work() const override { return unstored_takes_; }
    void add_unstored_work(vyk::persisted_file& project) const override;
    void show_help() override;

    /// The status line while a speaker is measured at a position, the speaker
    /// named in the user's language.
    static QString measuring_text(const vyk::speaker& speaker, const vyk::measurement_position* position);

    /// Replaces how the procedure is made (the device's full measurement by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void current_message_changed();
    void has_error_changed();
    void status_message_changed();

protected:
    void prepare() override;
    void do_work() override;
    bool cancel_work() override;
    void pause_work() override;
    void clean_up() override;

private:
    using err_t = vyk::full_measurement_proc::err_t;

    void set_status_message(const QString& text);
    void set_current_message(const QString& text, bool error);
    bool update_room(const vyk::measurement_position* position, vyk::region_of_room region,
                     const vyk::speaker* speaker, const vyk::speaker_combination* combination);
    void show_position_prompt();
    void show_attention(const QString& text, bool* response, bool retry, bool go_on, bool abort);
    void resume_procedure();

    void cb_measuring(vyk::measurement_info info, vyk::region_of_room region);
    void cb_error(err_t code, vyk::full_measurement_proc::error_argument payload);
    void cb_canceled();
    void cb_done();
    /// Stores the run in the project; false, reported, when it failed.
    bool store_run();
    void store_failed(const QString& reason);
    void wait_with_every_position_measured();
    void cb_frequency_range(vyk::full_measurement_proc::frequency_range_t range);
    void cb_delay(vyk::measurement_info info, double delay_ms);
    void cb_curve(const vyk::measurement_info& info, const vyk::CCurve& curve, double sensitivity);
    bool is_plan_speaker(const vyk::speaker* speaker) const;
    /// Whether every speaker of the plan has a take at `position`.
    bool position_complete(const vyk::measurement_position* position) const;
    void store_partial_results();

    qprompt* prompt_;
    procedure_factory factory_;
    const vyk::speaker_profile* profile_ = nullptr;
    vyk::measurement_metadata working_metadata_;
    vyk::dictionary<const vyk::speaker*, vyk::position_curves> working_measurements_;
    vyk::speaker_delays working_delays_;
    std::vector<const vyk::speaker*> plan_speakers_;
    std::shared_ptr<vyk::full_measurement_proc> procedure_;
    qt_3d_room room_;
    QString status_message_;
    QString current_message_;
    bool has_error_ = false;
    std::shared_ptr<qgraph> graph_;
    qgraph_legend legend_;
    const vyk::measurement_position* current_position_ = nullptr;
    vyk::region_of_room region_ = vyk::region_of_room::INVALID;
    const vyk::speaker* current_speaker_ = nullptr;
    const vyk::speaker_combination* current_combination_ = nullptr;
    const vyk::measurement_position* last_plotted_position_ = nullptr;
    double sensitivity_sum_ = 0.0;
    std::size_t sensitivity_count_ = 0;
    // The highest level of the curves the graph shows (of the last plotted position).
    double highest_plotted_db_ = 0.0;
    std::function<void()> pending_leave_;
    // Takes or delays arrived that the project does not hold yet.
    bool unstored_takes_ = false;
    // The working data the leave stores once the procedure has let go of it.
    bool store_on_canceled_ = false;
    // Set once this visit asked the procedure to stop: a waiting worker has
    // then let go of the answer flag it lent.
    bool cancel_requested_ = false;
    std::vector<QString> region_texts_;
};

}  // namespace vyk3_qml_cpp
