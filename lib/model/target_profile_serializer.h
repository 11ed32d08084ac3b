#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vyk {

class speaker_profile;
class measurement_position;
class sampling_frequency;
class speaker_combination;
class speaker;

/// Turns names stored in files into the static model objects. Every device
/// profile implements it; the static lookups of the model objects are the
/// default.
class target_profile_serializer {
public:
    /// A name that matched nothing.
    class lookup_error : public std::runtime_error {
    public:
        lookup_error(const char* message, std::string_view name) : std::runtime_error(message), name_(name) {}
        const std::string& name() const noexcept { return name_; }

    private:
        std::string name_;
    };

    virtual const speaker_profile* lookup_speaker_profile(std::string_view name) const = 0;
    virtual const measurement_position* lookup_measurement_position(std::string_view name) const = 0;
    virtual const sampling_frequency* lookup_sampling_frequency(std::string_view name) const = 0;
    virtual const speaker_combination* lookup_speaker_combination(std::string_view name) const = 0;
    virtual const speaker* lookup_speaker(std::string_view name) const = 0;

protected:
    ~target_profile_serializer() = default;
};

}  // namespace vyk
