#pragma once

#include <string>
#include <string_view>

#include "model/target_profile_serializer.h"

namespace vyk {

/// A group of speakers set up together ("Fronts", "Subwoofers", ...).
class speaker_combination {
public:
    virtual std::string_view name() const = 0;
    virtual bool is_subwoofer() const = 0;
    virtual ~speaker_combination() = default;
};

class basic_speaker_combination final : public speaker_combination {
public:
    basic_speaker_combination(std::string name, bool is_subwoofer)
        : name_(std::move(name)), is_subwoofer_(is_subwoofer) {}
    std::string_view name() const override { return name_; }
    bool is_subwoofer() const override { return is_subwoofer_; }

    /// The static combination of that name (also the older "Subwoofer 1 ");
    /// throws lookup_error. The placeholder combination "none" is not found.
    static const basic_speaker_combination* lookup(std::string_view name);

private:
    std::string name_;
    bool is_subwoofer_;
};

namespace speaker_combinations {
const basic_speaker_combination* fronts();
const basic_speaker_combination* wides();
const basic_speaker_combination* centers();
const basic_speaker_combination* surrounds();
const basic_speaker_combination* backs();
const basic_speaker_combination* heights_1();
const basic_speaker_combination* heights_2();
const basic_speaker_combination* heights_3();
const basic_speaker_combination* keelsons_90t();
const basic_speaker_combination* subwoofers();
const basic_speaker_combination* subwoofer_1();
const basic_speaker_combination* subwoofer_2();
const basic_speaker_combination* subwoofer_3();
const basic_speaker_combination* subwoofer_4();
const basic_speaker_combination* channel_1_speaker();
const basic_speaker_combination* channel_2_speaker();
const basic_speaker_combination* channel_1_sub();
const basic_speaker_combination* channel_2_sub();
/// The combination of the placeholder speaker "None"; unknown to the lookup.
const basic_speaker_combination* none();
}  // namespace speaker_combinations

}  // namespace vyk
