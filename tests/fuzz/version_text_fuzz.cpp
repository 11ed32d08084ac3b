// A release version text as the update server sends it. The parser either
// refuses the text with one of its two messages or returns a version whose
// text form parses back to the same version; the comparison agrees with it.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QString>
#include <QtGlobal>

#include "bridge/downloads/release_version.h"
#include "fuzz_support.h"

namespace {

namespace q = vyk3_qml_cpp;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
const bool installed = (qInstallMessageHandler(&quiet), true);

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)installed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    q::release_version parsed;
    try {
        parsed = q::parse_release_version(text);
    } catch (const std::invalid_argument& e) {
        const std::string_view message = e.what();
        VYK_FUZZ_CHECK(message == q::version_format_error ||
                       starts_with(message, "version strings must have format w.x.y.z, got leftover: "));
        return 0;
    }
    const std::string shown = q::release_version_text(parsed);
    VYK_FUZZ_CHECK(q::parse_release_version(shown) == parsed);

    // The same text through the update check (as UTF-8, as it is read from the
    // version file): when it survives the trip unchanged, so does the verdict.
    const QString fetched = QString::fromStdString(text);
    if (fetched.toStdString() == text) {
        const auto result = q::compare_fetched_version(fetched, QStringLiteral("1.11.3"));
        const bool newer = parsed > q::release_version{1, 11, 3, 0};
        VYK_FUZZ_CHECK(result.outcome == (newer ? q::update_check_result::verdict::newer
                                                : q::update_check_result::verdict::not_newer));
        VYK_FUZZ_CHECK(result.fetched == parsed);
    }
    return 0;
}
