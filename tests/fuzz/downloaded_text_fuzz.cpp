// A downloaded text file (the update channel's version file) as the program
// reads it back: one line, whatever the bytes, and the update check then either
// judges it or reports it unparsable, without any other failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>
#include <QtGlobal>

#include "bridge/downloads/file_controller.h"
#include "bridge/downloads/release_version.h"
#include "fuzz_support.h"

namespace {

namespace q = vyk3_qml_cpp;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
const bool installed = (qInstallMessageHandler(&quiet), true);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)installed;
    static const vyk::fuzz::scratch_folder folder;
    const auto path = folder.file("version.json");
    vyk::fuzz::write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));

    const QString text = q::file_controller::read_text_file(QString::fromStdString(path.string()));
    VYK_FUZZ_CHECK(!text.contains(QLatin1Char('\n')));
    VYK_FUZZ_CHECK(text.size() <= static_cast<int>(size));

    const auto result = q::compare_fetched_version(text, QStringLiteral("1.11.3"));
    VYK_FUZZ_CHECK((result.outcome == q::update_check_result::verdict::unparsable) == !result.error.isEmpty());
    if (text.isEmpty()) {
        VYK_FUZZ_CHECK(result.outcome == q::update_check_result::verdict::not_newer);
    }
    return 0;
}
