// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "pals/file_functions.h"

#include "bridge/downloads/file_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdint>

namespace vyk3_qml_cpp {

namespace {

const QString license_file_name = QStringLiteral("third_party_licenses.txt");
constexpr int license_first_shown_line = 6;
constexpr int license_last_line = 82;

// The texts read here (the licence list, a version file) are a few KB.
constexpr std::uint64_t largest_text_file = 16u << 20;

// The bytes of a regular file; false for anything else (a FIFO or a device
// in its place is refused unread, so that no read blocks the GUI thread).
bool read_whole(const QString& path, QByteArray& bytes) {
    const auto file = vyk::mini_pals::read_regular_file(path.toUtf8().toStdString(), largest_text_file);
    if (!file) return false;
    bytes = QByteArray(file.bytes.data(), static_cast<int>(file.bytes.size()));
    return true;
}

}  // namespace

file_controller::file_controller(QObject* parent, const QString& root, const QString& application_folder)
    : QObject(parent),
      calibration_folder(root + QStringLiteral("/calibration_files")),
      calibration_extension(QStringLiteral("cal")),
      temp_folder(root + QStringLiteral("/temp")),
      application_folder_(application_folder) {
    QDir dir(root);
    if (!dir.exists(QStringLiteral("calibration_files"))) dir.mkdir(QStringLiteral("calibration_files"));
    if (!dir.exists(QStringLiteral("temp"))) dir.mkdir(QStringLiteral("temp"));
}

file_controller::file_controller(QObject* parent, const QString& root)
    : file_controller(parent, root, QCoreApplication::applicationDirPath()) {}

QStringList file_controller::calibration_serial_numbers() const {
    const QString ending = QStringLiteral(".") + calibration_extension;
    QStringList serials;
    // Files only: a folder named like a calibration file is not one.
    QDirIterator it(calibration_folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (name.endsWith(ending, Qt::CaseSensitive) && info.size() > 0) {
            serials.append(QString(name).remove(ending, Qt::CaseSensitive));
        }
    }
    return serials;
}

QString file_controller::calibration_file_path(const QString& serial) const {
    if (serial.isEmpty() || !calibration_serial_numbers().contains(serial)) {
        return {};
    }
    // The listing strips every ".cal", so "a.cal.cal" lists as "a"; only a
    // file named exactly "<serial>.cal" is that serial number's file.
    const QString name = serial + QStringLiteral(".") + calibration_extension;
    const QString path = calibration_folder + QStringLiteral("/") + name;
    return QFileInfo(path).isFile() ? path : QString();
}

bool file_controller::remove_calibration_file(const QString& serial) const {
    const QString path = calibration_file_path(serial);
    return !path.isEmpty() && QFile::remove(path);
}

QString file_controller::read_license_text() const {
    QString text = QStringLiteral("\n");
    const QString path = QDir::cleanPath(application_folder_ + QStringLiteral("/") + license_file_name);
    QByteArray bytes;
    if (!read_whole(path, bytes)) {
        qWarning().noquote().nospace() << "Error: unable to read license info: " << path;
        return text;
    }
    QTextStream in(&bytes, QIODevice::ReadOnly);
    in.setCodec("UTF-8");
    for (int line_number = 1; line_number <= license_last_line && !in.atEnd(); ++line_number) {
        const QString line = in.readLine();
        if (line_number >= license_first_shown_line && line.startsWith(QLatin1Char('-'))) {
            text += line + QStringLiteral("\n");
        }
    }
    return text;
}

QString file_controller::read_text_file(const QString& path) {
    QByteArray bytes;
    if (!read_whole(path, bytes)) {
        qWarning().noquote() << "Error: reading file" << path;
        return {};
    }
    QTextStream in(&bytes, QIODevice::ReadOnly);
    in.setCodec("UTF-8");
    QString text;
    while (!in.atEnd()) {
        text += in.readLine();
    }
    return text;
}

}  // namespace vyk3_qml_cpp

#include "moc_file_controller.cpp"
