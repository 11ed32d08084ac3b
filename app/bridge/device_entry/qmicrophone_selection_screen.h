#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QUrl>

#include "audio/capture.h"

#include "bridge/models/qt_microphone_handle.h"
#include "bridge/models/qt_rows.h"
#include "bridge/models/qt_vector.h"
#include "bridge/screens/qsub_screen.h"
#include "bridge/widgets/qprompt.h"

namespace vyk {
enum class calibration_fault;
class microphone_enumerator;
struct connection_holder;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The step that asks which measurement microphone is plugged in, and for the
/// individually calibrated kind obtains its calibration file (stored,
/// downloaded by serial number or chosen from disk). The opened microphone
/// goes to the back end; the screen then continues by itself. Listing and
/// opening run on the worker pool; everything QML sees changes on the GUI thread.
class qmicrophone_selection_screen : public qsub_screen {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* microphones READ microphones NOTIFY microphones_changed)
    Q_PROPERTY(QAbstractListModel* serial_numbers READ serial_numbers NOTIFY serial_numbers_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* submit_button READ submit_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* submit_file_button READ submit_file_button CONSTANT)
    Q_PROPERTY(bool needs_calibration_file READ needs_calibration_file NOTIFY needs_calibration_file_changed)
    Q_PROPERTY(int selected_index READ selected_index NOTIFY needs_calibration_file_changed)

public:
    /// Makes the enumerator over the connected device (the real one by default).
    using enumerator_factory =
        std::function<std::shared_ptr<vyk::microphone_enumerator>(std::shared_ptr<vyk::connection_holder>)>;

    qmicrophone_selection_screen(back_end_base& back_end, RUN_VYK_STATE state, qprompt* prompt);
    qmicrophone_selection_screen(back_end_base& back_end, QUICK_MEASURE_STATE state, qprompt* prompt);
    ~qmicrophone_selection_screen() override;

    QAbstractListModel* microphones() noexcept { return &microphones_; }
    QAbstractListModel* serial_numbers() noexcept { return &serial_numbers_; }
    const qt_vector<qt_microphone_handle>& microphone_list() const noexcept { return microphones_; }
    const qt_vector<qt_serial_number>& serial_number_list() const noexcept { return serial_numbers_; }
    qbutton* submit_button() noexcept { return &submit_button_; }
    qbutton* submit_file_button() noexcept { return &submit_file_button_; }
    bool needs_calibration_file() const noexcept { return needs_calibration_file_; }
    int selected_index() const noexcept { return selected_index_; }
    const std::string& calibration_path() const noexcept { return calibration_path_; }

    void set_enumerator_factory(enumerator_factory make) { make_enumerator_ = std::move(make); }

    /// The calibration server's own page, for the user's browser when the
    /// automatic download does not work.
    Q_INVOKABLE QString calibration_download_page() const;

public slots:
    void show_help() override;
    void on_refresh_microphone_list();
    void on_microphone_selected(int index);
    void on_serial_number_selected(const QString& serial_number);
    void on_submit_serial_number(const QString& serial_number);
    void on_delete_serial_number(const QString& serial_number);
    void go_to_open_calibration_file(const QUrl& file_path);

signals:
    void microphones_changed();
    void serial_numbers_changed();
    void needs_calibration_file_changed();

protected:
    void do_work() override;
    bool cancel_work() override { return true; }
    void prepare() override { on_pause_resume_private(); }
    void clean_up() override;

private:
    template <class Own, class Back, class Next>
    qmicrophone_selection_screen(back_end_base& back_end, Own own, Back back, Next next, qprompt* prompt);

    void post_enumeration();
    void post_opening();
    void enumeration_done(std::vector<vyk::microphone_descriptor> entries, bool listed);
    void opening_done(std::shared_ptr<vyk::microphone_handle> handle);
    /// Shows why the calibration file `name` cannot be used and waits for
    /// another pick.
    void calibration_refused(const std::string& name, vyk::calibration_fault fault);
    void show_rows();
    void refresh_serial_numbers();
    void collect_task();
    void show_enumeration_error();
    void show_open_error();
    bool task_running() const;
    /// True while the screen waits for the user to pick: only then does a pick
    /// start an opening.
    bool waiting_for_choice() const;

    qbutton submit_button_;
    qbutton submit_file_button_;
    qt_vector<qt_serial_number> serial_numbers_;
    qt_vector<qt_microphone_handle> microphones_;
    std::vector<vyk::microphone_descriptor> entries_;
    std::shared_ptr<vyk::microphone_enumerator> enumerator_;
    bool list_ready_ = false;
    bool needs_calibration_file_ = false;
    std::string calibration_path_;
    std::string calibration_name_;
    int selected_index_ = -1;
    qprompt* prompt_;
    std::future<void> task_;
    // Counts the visits: a task's completion that arrives after its visit ended is dropped.
    unsigned visit_ = 0;
    enumerator_factory make_enumerator_;
};

}  // namespace vyk3_qml_cpp
