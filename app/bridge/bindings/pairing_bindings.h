#pragma once

#include <vector>

#include "procedures/pairing_tool_proc.h"

#include <QObject>

#include "bridge/bindings/bind_results.h"

namespace vyk3_qml_cpp {

/// One room card per speaker group the pairing tool read: titled with the
/// group's title (which follows the name row), its settings as rows and the
/// speaker icon following the left/right row. The result's shared state owns
/// the groups; keep it until the cards are gone. `refresh` places the icons
/// once the room views exist. GUI thread only.
room_settings_bind_result bind_te_speaker_room(QObject* parent, std::vector<vyk::te_speaker_room>&& rows);

}  // namespace vyk3_qml_cpp
