#pragma once

// The settings folder the back end's tests run in, and the removal of the
// auto-saves, recovered ones and their notes that an earlier test left there.

#include <filesystem>
#include <string>

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace vyk3_qml_cpp::testing {

inline std::string settings_folder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder.toStdString();
}

inline void remove_auto_saves() {
    for (const auto& entry : std::filesystem::directory_iterator(settings_folder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("auto_save") && (name.ends_with(".vyk3") || name.ends_with(".note"))) {
            std::filesystem::remove_all(entry.path());
        }
    }
}

}  // namespace vyk3_qml_cpp::testing
