/*
 * Declares a sample rate as a name paired with a value in Hz, together with the accessors to the
 * fixed set of rates. Code holds rates through the abstract interface and gets concrete ones from
 * the accessors or from basic_sampling_frequency::lookup.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/target_profile_serializer.h"

namespace vyk {

/// A sample rate of a device ("48 kHz" and the like).
class sampling_frequency {
public:
    virtual std::string_view name() const = 0;
    // In Hz, e.g. 44100.0 for "44.1 kHz".
    virtual double rate() const = 0;
    virtual ~sampling_frequency() = default;
};

class basic_sampling_frequency final : public sampling_frequency {
public:
    basic_sampling_frequency(std::string name, double rate) : name_(std::move(name)), rate_(rate) {}
    std::string_view name() const override { return name_; }
    double rate() const override { return rate_; }

    /// The static frequency of that name; throws lookup_error.
    static const basic_sampling_frequency* lookup(std::string_view name);

private:
    std::string name_;
    double rate_;
};

namespace sampling_frequencies {
// Each accessor returns the same object on every call, so rates can be compared by pointer.
const basic_sampling_frequency* khz_32();
const basic_sampling_frequency* khz_44_1();
const basic_sampling_frequency* khz_48();
const basic_sampling_frequency* khz_64();
const basic_sampling_frequency* khz_88_2();
const basic_sampling_frequency* khz_96();
const basic_sampling_frequency* khz_128();
const basic_sampling_frequency* khz_176_4();
const basic_sampling_frequency* khz_192();
const basic_sampling_frequency* khz_46_875();
const basic_sampling_frequency* khz_3();
}  // namespace sampling_frequencies

}  // namespace vyk
