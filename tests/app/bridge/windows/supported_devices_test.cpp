// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "facade/vyk_lib.h"
#include "profiles/catalog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include "bridge/windows/qwindow_supported_devices.h"

namespace vyk3_qml_cpp {
namespace {

using BRAND = BRAND_WRAPPER::BRAND;

// Gathers the model names of the window's current rows in display order, so comparing two lists
// also checks their order.
QStringList names_of(const qwindow_supported_devices& window) {
    QStringList names;
    for (const auto* row : window.rows().rows()) names << row->model_name();
    return names;
}

// The members are built in declaration order, not initializer order: owner exists before list and
// window, which both take its address.
struct window_fixture {
    explicit window_fixture(qwindow_supported_devices::brand_table table)
        : list(new qt_vector<qt_supported_device_information>(&owner)), window(&owner, list, std::move(table)) {}
    QObject owner;
    qt_vector<qt_supported_device_information>* list;
    qwindow_supported_devices window;
};

// The program's own catalogue, as the back end hands it to the window.
qwindow_supported_devices::brand_table program_table() {
    // The program catalogue is installed before the library is made, and the library then reports
    // its models grouped by brand.
    vyk::profiles::install_program_catalog();
    vyk::vyk_lib_impl library(nullptr, "/nonexistent/firmware/");
    return library.models_by_brand();
}

// ALL must give the same names in the same order as VELQOR, with every row's brand shown as
// "Velqor". None of the three excluded names may appear under any of the three brands.
TEST(supported_devices, all_lists_the_makers_brand_without_the_three_excluded_models) {
    window_fixture f(program_table());

    f.window.select_brand(BRAND::VELQOR);
    const QStringList velqor = names_of(f.window);
    f.window.select_brand(BRAND::ALL);

    EXPECT_EQ(names_of(f.window), velqor);
    EXPECT_FALSE(velqor.isEmpty());
    for (const auto* row : f.window.rows().rows()) EXPECT_EQ(row->brand_name(), QStringLiteral("Velqor"));
    // Streaming the excluded name into the expectation labels whichever name and brand pair fails.
    for (const BRAND brand : {BRAND::PELLORWINDE, BRAND::STRANDEL, BRAND::VELQOR}) {
        f.window.select_brand(brand);
        for (const char* excluded : {"Hx Link", "Wireless Link", "MNI-11"}) {
            EXPECT_FALSE(names_of(f.window).contains(QString::fromUtf8(excluded))) << excluded;
        }
    }
}

// Key 2 holds the Strandel models and key 1 the Pellorwinde ones. Selecting the same brand twice
// must rebuild the rows both times, not skip the second selection.
TEST(supported_devices, each_brand_lists_its_catalogue_models_in_order_and_twice_the_same) {
    window_fixture f({{1, {"Wireless Amplifier", "Wireless Link"}}, {2, {"Hx Amp", "Hx Tower"}}, {3, {"KVR-C5"}}});
    QSignalSpy changed(&f.window, &qwindow_supported_devices::devices_changed);
    QSignalSpy removed(f.list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(f.list, &QAbstractItemModel::rowsInserted);

    f.window.select_brand(BRAND::STRANDEL);
    f.window.select_brand(BRAND::STRANDEL);

    EXPECT_EQ(names_of(f.window), (QStringList{"Hx Amp", "Hx Tower"}));
    EXPECT_EQ(f.window.rows().rows()[0]->brand_name(), QStringLiteral("Strandel"));
    EXPECT_EQ(f.window.rows().rows()[0]->website(), QUrl(QStringLiteral("https://strandel.example/hx/amp")));
    // Two selections give two notices even though the brand did not change.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(removed.count(), 1);  // the whole list at once, and nothing to remove the first time
    // Two rows per selection over two selections gives 4.
    EXPECT_EQ(inserted.count(), 4);  // one notice a row

    f.window.select_brand(BRAND::PELLORWINDE);
    // Key 1 lists two names, but "Wireless Link" is excluded, so only one row remains.
    EXPECT_EQ(names_of(f.window), (QStringList{"Wireless Amplifier"}));
}

// A Qt message handler is a plain function pointer and cannot capture, so the captured messages
// live in a namespace-scope list that is cleared before use.
QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured << message; }

TEST(supported_devices, a_model_without_a_product_page_links_to_its_brand_with_a_warning) {
    window_fixture f({{2, {"Hx Prototype"}}});
    captured.clear();
    // The handler is installed only around the selection and restored before any assertion, so a
    // failing ASSERT cannot leave it in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    f.window.select_brand(BRAND::STRANDEL);
    qInstallMessageHandler(previous);

    ASSERT_EQ(f.window.rows().rows().size(), 1u);
    // With no product page for the model, the row falls back to the brand's root URL.
    EXPECT_EQ(f.window.rows().rows()[0]->website(), QUrl(QStringLiteral("https://strandel.example/")));
    EXPECT_TRUE(captured.contains(
        QStringLiteral("Warning: Using brand website. Website not found for model: Hx Prototype")))
        << captured.join('\n').toStdString();
}

// Two writes must give two notices, whatever value shown started with.
TEST(supported_devices, shown_is_announced_on_every_write) {
    window_fixture f({});
    QSignalSpy changes(&f.window, &qwindow_supported_devices::shown_changed);
    f.window.set_shown(false);
    f.window.set_shown(true);
    EXPECT_TRUE(f.window.shown());
    EXPECT_EQ(changes.count(), 2);
}

}  // namespace
}  // namespace vyk3_qml_cpp
