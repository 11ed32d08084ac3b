#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "procedures/quick_measurement_proc.h"
#include "runtime/basic_property.h"

#include <QString>

#include "bridge/core/qscreen_base.h"
#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/rows/property_rows.h"
#include "bridge/tools/procedure_generation.h"
#include "bridge/widgets/qbutton.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
class CCurve;
class speaker;
class speaker_profile;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The quick-measure tool: measures one speaker of the connected device over
/// and over and shows each response with its level, so that the user can
/// watch the effect of moving or adjusting it; the current curve can be kept
/// as a snapshot to compare with later ones. Leaving always takes the device
/// out of measuring first. GUI thread only.
class qquick_measure_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qgraph* graph READ graph CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::QPIStringListSelector* profile READ profile NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::QPIStringListSelector* speaker READ speaker NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::QPIBoolType* apply_processing READ apply_processing NOTIFY settings_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* pin_button READ pin_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* clear_snapshot_button READ clear_snapshot_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* start_button READ start_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* stop_button READ stop_button CONSTANT)
    Q_PROPERTY(bool interaction_enabled READ interaction_enabled NOTIFY interaction_enabled_changed)
    Q_PROPERTY(double sensitivity READ sensitivity NOTIFY sensitivity_changed)
    Q_PROPERTY(vyk3_qml_cpp::qgraph_legend* legend READ legend CONSTANT)

public:
    struct procedure_inputs {
        std::shared_ptr<vyk::connection_holder> connection;
        std::shared_ptr<vyk::microphone_handle> microphone;
        std::function<void(vyk::quick_measurement_proc::err_t)> error;
        std::function<void()> ended;
        std::function<void(const vyk::CCurve&, double)> result;
    };
    using procedure_factory = std::function<std::unique_ptr<vyk::quick_measurement_proc>(procedure_inputs)>;

    qquick_measure_screen(back_end_base& back_end, qprompt* prompt);
    ~qquick_measure_screen() override;

    void activate() override;
    void deactivate() override;
    bool request_leave(std::function<void()> leave) override;
    void show_help() override;

    qgraph* graph() const noexcept { return graph_.get(); }
    QPIStringListSelector* profile() const noexcept { return profile_.row.get(); }
    QPIStringListSelector* speaker() const noexcept { return speaker_.row.get(); }
    QPIBoolType* apply_processing() const noexcept { return apply_row_.get(); }
    qbutton* pin_button() noexcept { return &pin_button_; }
    qbutton* clear_snapshot_button() noexcept { return &clear_snapshot_button_; }
    qbutton* start_button() noexcept { return &start_button_; }
    qbutton* stop_button() noexcept { return &stop_button_; }
    bool interaction_enabled() const noexcept { return interaction_enabled_; }
    double sensitivity() const noexcept { return sensitivity_; }
    qgraph_legend* legend() noexcept { return &legend_; }

    /// Replaces how the procedure is made (`vyk::make_quick_measurement_proc` by default).
    void set_procedure_factory(procedure_factory factory) { factory_ = std::move(factory); }

signals:
    void settings_changed();
    void interaction_enabled_changed();
    void sensitivity_changed();

private:
    /// A drop-down's values with the label, texts and index its row shows.
    template <class T>
    struct selector {
        explicit selector(QString label_text) : label(std::move(label_text)), index(0) {}
        std::vector<const T*> values;
        vyk::stored_basic_property<QString> label;
        vyk::stored_basic_property<std::vector<QString>> names;
        vyk::stored_basic_property<int> index;
        std::unique_ptr<QPIStringListSelector> row;

        /// The value at the index; null while the index lies outside the values.
        const T* selected() const;
    };

    void on_prepared();
    void on_profile_changed(int index);
    void on_start();
    void on_stop();
    void on_pin();
    void on_clear_snapshot();
    void on_result(const vyk::CCurve& curve, double level);
    void on_ended();
    void on_cleaned_up();
    void cb_error(vyk::quick_measurement_proc::err_t code);
    /// on_cleaned_up() on the GUI thread, unless the screen or the current
    /// procedure is gone by then.
    std::function<void()> queued_cleaned_up();
    void set_interaction_enabled(bool enabled);
    void set_apply_processing(bool value);
    bool selected_has_level_offset() const;
    static QString curve_name(unsigned number);

    std::unique_ptr<vyk::quick_measurement_proc> procedure_;
    std::shared_ptr<qgraph> graph_;
    qgraph_legend legend_;
    vyk::stored_basic_property<bool> apply_value_;
    vyk::stored_basic_property<QString> apply_label_;
    std::unique_ptr<QPIBoolType> apply_row_;
    selector<vyk::speaker> speaker_;
    selector<vyk::speaker_profile> profile_;
    unsigned snapshot_count_ = 0;
    std::deque<unsigned> snapshots_;
    qbutton pin_button_;
    qbutton clear_snapshot_button_;
    qbutton start_button_;
    qbutton stop_button_;
    qprompt* prompt_;
    bool interaction_enabled_ = false;
    double sensitivity_ = 0.0;
    std::function<void()> pending_leave_;
    bool left_ = false;
    procedure_generation generation_;
    procedure_factory factory_;
};

}  // namespace vyk3_qml_cpp
