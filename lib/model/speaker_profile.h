#pragma once

#include <string_view>

#include "model/target_profile_serializer.h"

namespace vyk {

/// A system configuration of one device ("Profile 1" .. "Profile 4").
class speaker_profile {
public:
    virtual std::string_view name() const = 0;
    virtual ~speaker_profile() = default;
};

class basic_speaker_profile final : public speaker_profile {
public:
    constexpr explicit basic_speaker_profile(std::string_view name) : name_(name) {}
    std::string_view name() const override { return name_; }

    /// The static profile of that name; throws lookup_error.
    static const basic_speaker_profile* lookup(std::string_view name);

private:
    std::string_view name_;
};

namespace speaker_profiles {
const basic_speaker_profile* profile_1();
const basic_speaker_profile* profile_2();
const basic_speaker_profile* profile_3();
const basic_speaker_profile* profile_4();
}  // namespace speaker_profiles

}  // namespace vyk
