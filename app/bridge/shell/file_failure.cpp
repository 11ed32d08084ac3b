/*
 * Turns the error code of a failed file write into a sentence the user can act on, and puts such a
 * reason under a headline.
 */
#include "bridge/shell/file_failure.h"

#include <cerrno>

namespace vyk3_qml_cpp {

QString file_error_reason(const std::error_code& e) {
    if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted) {
        return FileFailureTr::tr("Permission denied: the file or its folder may not be written.");
    }
    // EDQUOT, a disk quota that is used up, has no std::errc name, so it is compared by its raw
    // value and told as a full disk.
    if (e == std::errc::no_space_on_device || e.value() == EDQUOT) {
        return FileFailureTr::tr("The disk is full.");
    }
    if (e == std::errc::read_only_file_system) {
        return FileFailureTr::tr("The disk is read-only.");
    }
    if (e == std::errc::no_such_file_or_directory || e == std::errc::not_a_directory) {
        return FileFailureTr::tr("The folder does not exist.");
    }
    if (e == std::errc::is_a_directory) {
        return FileFailureTr::tr("A folder of that name exists.");
    }
    if (e == std::errc::filename_too_long) {
        return FileFailureTr::tr("The name is too long.");
    }
    if (e == std::errc::file_too_large) {
        return FileFailureTr::tr("The file is too large for the disk.");
    }
    // Any other error falls back to the system's own message for the code, decoded from the local
    // 8-bit encoding.
    return QString::fromLocal8Bit(e.message().c_str());
}

QString with_reason(const QString& headline, const QString& reason) {
    // An empty reason leaves the headline alone, so no blank lines trail it.
    return reason.isEmpty() ? headline : headline + QStringLiteral("\n\n") + reason;
}

}  // namespace vyk3_qml_cpp
