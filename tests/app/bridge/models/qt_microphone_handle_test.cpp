/*
 * A table test of qt_microphone_handle. Each row sets a descriptor's kind, model and brand, then
 * checks the name, image and manufacturer the handle reports, and that needs_serial_number is
 * always false.
 */
#include "bridge/models/qt_microphone_handle.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <string>

using vyk3_qml_cpp::qt_microphone_handle;

TEST(QtMicrophoneHandle, NamesPicturesAndMakersFollowTheDescriptor) {
    struct row {
        std::int32_t kind, model, brand;
        const char* name;
        const char* image;
        const char* manufacturer;
    };
    // Kind 3 gives "Demo" whatever the model and brand. Kind 0 with model 3 shares the name
    // "Basic" but shows the default picture. Model 4 gives an empty name and image, and brand 3 an
    // empty manufacturer.
    const row rows[] = {
        {3, 0, 1, "Demo", "microphone_default.png", "Velqor"},
        {3, 9, 7, "Demo", "microphone_default.png", "Velqor"},
        {0, 0, 0, "Classic", "microphone_classic.png", "Velqor"},
        {0, 1, 1, "Basic", "microphone_dual_jack.png", "Strandel"},
        {0, 2, 2, "Pro", "microphone_pro.png", "Pellorwinde"},
        {0, 3, 0, "Basic", "microphone_default.png", "Velqor"},
        {0, 4, 2, "", "", "Pellorwinde"},
        {0, 1, 3, "Basic", "microphone_dual_jack.png", ""},
    };
    for (const auto& r : rows) {
        vyk::microphone_descriptor descriptor;
        descriptor.kind = r.kind;
        descriptor.model = r.model;
        descriptor.brand = r.brand;
        const qt_microphone_handle handle(descriptor);
        // Labels each failure with its kind/model/brand, for example "0/1/3".
        const std::string where = std::to_string(r.kind) + "/" + std::to_string(r.model) + "/" + std::to_string(r.brand);
        EXPECT_EQ(handle.property("name").toString(), QString::fromLatin1(r.name)) << where;
        EXPECT_EQ(handle.property("image_src").toString(), QString::fromLatin1(r.image)) << where;
        EXPECT_EQ(handle.property("manufacturer").toString(), QString::fromLatin1(r.manufacturer)) << where;
        EXPECT_FALSE(handle.property("needs_serial_number").toBool()) << where;
    }
}
