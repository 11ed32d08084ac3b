#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace vyk3_qml_cpp {

/// The program's own folders below the configuration folder (calibration files,
/// temporary downloads) and the few text files it reads from them.
class file_controller : public QObject {
    Q_OBJECT

public:
    /// Creates the calibration and temp folders below `root`, which must exist.
    /// `application_folder` is where the licence list sits beside the binary.
    file_controller(QObject* parent, const QString& root, const QString& application_folder);
    /// As above, with the running program's folder.
    file_controller(QObject* parent, const QString& root);

    const QString calibration_folder;
    const QString calibration_extension;
    const QString temp_folder;

    /// Serial numbers of the non-empty "*.cal" files of the calibration folder,
    /// in directory order.
    QStringList calibration_serial_numbers() const;

    /// Path of the calibration file of `serial`, or an empty text unless
    /// `serial` is a listed serial number whose file "<serial>.cal" is in the
    /// folder: a name that did not come from the listing never becomes a path.
    QString calibration_file_path(const QString& serial) const;

    /// Removes the calibration file of a listed serial number; false (and
    /// nothing removed) for any other name.
    bool remove_calibration_file(const QString& serial) const;

    /// A line feed, then every line of the licence list from the sixth to the
    /// 82nd that starts with "-", each followed by a line feed.
    QString read_license_text() const;

    /// The whole file with its line breaks dropped (lines joined without a
    /// separator); empty when it cannot be opened.
    static QString read_text_file(const QString& path);

private:
    QString application_folder_;
};

}  // namespace vyk3_qml_cpp
