#pragma once

#include <QString>
#include <QUrl>

#include "bridge/downloads/download_controller.h"

namespace vyk3_qml_cpp::testing {

/// Server addresses where nothing listens: the launch screen's update check,
/// and any download, fails at once.
inline const server_addresses nowhere{QUrl(QStringLiteral("http://127.0.0.1:9")),
                                      QUrl(QStringLiteral("http://127.0.0.1:9"))};

}  // namespace vyk3_qml_cpp::testing
