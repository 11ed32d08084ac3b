#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "bridge/core/back_end_base.h"
#include "bridge/core/qscreen_base.h"
#include "bridge/models/qt_readonly_vector.h"
#include "bridge/widgets/qbutton.h"
#include "file_management/recent_file_entry.h"

namespace vyk3_qml_cpp {

/// The recent-file list as the launch screen shows it: a read-only model over
/// the screen's copy of the file manager's list, which announces each refresh
/// as the rows it inserted, removed and changed, so that views keep their place.
class recent_file_list_model : public qt_readonly_vector {
    Q_OBJECT

public:
    explicit recent_file_list_model(QObject* parent = nullptr);

    /// Replaces the rows with `entries` (front first).
    void replace(std::vector<vyk::recent_file_entry> entries);
    const std::vector<vyk::recent_file_entry>& entries() const;
    QVariant data(const QModelIndex& index, int role) const override;

    struct holder;

private:
    recent_file_list_model(std::shared_ptr<holder> h, QObject* parent);

    std::shared_ptr<holder> holder_;
};

/// The home screen: a new project, an existing one, the four tools and the
/// recent projects. Every time it is shown it resets the open project; the
/// first time in a run it also asks the update server for a newer release.
class qlaunch_screen : public qscreen_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qt_readonly_vector* recent_file_list READ recent_file_list NOTIFY
                   recent_file_list_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* start_button READ start_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* open_button READ open_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* quick_measure_button READ quick_measure_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* reset_equalization_button READ reset_equalization_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* pairing_tool_button READ pairing_tool_button CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* firmware_update_button READ firmware_update_button CONSTANT)

public:
    explicit qlaunch_screen(back_end_base& back_end);
    ~qlaunch_screen() override;

    void activate() override;
    void deactivate() override {}
    void show_help() override {}

    /// Copies the file manager's recent-file list into the view's rows.
    void refresh_recent_files();
    /// Compares the downloaded version file with the program's version and
    /// offers the update when the file names a newer one.
    void on_version_file(const QString& path);

    qt_readonly_vector* recent_file_list() noexcept { return &recent_files_; }
    qbutton* start_button() noexcept { return &start_button_; }
    qbutton* open_button() noexcept { return &open_button_; }
    qbutton* quick_measure_button() noexcept { return &quick_measure_button_; }
    qbutton* reset_equalization_button() noexcept { return &reset_equalization_button_; }
    qbutton* pairing_tool_button() noexcept { return &pairing_tool_button_; }
    qbutton* firmware_update_button() noexcept { return &firmware_update_button_; }
    bool update_check_started() const noexcept { return update_check_started_; }

public slots:
    void go_to_developer_state();

signals:
    void recent_file_list_changed();

private:
    void start_update_check();

    recent_file_list_model recent_files_;
    qbutton start_button_;
    qbutton open_button_;
    qbutton quick_measure_button_;
    qbutton reset_equalization_button_;
    qbutton pairing_tool_button_;
    qbutton firmware_update_button_;
    bool update_check_started_ = false;
};

}  // namespace vyk3_qml_cpp
