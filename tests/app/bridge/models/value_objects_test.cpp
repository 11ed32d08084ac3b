/*
 * Tests the small value objects shown to QML: a version triple, a menu item that emits invoked,
 * the product-page lookup, and the supported-device, language and serial-number rows. product_url
 * is the shared path. A listed model gives its product page and logs nothing; an unlisted one
 * gives its brand's home page and logs exactly one warning. The supported-device row's website
 * property gives the same two results.
 */
#include "bridge/models/product_url.h"
#include "bridge/models/qmenu_item.h"
#include "bridge/models/qt_rows.h"
#include "bridge/models/qt_vector.h"
#include "bridge/models/qt_version.h"
#include "message_log.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using vyk3_qml_cpp::product_url;
using vyk3_qml_cpp::qmenu_item;
using vyk3_qml_cpp::qt_version_t;
using BRAND = BRAND_WRAPPER::BRAND;

TEST(QtVersion, ShowsItsThreeNumbersToQml) {
    // The arguments are major, minor and build, in that order.
    qt_version_t version(1, 22, 333);
    EXPECT_EQ(version.property("major").toUInt(), 1u);
    EXPECT_EQ(version.property("minor").toUInt(), 22u);
    EXPECT_EQ(version.property("build").toUInt(), 333u);
    EXPECT_EQ(version.property("as_string").toString(), QStringLiteral("1.22.333"));
    // The largest 32-bit unsigned value is printed in full, not as a negative number.
    EXPECT_EQ(qt_version_t(4294967295u, 0, 7).as_string(), QStringLiteral("4294967295.0.7"));
}

TEST(QmenuItem, ShowsItsTextAndPressingItEmitsInvokedOnce) {
    QObject menu;
    // The menu object is the parent, so it deletes the item when the test ends.
    auto* item = new qmenu_item(&menu, QStringLiteral("Export"));
    QSignalSpy invoked(item, &vyk3_qml_cpp::qaction::invoked);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("Export"));
    // The call goes by name through the meta-object, as QML does. It returns false if
    // invoke_action is not a slot or invokable.
    EXPECT_TRUE(QMetaObject::invokeMethod(item, "invoke_action"));
    EXPECT_EQ(invoked.count(), 1);
    EXPECT_EQ(item->parent(), &menu);
}

TEST(ProductUrl, AKnownModelLinksToItsProductPageWithoutWarning) {
    message_log log;
    // The brand passed here is not the one in the page's host, so a listed model's page comes from
    // the model, not the brand.
    const QUrl page = product_url(BRAND::STRANDEL, QStringLiteral("DQ-12"));
    EXPECT_TRUE(page.isValid());
    EXPECT_EQ(page.toString(), QStringLiteral("https://velqor.example/products/dq-12"));
    EXPECT_TRUE(log.all().isEmpty());
}

TEST(ProductUrl, AnUnknownModelFallsBackToItsBrandsHomePageWithOneWarning) {
    struct fallback {
        BRAND brand;
        const char* page;
    };
    // BRAND::ALL has no home page of its own here and gets the same page as the last brand listed.
    const fallback cases[] = {
        {BRAND::PELLORWINDE, "https://pellorwinde.example/"},
        {BRAND::STRANDEL, "https://strandel.example/"},
        {BRAND::VELQOR, "https://velqor.example/"},
        {BRAND::ALL, "https://velqor.example/"},
    };
    for (const auto& c : cases) {
        // A fresh log per case, so the count of one applies to each call on its own.
        message_log log;
        EXPECT_EQ(product_url(c.brand, QStringLiteral("Unlisted 9")).toString(), QString::fromLatin1(c.page))
            << static_cast<int>(c.brand);
        EXPECT_EQ(log.count("Warning: Using brand website. Website not found for model: Unlisted 9"), 1);
        // The warning must be the only message the call produces.
        EXPECT_EQ(log.all().size(), 1);
    }
}

TEST(SupportedDeviceRow, LinksToTheModelsProductPageOrItsBrandsHomePage) {
    // The list owns the two appended rows and deletes them when it goes.
    vyk3_qml_cpp::qt_vector<vyk3_qml_cpp::qt_supported_device_information> models;
    models.append(new vyk3_qml_cpp::qt_supported_device_information(BRAND::VELQOR, "DQ-8", "Velqor"));
    models.append(new vyk3_qml_cpp::qt_supported_device_information(BRAND::STRANDEL, "Unlisted 9", "Strandel"));
    EXPECT_EQ(models.rows()[0]->property("website").toUrl().toString(),
              QStringLiteral("https://velqor.example/products/dq-8"));
    EXPECT_EQ(models.rows()[1]->property("website").toUrl().toString(), QStringLiteral("https://strandel.example/"));
    EXPECT_EQ(models.rows()[1]->property("model_name").toString(), QStringLiteral("Unlisted 9"));
    EXPECT_EQ(models.rows()[1]->property("brand_name").toString(), QStringLiteral("Strandel"));
}

TEST(LanguageRow, KeepsItsThreeTextsInOrder) {
    const vyk3_qml_cpp::qt_language_entry entry("Deutsch", "flag_de.png", "de");
    EXPECT_EQ(entry.property("label").toString(), QStringLiteral("Deutsch"));
    EXPECT_EQ(entry.property("image_name").toString(), QStringLiteral("flag_de.png"));
    EXPECT_EQ(entry.property("language_code").toString(), QStringLiteral("de"));
    // The serial-number row shows its text under the property name "name".
    EXPECT_EQ(vyk3_qml_cpp::qt_serial_number("CAL-77").property("name").toString(), QStringLiteral("CAL-77"));
}
