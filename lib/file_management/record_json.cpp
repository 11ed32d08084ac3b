/*
 * Converts a project's per-profile customisation, level and phase-filter records to and from JSON.
 * Writers build objects with the current key names and hand keyed collections to
 * dictionary_to_json. Readers use at(), so a missing required key throws, and they take numbers
 * through the scalar readers. read_customization_info also accepts older layouts: a lone room_gain
 * in place of room_curve, and a single max_eq_fs_value shared by every speaker combination.
 */
#include "file_management/record_json.h"

#include "file_management/dictionary_json.h"
#include "file_management/scalar_json.h"
#include "runtime/json_number.h"

namespace vyk {
namespace {

template <class Order>
Order order_from_json(const nlohmann::json& j) {
    // The number is read as the enum's underlying type through json_number, then cast to the enum.
    return static_cast<Order>(json_number<std::underlying_type_t<Order>>(j));
}

template <class Order>
nlohmann::json order_to_json(Order order) {
    // Every order is written as a 64-bit integer, which order_from_json reads back through the
    // underlying type.
    return nlohmann::json(static_cast<std::int64_t>(order));
}

}  // namespace

// Takes the whole customization_info but writes only its room curve, with the six keys
// read_customization_info requires.
nlohmann::json write_room_curve(const customization_info& info) {
    return nlohmann::json{{"deep_bass_boost_fmid", info.room_curve.deep_bass_boost_fmid},
                          {"deep_bass_boost_level", info.room_curve.deep_bass_boost_level},
                          {"room_gain_f_mid", info.room_curve.room_gain_f_mid},
                          {"room_gain_level", info.room_curve.room_gain_level},
                          {"high_freq_tilt_freq", info.room_curve.high_freq_tilt_freq},
                          {"high_freq_tilt_level", info.room_curve.high_freq_tilt_level}};
}

// max_eq_fs is written per speaker combination, so the older shared max_eq_fs_value key is never
// produced.
nlohmann::json write_speaker_info(const speaker_info_t& info) {
    return nlohmann::json{{"fx", info.fx},
                          {"high_pass_order_ordinal", order_to_json(info.high_pass_order_ordinal)},
                          {"low_pass_q", info.low_pass_q},
                          {"max_eq_fs", info.max_eq_fs}};
}

nlohmann::json write_subwoofer_info(const subwoofer_info_t& info) {
    return nlohmann::json{{"fx", info.fx},
                          {"high_pass_freq", info.high_pass_freq},
                          {"high_pass_order_ordinal", order_to_json(info.high_pass_order_ordinal)},
                          {"min_eq_freq", info.min_eq_freq}};
}

nlohmann::json write_customization_info(const customization_info& info) {
    return nlohmann::json{
        {"room_curve", write_room_curve(info)},
        {"speaker_combination_infos", dictionary_to_json(info.speaker_combination_infos, write_speaker_info)},
        {"subwoofer_combination_infos", dictionary_to_json(info.subwoofer_combination_infos, write_subwoofer_info)}};
}

speaker_info_t read_speaker_info(const nlohmann::json& j) {
    speaker_info_t info;
    info.fx = freq_from_json(j.at("fx"));
    info.low_pass_q = double_from_json(j.at("low_pass_q"));
    info.high_pass_order_ordinal = order_from_json<speaker_info_t::order_t>(j.at("high_pass_order_ordinal"));
    // A speaker entry without max_eq_fs gets 5000, which max_eq_fs_value in
    // read_customization_info may then replace.
    info.max_eq_fs = j.contains("max_eq_fs") ? freq_from_json(j.at("max_eq_fs")) : 5000;
    return info;
}

subwoofer_info_t read_subwoofer_info(const nlohmann::json& j) {
    subwoofer_info_t info;
    info.fx = freq_from_json(j.at("fx"));
    info.high_pass_freq = freq_from_json(j.at("high_pass_freq"));
    info.min_eq_freq = freq_from_json(j.at("min_eq_freq"));
    // Unlike speakers, every subwoofer key is required.
    info.high_pass_order_ordinal = order_from_json<subwoofer_info_t::order_t>(j.at("high_pass_order_ordinal"));
    return info;
}

customization_info read_customization_info(const nlohmann::json& c) {
    customization_info info;
    // Older form: only the room gain level is read, and the other room curve fields keep their
    // default-constructed values.
    if (c.contains("room_gain")) {
        info.room_curve.room_gain_level = double_from_json(c.at("room_gain"));
    } else {
        const auto& r = c.at("room_curve");
        info.room_curve.deep_bass_boost_fmid = freq_from_json(r.at("deep_bass_boost_fmid"));
        info.room_curve.deep_bass_boost_level = double_from_json(r.at("deep_bass_boost_level"));
        info.room_curve.room_gain_f_mid = freq_from_json(r.at("room_gain_f_mid"));
        info.room_curve.room_gain_level = double_from_json(r.at("room_gain_level"));
        info.room_curve.high_freq_tilt_freq = freq_from_json(r.at("high_freq_tilt_freq"));
        info.room_curve.high_freq_tilt_level = double_from_json(r.at("high_freq_tilt_level"));
    }
    // Clamping applies to both forms, so old and new files end up within the same limits.
    clamp_room_curve(info);
    info.speaker_combination_infos =
        dictionary_from_json(c.at("speaker_combination_infos"), speaker_combination_from_json, read_speaker_info);
    info.subwoofer_combination_infos =
        dictionary_from_json(c.at("subwoofer_combination_infos"), speaker_combination_from_json, read_subwoofer_info);
    // A file-level max_eq_fs_value overrides each speaker combination's own value: 8000 there sets
    // every speaker's max_eq_fs to 8000, and subwoofers are untouched.
    if (c.contains("max_eq_fs_value")) {
        const auto max_eq_fs = freq_from_json(c.at("max_eq_fs_value"));
        for (auto& entry : info.speaker_combination_infos) {
            entry.second.max_eq_fs = max_eq_fs;
        }
    }
    return info;
}

nlohmann::json write_level(const level_t& level) {
    return nlohmann::json{{"db_offset", level.db_offset}, {"db_spl", level.db_spl}};
}

level_t read_level(const nlohmann::json& j) {
    level_t level;
    level.db_offset = double_from_json(j.at("db_offset"));
    level.db_spl = double_from_json(j.at("db_spl"));
    return level;
}

nlohmann::json write_levels(const levels_t& levels) {
    return nlohmann::json{{"reference_level", write_level(levels.reference_level)},
                          {"speaker_level", dictionary_to_json(levels.speaker_level, write_level)}};
}

levels_t read_levels(const nlohmann::json& j) {
    levels_t levels;
    // Levels are keyed by single speaker, unlike customisation infos, which are keyed by speaker
    // combination.
    levels.speaker_level = dictionary_from_json(j.at("speaker_level"), speaker_from_json, read_level);
    levels.reference_level = read_level(j.at("reference_level"));
    return levels;
}

nlohmann::json write_phase_filter(const basic_phase_filter& filter) {
    return nlohmann::json{{"freq", filter.freq}, {"phase", filter.phase}};
}

basic_phase_filter read_phase_filter(const nlohmann::json& j) {
    // A braced initialiser evaluates left to right, so a missing freq is reported before phase is
    // looked at.
    return basic_phase_filter{freq_from_json(j.at("freq")), double_from_json(j.at("phase"))};
}

}  // namespace vyk
