/*
 * Returns Qt's writable per-application config and data folders (empty when Qt finds none) and
 * creates folders with their missing parents.
 */
#include "pals/standard_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace vyk::mini_pals {

std::string configuration_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

std::string application_data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

bool make_folder(const std::string& path) {
    return QDir().mkpath(QString::fromStdString(path));
}

}  // namespace vyk::mini_pals
