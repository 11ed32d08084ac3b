// A PDF document as the report's text-layer correction reads it, whatever the
// bytes: it comes back as it was, or, when the correction changed it, both
// the document given and the one returned have a cross-reference table that
// finds each object where that object starts, and hold the same objects.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "bridge/report/pdf_text_layer.h"
#include "fuzz_support.h"

// Fontconfig keeps part of the configuration it loads when Qt's font
// database first starts past the leak check at exit; it is suppressed by the
// function that loads it, which needs the slow unwinder (the system's
// libraries keep no frame pointers). In other builds these are unused.
extern "C" {
const char* __lsan_default_suppressions() { return "leak:FcInitLoadConfigAndFonts\n"; }
const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
}

namespace {

void quiet_text_layer_messages(QtMsgType, const QMessageLogContext&, const QString&) {}

/// The correction looks the documents' fonts up in the font database, which
/// needs a GUI application.
bool start_text_layer_application() {
    static int argc = 1;
    static char name[] = "text_layer_fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&quiet_text_layer_messages);
    // Kept to the end of the process, whose static objects it outlives.
    static const QGuiApplication* const application = new QGuiApplication(argc, argv);
    return application != nullptr;
}

/// Whether `document`'s startxref names a table of one section ("xref",
/// "0 <count>", entries of 20 bytes) whose every entry in use holds the
/// offset where its object ("<number> 0 obj") starts.
bool table_finds_each_object(const QByteArray& document) {
    const int startxref = document.lastIndexOf("startxref\n");
    if (startxref < 0) return false;
    bool ok = false;
    const int xref = document.mid(startxref + 10).split('\n').value(0).trimmed().toInt(&ok);
    if (!ok || xref < 0 || !document.mid(xref).startsWith("xref\n0 ")) return false;
    const int entries = document.indexOf('\n', xref + 7) + 1;
    if (entries <= 0) return false;
    const int count = document.mid(xref + 7, entries - 1 - xref - 7).trimmed().toInt(&ok);
    if (!ok || count < 0 || count > (document.size() - entries) / 20) return false;
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = document.mid(entries + 20 * i, 20);
        if (entry.at(17) != 'n') continue;
        const int offset = entry.left(10).toInt(&ok);
        if (!ok || offset < 0 || !document.mid(offset).startsWith(QByteArray::number(i) + " 0 obj")) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = start_text_layer_application();
    (void)started;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QByteArray output = vyk3_qml_cpp::with_ideographs_in_text_layer(input);
    if (output == input) return 0;
    VYK_FUZZ_CHECK(table_finds_each_object(input));
    VYK_FUZZ_CHECK(table_finds_each_object(output));
    VYK_FUZZ_CHECK(output.count("endobj") == input.count("endobj"));
    return 0;
}
