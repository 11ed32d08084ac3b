// Texts a device sends for numbers, flags and versions, checked against the C
// library's conversions where the rules are the standard ones.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <clocale>
#include <cstdlib>
#include <string>

#include "device/commands/device_text.h"
#include "fuzz_support.h"
#include "model/version.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// strtol and strtod follow the process locale; the readers must not.
void use_c_locale_once() {
    static const bool set = std::setlocale(LC_ALL, "C") != nullptr;
    (void)set;
}

void check_int(const std::string& text) {
    const auto value = vyk::read_device_int(text);
    errno = 0;
    char* end = nullptr;
    const long long reference = std::strtoll(text.c_str(), &end, 10);
    const bool converted = end != text.c_str() && errno != ERANGE && reference >= INT32_MIN && reference <= INT32_MAX;
    VYK_FUZZ_CHECK(value.has_value() == converted);
    if (value) VYK_FUZZ_CHECK(*value == reference);
}

void check_double(const std::string& text) {
    const auto value = vyk::read_device_double(text);
    // Only plain decimal texts: strtod also reads hexadecimal and named values.
    if (text.find_first_not_of("0123456789.eE+- \t\n\v\f\r") != std::string::npos) return;
    errno = 0;
    char* end = nullptr;
    const double reference = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        VYK_FUZZ_CHECK(!value);
        return;
    }
    if (errno == ERANGE) return;  // the readers' rule for tiny values is their own
    VYK_FUZZ_CHECK(value.has_value() && *value == reference);
}

void check_version(const std::string& text) {
    const auto version = vyk::read_device_version(text);
    if (!version) return;
    VYK_FUZZ_CHECK(vyk::version_t::parse(vyk::to_string(*version)) == *version);
    VYK_FUZZ_CHECK(std::count(text.begin(), text.end(), '.') >= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    use_c_locale_once();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto flag = vyk::read_device_bool(text);
    VYK_FUZZ_CHECK(flag.has_value() == (text.size() == 1 && is_digit(text[0])));
    // The C functions stop at a NUL; the readers see the whole view, so only the
    // text before a NUL is compared.
    const std::string c_text = text.substr(0, text.find('\0'));
    if (c_text.size() == text.size()) {
        check_int(text);
        check_double(text);
    } else {
        (void)vyk::read_device_int(text);
        (void)vyk::read_device_double(text);
    }
    check_version(text);
    const auto any = vyk::read_device_text(text);
    VYK_FUZZ_CHECK(any.has_value() == !text.empty());
    return 0;
}
