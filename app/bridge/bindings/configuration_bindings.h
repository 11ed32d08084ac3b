#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

#include "bridge/bindings/bind_results.h"
#include "bridge/graphs/qt_3d_room.h"
#include "bridge/rows/property_rows.h"
#include "bridge/shell/context.h"
#include "model/dictionary.h"

namespace vyk {
class CCurve;
class measurement_context;
class speaker;
class speaker_combination;
class speaker_profile;
struct file;
namespace calculations {
struct calculator_base_args;
}
}  // namespace vyk

namespace vyk3_qml_cpp {

/// The cards of the configuration step over `working` (which the rows edit
/// directly and which must outlive the result): "Profile Wide Settings" when
/// the context has device-wide settings, then one card per measurement. Each
/// card's room follows the speakers its part of the configuration enables;
/// changes of those lists reach the room through `gui`, and `refresh` fills
/// every room with the lists as they are. GUI thread.
room_settings_bind_result bind_configuration(const vyk::calculations::calculator_base_args& args, context& gui,
                                             QObject* parent, vyk::measurement_context& working);

/// Shows or hides `ids` in `room`, on the room's thread; the list is read and
/// changed there, and nothing happens when the room is gone by then. Showing
/// appends each id the room lacks; hiding removes each id's first occurrence.
/// The room tells QML once per id. Take the guard on the room's thread.
void post_room_toggle(context& gui, QPointer<qt_3d_room> room, std::vector<qt_3d_room::speaker_id> ids,
                      bool shown);

/// A pill that switches `combination` on or off through `*enabled` (which
/// must outlive the row) and, debounced on the arguments' pool, shows or hides
/// the combination's measured speakers in `room`.
QPIPillType* bind_spkr_enable(const vyk::dictionary<const vyk::speaker*, vyk::CCurve>& curves,
                              const vyk::speaker_combination& combination, bool& enabled,
                              const vyk::calculations::calculator_base_args& args, context& gui, qt_3d_room& room,
                              const vyk::file& project, const vyk::speaker_profile* profile);

}  // namespace vyk3_qml_cpp
