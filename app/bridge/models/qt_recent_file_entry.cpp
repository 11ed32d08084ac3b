/*
 * Gives QML a recent-file row's name, taken from its path, and its access time.
 */
#include "bridge/models/qt_recent_file_entry.h"

#include <string_view>
#include <utility>

namespace vyk3_qml_cpp {

// info_ copies entry_.info after the move; this works because entry_ is declared before info_.
qt_recent_file_entry::qt_recent_file_entry(vyk::recent_file_entry entry)
    : entry_(std::move(entry)), info_(entry_.info) {}

QString qt_recent_file_entry::file_name() const {
    const std::string_view name = vyk::project_name(entry_.file_path);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

QDateTime qt_recent_file_entry::date_time() const {
    // For example, 10000 ticks become 1 ms, counted from 1970 in UTC.
    return QDateTime::fromMSecsSinceEpoch(entry_.last_access / 10000, Qt::UTC);
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_recent_file_entry.cpp"
