/*
 * Checks that empty_settings_list returns, for each of the three kinds, the same parentless
 * pointer on every call, with zero items by count, rowCount and the count property, and with
 * value_role named "value".
 */
#include "bridge/models/qt_fallback_lists.h"

#include <gtest/gtest.h>

#include <set>

using vyk3_qml_cpp::empty_settings_list;
using vyk3_qml_cpp::fallback_list;

TEST(FallbackLists, EachKindHasItsOwnLastingEmptyParentlessList) {
    std::set<vyk3_qml_cpp::qt_vector_base*> seen;
    for (auto which : {fallback_list::application_settings, fallback_list::curve_viewer_settings,
                       fallback_list::pdf_settings}) {
        auto* list = empty_settings_list(which);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list, empty_settings_list(which));
        EXPECT_EQ(list->parent(), nullptr);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_EQ(list->property("count").toInt(), 0);
        EXPECT_EQ(list->roleNames().value(vyk3_qml_cpp::value_role), QByteArray("value"));
        seen.insert(list);
    }
    // Three distinct pointers: no two kinds share a list.
    EXPECT_EQ(seen.size(), 3u);
}
