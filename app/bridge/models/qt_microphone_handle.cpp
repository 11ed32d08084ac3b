/*
 * Works out, once in the constructor, the name, picture file and manufacturer that a
 * microphone-selection row shows. The choice rests on the descriptor's kind, model and brand
 * numbers, and every shown text goes through Qt translation.
 */
#include "bridge/models/qt_microphone_handle.h"

#include <QCoreApplication>

namespace vyk3_qml_cpp {
namespace {

// Translates under the context "qt_microphone_handle", so translation files list these strings
// under that class name.
QString tr(const char* text) { return QCoreApplication::translate("qt_microphone_handle", text); }

QString manufacturer_of(std::int32_t brand) {
    switch (brand) {
        case 0: return tr("Velqor");
        case 1: return tr("Strandel");
        case 2: return tr("Pellorwinde");
        default: return {};
    }
}

}  // namespace

qt_microphone_handle::qt_microphone_handle(const vyk::microphone_descriptor& descriptor, QObject* parent)
    : QObject(parent) {
    // The demo microphone looks the same whatever model and brand it reports.
    if (descriptor.kind == vyk::demo_microphone_kind) {
        name_ = tr("Demo");
        image_src_ = QStringLiteral("microphone_default.png");
        manufacturer_ = tr("Velqor");
        return;
    }
    // An unknown model number leaves the name and picture empty, but the manufacturer is still set
    // from the brand. Models 1 and 3 share the name "Basic" and differ only in picture.
    switch (descriptor.model) {
        case 0:
            name_ = tr("Classic");
            image_src_ = QStringLiteral("microphone_classic.png");
            break;
        case 1:
            name_ = tr("Basic");
            image_src_ = QStringLiteral("microphone_dual_jack.png");
            break;
        case 2:
            name_ = tr("Pro");
            image_src_ = QStringLiteral("microphone_pro.png");
            break;
        case 3:
            name_ = tr("Basic");
            image_src_ = QStringLiteral("microphone_default.png");
            break;
        default:
            break;
    }
    manufacturer_ = manufacturer_of(descriptor.brand);
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_microphone_handle.cpp"
