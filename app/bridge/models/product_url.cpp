/*
 * Looks up a model's product page in a fixed table keyed by the exact model name, and when the
 * model is missing falls back to the home page of the given brand, logging the name it could not
 * find. Both results are parsed in tolerant mode.
 */
#include "bridge/models/product_url.h"

#include <QDebug>
#include <QHash>

namespace vyk3_qml_cpp {
namespace {

// Addresses under the reserved .example domain: the real catalogue pages are
// filled in by whoever packages the program for a maker.
const QHash<QString, QString>& product_pages() {
    // Built once, on the first call, as a function-local static. Keys match case-sensitively and
    // in full, so a name that differs only in case or spacing gets the brand page.
    static const QHash<QString, QString> pages{
        {QStringLiteral("DQ-8"), QStringLiteral("https://velqor.example/products/dq-8")},
        {QStringLiteral("DQ-10"), QStringLiteral("https://velqor.example/products/dq-10")},
        {QStringLiteral("DQ-12"), QStringLiteral("https://velqor.example/products/dq-12")},
        {QStringLiteral("DQ-15"), QStringLiteral("https://velqor.example/products/dq-15")},
        {QStringLiteral("DQ-18"), QStringLiteral("https://velqor.example/products/dq-18")},
        {QStringLiteral("KVR-C5"), QStringLiteral("https://velqor.example/products/kvr-c5")},
        {QStringLiteral("KVR-C7"), QStringLiteral("https://velqor.example/products/kvr-c7")},
        {QStringLiteral("KVR-C11"), QStringLiteral("https://velqor.example/products/kvr-c11")},
        {QStringLiteral("TVP-E7"), QStringLiteral("https://velqor.example/products/tvp-e7")},
        {QStringLiteral("TVP-E9"), QStringLiteral("https://velqor.example/products/tvp-e9")},
        {QStringLiteral("Wireless Amplifier"), QStringLiteral("https://pellorwinde.example/wireless-amplifier")},
        {QStringLiteral("Wireless Speaker"), QStringLiteral("https://pellorwinde.example/wireless-speaker")},
        {QStringLiteral("Hx Amp"), QStringLiteral("https://strandel.example/hx/amp")},
        {QStringLiteral("Hx Aria"), QStringLiteral("https://strandel.example/hx/aria")},
        {QStringLiteral("Hx Aria Mini"), QStringLiteral("https://strandel.example/hx/aria-mini")},
        {QStringLiteral("Hx Tower"), QStringLiteral("https://strandel.example/hx/tower")},
        {QStringLiteral("STR-2CH"), QStringLiteral("https://strandel.example/str-2ch")},
    };
    return pages;
}

// Two brands have their own case; every other value of the enum, including any added later, gets
// the default home page.
QString brand_home_page(BRAND_WRAPPER::BRAND brand) {
    switch (brand) {
        case BRAND_WRAPPER::BRAND::PELLORWINDE:
            return QStringLiteral("https://pellorwinde.example/");
        case BRAND_WRAPPER::BRAND::STRANDEL:
            return QStringLiteral("https://strandel.example/");
        default:
            return QStringLiteral("https://velqor.example/");
    }
}

}  // namespace

QUrl product_url(BRAND_WRAPPER::BRAND brand, const QString& model_name) {
    const auto& pages = product_pages();
    const auto it = pages.constFind(model_name);
    if (it != pages.constEnd()) return QUrl(*it, QUrl::TolerantMode);
    // The exact name that was not found is logged without quotes, so it can be compared with the
    // table's keys.
    qDebug().noquote() << "Warning: Using brand website. Website not found for model:" << model_name;
    return QUrl(brand_home_page(brand), QUrl::TolerantMode);
}

}  // namespace vyk3_qml_cpp
