#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bridge/cards/settings_cards.h"

namespace vyk3_qml_cpp {

/// What a binder hands its screen: the cards in order (the screen takes
/// them), the function that fills them once their views are shown, and the
/// state the bindings share, which must outlive the cards' rows.
template <class Card>
struct bind_result {
    std::vector<Card*> settings;
    std::function<void()> refresh;
    std::shared_ptr<void> shared_state;
};

using graph_settings_bind_result = bind_result<QSettingsGraph>;
using room_settings_bind_result = bind_result<qsettings_room_3d>;

}  // namespace vyk3_qml_cpp
