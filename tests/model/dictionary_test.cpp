/*
 * Tests vyk::dictionary, an insertion-ordered map. Here its keys are object pointers, so identity
 * decides equality, not equal contents. The tests cover lookups, the results returned by
 * insert_or_assign and find_or_insert, erase_if, the nested helpers including keep_pairs, and
 * sort_by_rank. names turns iteration order into a list of strings, so order can be compared
 * directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/customization_info.h"
#include "model/dictionary.h"

namespace {

// Stand-ins for static model objects: distinct addresses, compared by identity.
struct object {
    const char* name;
};
const object p1{"Profile 1"}, p2{"Profile 2"}, p3{"Profile 3"}, x{"X"}, y{"Y"};
const object s1{"Front Left"}, s2{"Front Right"}, s3{"Center"};

using key = const object*;

template <class V>
std::vector<std::string> names(const vyk::dictionary<key, V>& d) {
    std::vector<std::string> out;
    for (const auto& [k, v] : d) out.push_back(k->name);
    return out;
}

TEST(dictionary, lookups) {
    vyk::dictionary<key, int> d;
    // find returns null on a miss, while at throws.
    EXPECT_EQ(d.find(&p1), nullptr);
    try {
        d.at(&p1);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "container does not have an element with the specified key");
    }
    // Identity, not equal contents.
    const object twin{"Profile 1"};
    d.insert_or_assign(&p1, 5);
    EXPECT_FALSE(d.contains(&twin));
    EXPECT_EQ(d.at(&p1), 5);
}

TEST(dictionary, insertion_order_is_kept) {
    vyk::dictionary<key, int> d;
    // insert_or_assign returns an iterator and whether it inserted. Reassigning a key keeps its
    // original place.
    EXPECT_TRUE(d.insert_or_assign(&p2, 1).second);
    EXPECT_TRUE(d.insert_or_assign(&p1, 2).second);
    const auto [entry, inserted] = d.insert_or_assign(&p2, 3);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(entry->second, 3);
    EXPECT_EQ(names(d), (std::vector<std::string>{"Profile 2", "Profile 1"}));

    // find_or_insert appends a value-initialized entry, here 0, or returns the stored value, here
    // 3.
    EXPECT_EQ(d.find_or_insert(&p3), 0);
    EXPECT_EQ(d.find_or_insert(&p2), 3);
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(names(d).back(), "Profile 3");
}

TEST(dictionary, a_new_speaker_info_entry_holds_zero_order_q_30_and_no_correction_frequency) {
    vyk::dictionary<key, vyk::speaker_info_t> d;
    // The entry is made with speaker_info_t's default values.
    const vyk::speaker_info_t& added = d.find_or_insert(&p1);
    EXPECT_EQ(added.fx, 0u);
    EXPECT_EQ(added.high_pass_order_ordinal, vyk::speaker_info_t::order_t{0});
    EXPECT_EQ(added.low_pass_q, 30.0);
    EXPECT_EQ(added.max_eq_fs, 0u);
}

TEST(dictionary, erase_if_keeps_survivor_order_and_lets_the_predicate_append_elsewhere) {
    vyk::dictionary<key, int> d{{&p1, 1}, {&p2, 2}, {&p3, 3}, {&x, 4}};
    vyk::dictionary<key, int> removed;
    // The predicate may insert into another dictionary. removed receives the entries in visit
    // order, and erase_if returns 2, the number erased.
    EXPECT_EQ(d.erase_if([&](const auto& e) {
        if (e.second % 2 == 0) {
            removed.insert_or_assign(e.first, e.second);
            return true;
        }
        return false;
    }),
              2u);
    EXPECT_EQ(names(d), (std::vector<std::string>{"Profile 1", "Profile 3"}));
    EXPECT_EQ(names(removed), (std::vector<std::string>{"Profile 2", "X"}));
}

TEST(dictionary, nested_lookups) {
    vyk::dictionary<key, vyk::dictionary<key, vyk::dictionary<key, double>>> m;
    m.find_or_insert(&p1).find_or_insert(&s1).insert_or_assign(&x, 1.5);
    // find_nested_entry3 returns a pointer to the value, or null when the key is missing at any
    // level.
    EXPECT_EQ(*vyk::find_nested_entry3(m, &p1, &s1, &x), 1.5);
    EXPECT_EQ(vyk::find_nested_entry3(m, &p1, &s2, &x), nullptr);
    EXPECT_EQ(vyk::find_nested_entry3(m, &p2, &s1, &x), nullptr);
    EXPECT_TRUE(vyk::contains_pair(m, &p1, &s1));
    EXPECT_FALSE(vyk::contains_pair(m, &p1, &s2));
    EXPECT_NE(vyk::find_nested_entry(m, &p1, &s1), nullptr);
}

TEST(dictionary, keep_pairs_filters_both_levels) {
    using inner = vyk::dictionary<key, std::string>;
    vyk::dictionary<key, inner> nested;
    nested.insert_or_assign(&p1, inner{{&s1, "a"}, {&s2, "b"}, {&s3, "c"}});
    nested.insert_or_assign(&p2, inner{{&s1, "d"}});
    nested.insert_or_assign(&p3, inner{{&s2, "e"}});

    vyk::dictionary<key, vyk::dictionary<key, bool>> allowed;
    allowed.find_or_insert(&p3);  // allowed with no inner keys
    allowed.find_or_insert(&p1).insert_or_assign(&s3, false);
    allowed.find_or_insert(&p1).insert_or_assign(&s1, true);
    // keep_pairs keeps outer keys found in allowed and inner keys found in allowed's inner
    // dictionary. The bool is ignored, so s3 with false stays. Inner order follows nested, not
    // allowed, and allowed is left empty.
    const auto kept = vyk::keep_pairs(nested, allowed);
    EXPECT_TRUE(allowed.empty());
    EXPECT_EQ(names(kept), (std::vector<std::string>{"Profile 1", "Profile 3"}));
    EXPECT_EQ(names(kept.at(&p1)), (std::vector<std::string>{"Front Left", "Center"}));
    // p3 is allowed with no inner keys, so it stays with an empty inner dictionary. p2 is absent
    // from allowed and is dropped.
    EXPECT_TRUE(kept.at(&p3).empty());

    vyk::dictionary<key, vyk::dictionary<key, bool>> none;
    // An empty allowed dictionary keeps nothing.
    EXPECT_TRUE(vyk::keep_pairs(nested, none).empty());
}

TEST(dictionary, sort_by_device_profile_order) {
    const std::vector<key> device{&p1, &p2, &p3};
    vyk::dictionary<key, int> d{{&x, 0}, {&p3, 0}, {&y, 0}, {&p1, 0}};
    // Keys in the rank list come first, in rank order. The others follow and here keep their
    // insertion order, X before Y.
    d.sort_by_rank(device);
    EXPECT_EQ(names(d), (std::vector<std::string>{"Profile 1", "Profile 3", "X", "Y"}));
}

}  // namespace
