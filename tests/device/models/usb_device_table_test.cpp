/*
 * Checks the shape of the USB device catalog that usb_device_table returns. It covers row counts,
 * unique model codes, unique vendor/product/release identities, and how rows split by release
 * number and interface GUID. It also checks parse_interface_guid on braced and malformed texts.
 * Finally it checks that four multi-zone model codes each appear once under their brand's vendor
 * id. The tests only read the shared table, so they need no setup and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "device/models/usb_device_table.h"

using namespace vyk::mini_pals::discovery_and_connection;

TEST(UsbDeviceTable, CatalogShape) {
    const auto& table = usb_device_table();
    // The three category counts below (49 + 2 + 22 = 73) must add up to this size, so adding a row
    // means updating this value and the matching count.
    ASSERT_EQ(table.size(), 73u);
    int plain = 0, renesas = 0, with_release = 0;
    std::map<usb_interface_guid, int> subwoofer_guids;
    std::set<std::string> codes;
    std::set<std::tuple<int, int, int>> identities;
    for (const auto& e : table) {
        EXPECT_FALSE(e.model_code.empty());
        EXPECT_FALSE(e.display_name.empty());
        EXPECT_TRUE(codes.insert(e.model_code).second) << e.model_code;
        // no two rows can take the same device
        EXPECT_TRUE(identities.insert({e.vendor_id, e.product_id, e.release_number}).second) << e.model_code;
        // Rows fall into three groups. Renesas rows must have no release number (-1). Plain rows
        // have -1 without the renesas flag. The rest carry a release number in 0x0100..0x0120 and
        // are tallied by interface GUID.
        if (e.renesas) {
            ++renesas;
            EXPECT_EQ(e.release_number, -1);
        } else if (e.release_number == -1) {
            ++plain;
        } else {
            ++with_release;
            EXPECT_GE(e.release_number, 0x0100);
            EXPECT_LE(e.release_number, 0x0120);
            ++subwoofer_guids[e.interface_guid];
        }
    }
    EXPECT_EQ(plain, 49);
    EXPECT_EQ(renesas, 2);
    EXPECT_EQ(with_release, 22);
    ASSERT_EQ(subwoofer_guids.size(), 2u);
    std::set<int> sharing;
    for (const auto& [guid, count] : subwoofer_guids) sharing.insert(count);
    // The 22 release-numbered rows use exactly two GUIDs: one used by a single row and one shared
    // by 21. The map is ordered by GUID, not by count, so the counts are compared as a set.
    EXPECT_EQ(sharing, (std::set<int>{1, 21}));
    // rows that answer to the same ids always carry a release number
    for (const auto& a : table)
        for (const auto& b : table)
            if (&a != &b && a.vendor_id == b.vendor_id && a.product_id == b.product_id) {
                EXPECT_NE(a.release_number, -1) << a.model_code << " / " << b.model_code;
            }
}

TEST(UsbDeviceTable, ParsesBracedGuids) {
    // Hex digits parse in either case, and the 16 bytes come out in the order the text gives them.
    const auto guid = parse_interface_guid("{01234567-89AB-cdef-0011-223344556677}");
    ASSERT_TRUE(guid);
    EXPECT_EQ(*guid, (usb_interface_guid{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x11, 0x22, 0x33,
                                         0x44, 0x55, 0x66, 0x77}));
    // Each bad text breaks one rule: it is empty, has no braces, has a short or long last group,
    // has misplaced hyphens, or has a non-hex digit.
    for (const char* bad : {"", "01234567-89AB-CDEF-0011-223344556677", "{01234567-89AB-CDEF-0011-22334455667}",
                            "{01234567-89AB-CDEF-0011-2233445566778}", "{0123456789AB-CDEF-0011-2233-44556677}",
                            "{01234567-89AB-CDEF-0011-22334455667G}"}) {
        EXPECT_FALSE(parse_interface_guid(bad)) << bad;
    }
}

TEST(UsbDeviceTable, MultiZoneRowsSitOnTheVendorOfTheirBrand) {
    const struct {
        const char* code;
        std::uint16_t vendor;
    } rows[] = {{"RZN4", velqor_usb_vendor_id}, {"RZN8", velqor_usb_vendor_id},
                {"PWZ4", pellorwinde_usb_vendor_id}, {"PWZ8", pellorwinde_usb_vendor_id}};
    for (const auto& row : rows) {
        int found = 0;
        for (const auto& e : usb_device_table()) {
            if (e.model_code != row.code) continue;
            ++found;
            EXPECT_EQ(e.vendor_id, row.vendor) << row.code;
        }
        // found counts matches across the whole table, so a code listed twice fails here just as a
        // missing code does.
        EXPECT_EQ(found, 1) << row.code;
    }
}
