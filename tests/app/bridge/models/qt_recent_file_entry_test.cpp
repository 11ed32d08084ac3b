/*
 * Tests the QML-facing wrapper for one recent-file row and the device record inside it. Each
 * wrapper is built from a vyk::recent_file_entry value and read back through Qt properties and
 * getters. The tests check how texts and ticks are converted, and how the shown file name comes
 * from the path. They also check that an entry keeps its values after the vector it was read from
 * is replaced. recent_list_over builds a qt_readonly_vector whose row callback makes a new
 * qt_recent_file_entry on every read, so whoever casts the result out of the variant owns it and
 * must delete it.
 */
#include "bridge/models/qt_readonly_vector.h"
#include "bridge/models/qt_recent_file_entry.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <vector>

using vyk3_qml_cpp::qt_device_information;
using vyk3_qml_cpp::qt_readonly_vector;
using vyk3_qml_cpp::qt_recent_file_entry;

namespace {

// Holds a pointer to the test's vector, without owning it. The count and row callbacks downcast
// the base holder back to this type to reach the pointer.
struct recent_holder : qt_readonly_vector::cdata_holder {
    const std::vector<vyk::recent_file_entry>* rows = nullptr;
};

// Made as the launch screen makes its list: a fresh entry per read, owned by
// whoever reads it (here the test).
std::unique_ptr<qt_readonly_vector> recent_list_over(const std::vector<vyk::recent_file_entry>& rows) {
    auto holder = std::make_shared<recent_holder>();
    // Only the address is stored, so the list sees any later change to the caller's vector,
    // including a replacement. The vector must outlive the list.
    holder->rows = &rows;
    return std::make_unique<qt_readonly_vector>(
        holder,
        [](const qt_readonly_vector::cdata_holder& h) {
            return static_cast<int>(static_cast<const recent_holder&>(h).rows->size());
        },
        [](const qt_readonly_vector::cdata_holder& h, int r, int) {
            // The column argument is ignored. at() bounds-checks, but the view refuses
            // out-of-range rows before it calls this callback.
            const auto& row = static_cast<const recent_holder&>(h).rows->at(static_cast<std::size_t>(r));
            // The new entry has no parent. The reader owns it, which is why the second test wraps
            // every read in a unique_ptr.
            return QVariant::fromValue(new qt_recent_file_entry(row));
        });
}

vyk::recent_file_entry living_room() {
    // The fields are name, path, ticks and a device record (friendly name, model, brand, serial).
    // The first test expects these ticks to read back as 1'700'000'000'000 ms, a factor of 10'000.
    return {"Wohnzimmer \xc3\xa9t\xc3\xa9", "/home/a/Wohnzimmer \xc3\xa9t\xc3\xa9.vyk3", 17'000'000'000'000'000,
            {"K\xc3\xbc" "che", "DQ-12", "Velqor", "SN-0042"}};
}

}  // namespace

TEST(QtRecentFileEntry, ShowsTheRowsTextsAsUtf8AndItsTicksAsUtcTime) {
    qt_recent_file_entry entry(living_room());
    // Both sides are built with fromUtf8, so the entry must decode the row's byte strings as
    // UTF-8.
    EXPECT_EQ(entry.property("file_name").toString(), QString::fromUtf8("Wohnzimmer \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(entry.property("file_path").toString(), QString::fromUtf8("/home/a/Wohnzimmer \xc3\xa9t\xc3\xa9.vyk3"));
    const QDateTime when = entry.property("date_time").toDateTime();
    EXPECT_EQ(when.toMSecsSinceEpoch(), 1'700'000'000'000);
    // The check converts to UTC first, so it passes whatever the local time zone of the machine
    // running it.
    EXPECT_EQ(when.toUTC().toString(Qt::ISODate), QStringLiteral("2023-11-14T22:13:20Z"));

    // qvariant_cast gives null if the property holds some other type, so the ASSERT stops the test
    // before the pointer is used.
    auto* info = qvariant_cast<qt_device_information*>(entry.property("info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->property("friendly_name").toString(), QString::fromUtf8("K\xc3\xbc" "che"));
    EXPECT_EQ(info->property("model_name").toString(), QStringLiteral("DQ-12"));
    EXPECT_EQ(info->property("brand_name").toString(), QStringLiteral("Velqor"));
    EXPECT_EQ(info->property("serial_number").toString(), QStringLiteral("SN-0042"));
}

TEST(QtRecentFileEntry, StillReadsItsValuesAfterTheListIsRefreshed) {
    std::vector<vyk::recent_file_entry> rows{living_room()};
    auto list = recent_list_over(rows);
    std::unique_ptr<qt_recent_file_entry> held(qvariant_cast<qt_recent_file_entry*>(list->at(0)));
    ASSERT_NE(held, nullptr);

    // A refresh replaces the whole vector; the old rows' storage is gone.
    rows = std::vector<vyk::recent_file_entry>{};
    // Drops the capacity left after the assignment. Nothing of the old rows' buffer is left for an
    // entry that kept a pointer into it.
    rows.shrink_to_fit();
    rows.push_back({"Other", "/Other.vyk3", 0, {}});

    // These reads pass only if the entry copied the row's texts, ticks and device record when it
    // was built.
    EXPECT_EQ(held->file_name(), QString::fromUtf8("Wohnzimmer \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(held->date_time().toMSecsSinceEpoch(), 1'700'000'000'000);
    EXPECT_EQ(held->info()->serial_number(), QStringLiteral("SN-0042"));
    // A new read goes through the holder's pointer, so it sees the replacement row.
    std::unique_ptr<qt_recent_file_entry> fresh(qvariant_cast<qt_recent_file_entry*>(list->at(0)));
    EXPECT_EQ(fresh->file_name(), QStringLiteral("Other"));
}

// A list file written before keeps the names an older rule made (up to the
// first ".vyk3", the extension's case mattering): the list shows the name
// the path gives now.
TEST(QtRecentFileEntry, ShowsTheFileNameLessItsFinalExtensionWhateverNameTheListFileHolds) {
    struct row {
        const char* stored;
        const char* path;
        const char* shown;
    };
    // The stored name is ignored each time, and only the last extension is dropped.
    // "/r/Room.vyk3.bak.vyk3" shows as "Room.vyk3.bak", an upper-case ".VYK3" is dropped too, and
    // an empty stored name still yields a name from the path.
    for (const row& r : {row{"Room", "/r/Room.vyk3.bak.vyk3", "Room.vyk3.bak"}, row{"Room.VYK3", "/r/Room.VYK3", "Room"},
                         row{"", "/r/K\xc3\xbc" "che.vyk3", "K\xc3\xbc" "che"}}) {
        const qt_recent_file_entry entry(vyk::recent_file_entry{r.stored, r.path, 0, {}});
        EXPECT_EQ(entry.property("file_name").toString().toStdString(), r.shown) << r.path;
    }
}

TEST(QtDeviceInformation, IsEmptyByDefaultAndCopiesARecord) {
    qt_device_information empty;
    EXPECT_TRUE(empty.friendly_name().isEmpty());
    EXPECT_TRUE(empty.serial_number().isEmpty());
    // "b" reads back as the model and "c" as the brand, which confirms the constructor order:
    // friendly name, model, brand, serial.
    qt_device_information copied(vyk::device_info{"a", "b", "c", "d"});
    EXPECT_EQ(copied.model_name(), QStringLiteral("b"));
    EXPECT_EQ(copied.brand_name(), QStringLiteral("c"));
}
