#pragma once

#include <string>
#include <string_view>

#include "model/target_profile_serializer.h"
#include <utility>

namespace vyk {

class speaker_combination;

/// One loudspeaker channel.
class speaker {
public:
    virtual std::string_view name() const = 0;
    virtual const speaker_combination* combination() const = 0;
    virtual bool is_subwoofer() const = 0;
    /// Band {low, high} in Hz over which the speaker's level is taken.
    virtual const std::pair<double, double>& level_band() const = 0;
    /// 0 subwoofer, 1 other speaker, 2 speaker with a band of its own.
    virtual int kind() const = 0;
    virtual ~speaker() = default;
};

class basic_speaker : public speaker {
public:
    /// Band and kind follow the combination: {30, 120} and 0 for a
    /// subwoofer combination, {300, 3000} and 1 otherwise.
    basic_speaker(std::string name, const speaker_combination* combination);
    basic_speaker(std::string name, const speaker_combination* combination, std::pair<double, double> level_band,
                  int kind);

    std::string_view name() const override { return name_; }
    const speaker_combination* combination() const override { return combination_; }
    bool is_subwoofer() const override;
    const std::pair<double, double>& level_band() const override { return level_band_; }
    int kind() const override { return kind_; }

    /// The static speaker of that name (also the older "Keelsons 90T" names);
    /// throws lookup_error. "Speaker" and "None" are not found.
    static const basic_speaker* lookup(std::string_view name);

private:
    std::string name_;
    const speaker_combination* combination_;
    std::pair<double, double> level_band_;
    int kind_;
};

namespace speakers {
const basic_speaker* front_left();
const basic_speaker* front_right();
const basic_speaker* left_wide();
const basic_speaker* right_wide();
const basic_speaker* speaker();
const basic_speaker* center();
const basic_speaker* surround_left();
const basic_speaker* surround_right();
const basic_speaker* back_left();
const basic_speaker* back_right();
const basic_speaker* height_1_left();
const basic_speaker* height_1_right();
const basic_speaker* height_2_left();
const basic_speaker* height_2_right();
const basic_speaker* height_3_left();
const basic_speaker* height_3_right();
const basic_speaker* none();
const basic_speaker* subwoofer();
const basic_speaker* subwoofer_1();
const basic_speaker* subwoofer_2();
const basic_speaker* subwoofer_3();
const basic_speaker* subwoofer_4();
const basic_speaker* subwoofer_left();
const basic_speaker* subwoofer_right();
const basic_speaker* left();
const basic_speaker* right();
const basic_speaker* channel_1_speaker();
const basic_speaker* channel_2_speaker();
const basic_speaker* channel_1_sub();
const basic_speaker* channel_2_sub();
const basic_speaker* left_woofer();
const basic_speaker* right_woofer();
const basic_speaker* bass_tower();
const basic_speaker* keelson_90t();
const basic_speaker* keelson_90t_left();
const basic_speaker* keelson_90t_right();
}  // namespace speakers

}  // namespace vyk
