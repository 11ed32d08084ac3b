#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "procedures/pairing_tool_proc.h"
#include "runtime/type_erased_bindings.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vyk3_qml_cpp::testing {

/// The fields a speaker group's bindings write into, as a pairing procedure
/// keeps them; must outlive the groups made over it.
struct speaker_fields {
    std::string name;
    std::size_t type_index = 0;  // 0 left, 1 right
    bool paired = false;
};

/// One group as the pairing tool reads it: "Name", "Type" (Left, Right),
/// "Paired"; the title mirrors the name, the speaker follows the type.
inline std::vector<vyk::te_speaker_room> speaker_groups(speaker_fields& fields) {
    vyk::te_speaker_room room;
    auto name_row = std::make_unique<vyk::basic_text_type_erased_binding>("Name", &fields.name, true, 16);
    room.title = std::make_unique<vyk::prefixed_property_string_clone>(&name_row->value, "<NOTR>");
    room.title->setup_monitors();
    room.speaker_ids = std::make_unique<vyk::stored_basic_property<std::vector<vyk::SPEAKER_ID>>>();
    auto* ids = room.speaker_ids.get();
    auto place = [ids](const std::size_t& index) {
        ids->set({index == 1 ? vyk::SPEAKER_ID::FRONT_RIGHT : vyk::SPEAKER_ID::FRONT_LEFT});
    };
    auto type_row = std::make_unique<vyk::basic_ranged_type_erased_binding<std::size_t>>(
        "Type", &fields.type_index, std::vector<std::size_t>{0, 1}, std::vector<std::string>{"Left", "Right"}, true);
    place(fields.type_index);
    type_row->value.add_observer(place);
    auto paired_row = std::make_unique<vyk::basic_bool_type_erased_binding>("Paired", &fields.paired, false);
    room.settings.push_back(std::move(name_row));
    room.settings.push_back(std::move(type_row));
    room.settings.push_back(std::move(paired_row));
    std::vector<vyk::te_speaker_room> groups;
    groups.push_back(std::move(room));
    return groups;
}

}  // namespace vyk3_qml_cpp::testing
