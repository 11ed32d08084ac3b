#pragma once

#include "bridge/models/qt_device_information.h"
#include "file_management/recent_file_entry.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace vyk3_qml_cpp {

/// One row of the recent-file list as QML reads it. It keeps its own copy of
/// the row: the launch screen replaces its whole list on a refresh, and entries
/// the QML engine still holds must not point into the old one.
class qt_recent_file_entry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString file_name READ file_name CONSTANT)
    Q_PROPERTY(QString file_path READ file_path CONSTANT)
    Q_PROPERTY(QDateTime date_time READ date_time CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qt_device_information* info READ info CONSTANT)

public:
    explicit qt_recent_file_entry(vyk::recent_file_entry entry);

    /// The project's name as its path gives it (vyk::project_name), also for
    /// a list file written by an older copy, whose "file_name" was made by
    /// another rule.
    QString file_name() const;
    QString file_path() const { return QString::fromStdString(entry_.file_path); }
    /// The last access is kept in 100-nanosecond ticks; QML wants milliseconds.
    QDateTime date_time() const;
    qt_device_information* info() { return &info_; }

private:
    vyk::recent_file_entry entry_;
    qt_device_information info_;
};

}  // namespace vyk3_qml_cpp
