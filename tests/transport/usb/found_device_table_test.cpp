#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "transport/usb/found_device_table.h"

using vyk::mini_pals::discovery_and_connection::found_device_table;

namespace {

struct record {
    std::string name;
    std::size_t id = 0;
    bool pending = false;
};

// Finds `name` again or adds it under the id the table gives.
template <typename Table>
auto see(Table& table, const std::string& name) {
    return table.lock().mark_or_add([&](const record& r) { return r.name == name; },
                                    [&](auto id) { return record{name, id}; });
}

template <typename Table>
std::vector<std::string> take_all(Table& table) {
    std::vector<std::string> taken;
    auto access = table.lock();
    while (const auto r = access.take_next_pending()) {
        EXPECT_FALSE(r->pending);
        taken.push_back(r->name);
    }
    return taken;
}

// A full table adds nothing more but still finds the records it has.
template <typename Table>
void expect_full(Table& table, const std::string& known) {
    SCOPED_TRACE(known);
    take_all(table);
    EXPECT_EQ(see(table, "new"), std::nullopt);
    EXPECT_TRUE(see(table, known).has_value());
    EXPECT_EQ(take_all(table), std::vector<std::string>{known});
}

}  // namespace

TEST(FoundDeviceTable, ReportsPendingRecordsOnceInOrderOfFirstDiscovery) {
    found_device_table<record> table;
    EXPECT_EQ(see(table, "a"), 0u);
    EXPECT_EQ(see(table, "b"), 1u);
    EXPECT_EQ(see(table, "c"), 2u);
    EXPECT_EQ(see(table, "b"), 1u);  // found again within the search: still one record
    EXPECT_EQ(take_all(table), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(take_all(table), std::vector<std::string>{});

    // found again in another order: reported in the order of first discovery
    EXPECT_EQ(see(table, "c"), 2u);
    EXPECT_EQ(see(table, "a"), 0u);
    EXPECT_EQ(take_all(table), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(table.lock().size(), 3u);
}

TEST(FoundDeviceTable, FindsRecordsByIdsThatAreNeverReused) {
    found_device_table<record, std::uint16_t> table;
    for (const char* name : {"a", "b", "c"}) see(table, name);
    take_all(table);
    const auto b = table.lock().find(1);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->name, "b");
    EXPECT_EQ(b->id, 1u);
    EXPECT_FALSE(b->pending);
    EXPECT_FALSE(table.lock().find(3).has_value());
    EXPECT_FALSE(table.lock().find(65535).has_value());
    // a later record gets the next id; the earlier ones keep theirs
    EXPECT_EQ(see(table, "d"), 3u);
    EXPECT_EQ(table.lock().find(3)->name, "d");
    EXPECT_EQ(table.lock().find(0)->name, "a");
}

TEST(FoundDeviceTable, FullTableAddsNothingButStillMarksKnownRecords) {
    found_device_table<record> capped(2);
    see(capped, "a");
    see(capped, "b");
    expect_full(capped, "b");
    EXPECT_EQ(capped.lock().size(), 2u);

    // 8-bit ids: at most 256 records whatever the capacity, so no id is given twice
    found_device_table<record, std::uint8_t> small_ids(1000);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(see(small_ids, std::to_string(i)), i);
    expect_full(small_ids, "255");
    EXPECT_EQ(small_ids.lock().size(), 256u);
}
