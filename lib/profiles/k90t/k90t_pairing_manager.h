#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/pairing_manager.h"

namespace vyk::keelsons_90t_detail {

/// The width of the speaker's name field: shorter names are sent with blanks
/// in front.
inline constexpr std::size_t name_field_width = 14;

/// What the pairing queries read from the connected speaker.
class k90t_pairing_manager_context final : public pairing_manager_context {
public:
    bool paired = false;
    /// 'L' or 'R'.
    char channel = 'L';
    std::string name = "k90t";
    /// Never changes.
    int max_name_length = static_cast<int>(name_field_width);
};

using pairing_step = vyk::pairing_step;

/// Puts blanks in front of a name shorter than `width` bytes until it has
/// `width`; a longer name stays as it is (it is not cut).
std::string pad_left(std::string name, std::size_t width = name_field_width);

/// The speaker pair's pairing manager. Commands whose mnemonic starts with "l"
/// or "r" go to the left or right speaker of the pair, whichever the program is
/// connected to; unprefixed ones to the connected speaker.
class k90t_pairing_manager final : public pairing_manager {
public:
    /// `position_names`: the display texts of left and right, in that order.
    explicit k90t_pairing_manager(std::vector<std::string> position_names = {"Left", "Right"});

    /// The pairing flag, the channel letter and the name, read into a new
    /// context whose values until then are: not paired, 'L', "k90t".
    std::pair<std::unique_ptr<command_generator>, std::unique_ptr<pairing_manager_context>> query_commands()
        const override;
    /// FRONT_RIGHT for side 1, FRONT_LEFT for any other.
    std::vector<SPEAKER_ID> type_options(std::size_t type_index) const override;
    const std::vector<std::string>& type_names() const override { return position_names_; }
    bool is_right(const pairing_manager_context& context) const override;
    /// Removes the blanks the name was padded with (only ' ', only in front).
    std::string display_name(const pairing_manager_context& context) const override;
    int max_name_length(const pairing_manager_context& context) const override;
    bool is_paired(const pairing_manager_context& context) const override;
    /// Powers the connected speaker, starts its tone, lets it play 1.5 s after
    /// the "IDS" reply and stops it.
    std::unique_ptr<command_generator> play_id_tone_commands(const pairing_manager_context& context) const override;
    /// Sets the side, sets the name, forces an unpair (each followed by a
    /// reconnect; the unpair may fail), then waits 3 s after the "IDS" reply for
    /// the pair to form again and reads the new state into `context`.
    std::vector<pairing_step> set_name_and_type_commands(pairing_manager_context& context, const std::string& name,
                                                         bool right) const override;

private:
    std::vector<std::string> position_names_;
};

}  // namespace vyk::keelsons_90t_detail
