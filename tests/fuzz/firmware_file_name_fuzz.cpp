// The name of the update file the user picks, checked against the build number
// its header holds: four bytes of build number, then the name. An accepted name
// must spell out a version the device can report, so that the check after the
// update compares like with like.

#include <cstdint>
#include <regex>
#include <string>

#include <fmt/format.h>

#include "fuzz_support.h"
#include "procedures/firmware_update_proc_impl.h"

namespace {

bool fits_u32(const std::string& digits) {
    return digits.size() < 10 || (digits.size() == 10 && digits <= "4294967295");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    std::uint32_t build = 0;
    for (int i = 0; i < 4; ++i) build |= static_cast<std::uint32_t>(in.byte()) << (8 * i);
    const std::string name(in.rest());
    const bool accepted = vyk::firmware_file_name_carries_build(name, build);

    // The rule written once more as a pattern; long names only cost time.
    if (name.size() > 512) return 0;
    static const std::regex tail(R"( v(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.([0-9]+)\.upd$)");
    std::smatch m;
    const bool matches = std::regex_search(name, m, tail) && fits_u32(m[1].str()) && fits_u32(m[2].str()) &&
                         m[3].str() == fmt::format("{}", build);
    VYK_FUZZ_CHECK(accepted == matches);
    if (accepted) {
        const auto major = std::stoul(m[1].str());
        const auto minor = std::stoul(m[2].str());
        VYK_FUZZ_CHECK(name.ends_with(fmt::format(" v{}.{}.{}.upd", major, minor, build)));
    }
    return 0;
}
