#pragma once

#include <system_error>

#include <QCoreApplication>
#include <QString>

namespace vyk3_qml_cpp {

/// What the program says when a file it writes (a project, a report) could
/// not be written. The texts keep the translation context they were first
/// written in, the back end's, so that every catalogue keeps them.
class FileFailureTr {
    Q_DECLARE_TR_FUNCTIONS(vyk3_qml_cpp::back_end)
};

/// Why a file could not be written, said so that the user can act on it:
/// another folder or name, room on the disk, a file that may be written.
QString file_error_reason(const std::error_code& error);

/// A message about a file: `headline` ("The file … could not be saved."),
/// then the reason apart from it.
QString with_reason(const QString& headline, const QString& reason);

}  // namespace vyk3_qml_cpp
