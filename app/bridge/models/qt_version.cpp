/*
 * Builds the version object and formats it with fmt as "major.minor.build"; for example, 3, 1 and
 * 42 give "3.1.42".
 */
#include "bridge/models/qt_version.h"

#include <fmt/format.h>

namespace vyk3_qml_cpp {

// A default-built version reads "0.0.0".
qt_version_t::qt_version_t(QObject* parent) : QObject(parent) {}

qt_version_t::qt_version_t(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                           QObject* parent)
    : QObject(parent), major_(major), minor_(minor), build_(build) {}

QString qt_version_t::as_string() const {
    return QString::fromStdString(fmt::format("{}.{}.{}", major_, minor_, build_));
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_version.cpp"
