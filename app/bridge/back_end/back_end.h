#pragma once

#include <functional>
#include <future>

#include <QUrl>

#include "bridge/back_end/back_end_model_impl.h"

namespace vyk3_qml_cpp {

/// The back end as QML sees it, published as "back_end_singleton": the state
/// machine and the screens below, and the save dialog's state here.
class back_end : public back_end_model_impl {
    Q_OBJECT
    Q_PROPERTY(bool show_save_as READ show_save_as WRITE set_show_save_as NOTIFY show_save_as_changed)
    Q_PROPERTY(QUrl last_used_file_path READ last_used_file_path WRITE set_last_used_file_path NOTIFY
                   last_used_file_path_changed)

public:
    back_end();
    ~back_end() override;

    bool show_save_as() const noexcept { return show_save_as_; }
    /// Always announced, also when unchanged: QML re-opens the dialog on it.
    void set_show_save_as(bool show);
    QUrl last_used_file_path() const { return last_used_file_path_; }
    /// Also kept in the settings, so that the dialogs open there next time.
    void set_last_used_file_path(const QUrl& url);

public slots:
    void save_as_dismissed();

signals:
    void show_save_as_changed();
    void last_used_file_path_changed();

private:
    std::future<vyk::persisted_file> pending_auto_save_;
    std::function<void()> save_as_completion_;
    bool show_save_as_ = false;
    QUrl last_used_file_path_;
};

}  // namespace vyk3_qml_cpp
