/*
 * Tests the factories that pair a row with the storage behind it. Each make_*_pi call returns the
 * storage and the row together. Deleting the row takes the storage and its observers with it but
 * leaves the model value as written. Selector storages derive display names from the allowed
 * values and republish them only when a text differs. manual_pool keeps a text box's posted
 * handler runs until the test calls run_all, so a test decides when the handler sees a value.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include "bridge/models/qmenu_item.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/rows/display_names.h"
#include "model/distance_units.h"
#include "model/freq.h"
#include "runtime/readonly_binding.h"

namespace {

using namespace vyk3_qml_cpp;
using vyk::distance_units;

// Keeps posted runs until the test runs them.
class manual_pool {
public:
    // Queues the run and returns a future that is already ready, so a caller that waits on it
    // never blocks; the run itself happens only in run_all.
    template <class F>
    std::future<void> emplace(F&& f) {
        queue_.emplace_back(std::forward<F>(f));
        std::promise<void> done;
        done.set_value();
        return done.get_future();
    }
    // Runs in posting order until the queue is empty, so a run posted by another run also runs
    // within the same call.
    void run_all() {
        while (!queue_.empty()) {
            // Moved out and popped before it runs, so a run that posts again pushes onto a queue
            // that no longer holds it.
            auto run = std::move(queue_.front());
            queue_.pop_front();
            run();
        }
    }

private:
    std::deque<std::function<void()>> queue_;
};

TEST(binding_storages, destroying_the_row_destroys_its_storage_and_leaves_the_model_value_alone) {
    distance_units units = distance_units::metric;
    auto [storage, row] = make_selector_pi(QStringLiteral("Units"),
                                           vyk::bind_helper::bind_selector(
                                               &units, {distance_units::imperial, distance_units::metric}),
                                           &distance_units_name, QString());
    auto token = std::make_shared<int>(0);
    int calls = 0;
    // The lambda keeps a copy of token, so token's use_count shows whether the storage still holds
    // this observer.
    storage->names.add_observer([token, &calls](const std::vector<QString>&) { ++calls; });
    storage->binding.index.set(0);
    ASSERT_EQ(units, distance_units::imperial);
    // One count is the test's own, the other is the copy inside the observer.
    EXPECT_EQ(token.use_count(), 2);

    // The row was never put in a unique_ptr, so this delete is its only release.
    delete row;
    EXPECT_EQ(token.use_count(), 1);  // the storage and its observers are gone
    EXPECT_EQ(units, distance_units::imperial);
    // Setting the index wrote the model value but left the names alone, so the names observer
    // never ran.
    EXPECT_EQ(calls, 0);
}

TEST(binding_storages, a_selector_over_no_values_shows_no_names_until_values_arrive) {
    vyk::freq_t fx = 80;
    auto [storage, row] =
        make_selector_pi(QStringLiteral("Crossover"), vyk::bind_helper::bind_selector<vyk::freq_t>(&fx, {}),
                         &crossover_name, QStringLiteral("tip"));
    std::unique_ptr<QPIStringListSelector> owned(row);
    // With no allowed values there are no names to show.
    EXPECT_TRUE(row->values().isEmpty());
    EXPECT_EQ(row->index(), -1);  // 80 is not allowed: nothing selected

    QSignalSpy values_changed(row, SIGNAL(values_changed()));
    QSignalSpy index_changed(row, SIGNAL(index_changed()));
    // 80 is now at index 1 of {60, 80, 100}, so one new list and one index change follow.
    storage->binding.set_values({60, 80, 100});
    EXPECT_EQ(values_changed.count(), 1);
    EXPECT_EQ(row->values(), (QStringList{"60 Hz", "80 Hz", "100 Hz"}));
    EXPECT_EQ(row->index(), 1);
    EXPECT_EQ(index_changed.count(), 1);

    storage->binding.set_values({60, 80, 100});  // the same values again
    // Equal names are not republished and the index stays 1, so neither signal fires again.
    EXPECT_EQ(values_changed.count(), 1);
    EXPECT_EQ(index_changed.count(), 1);
}

TEST(binding_storages, a_value_outside_the_allowed_values_selects_nothing_until_the_user_picks_one) {
    // A language value that is neither of the two allowed ones.
    vyk::language language = static_cast<vyk::language>(9);
    auto [storage, row] = make_selector_pi(
        QStringLiteral("Languages"),
        vyk::bind_helper::bind_selector(&language, {vyk::language::english, vyk::language::japanese}),
        &language_name, QString());
    std::unique_ptr<QPIStringListSelector> owned(row);
    EXPECT_EQ(row->index(), -1);
    // For a selector, count() is the number of allowed values, here two.
    EXPECT_EQ(row->count(), 2);
    // Picking index 1 writes the second allowed value into the model.
    row->set_index(1);
    EXPECT_EQ(language, vyk::language::japanese);
    EXPECT_EQ(row->index(), 1);
}

TEST(binding_storages, two_rows_over_one_model_value_have_storages_of_their_own) {
    double level = 1.0;
    auto first = make_slider_pi(QStringLiteral("A"), vyk::range_binding<double>(&level, {0.0, 10.0, 0.5}),
                                &format_plain_value);
    auto second = make_slider_pi(QStringLiteral("B"), vyk::range_binding<double>(&level, {0.0, 10.0, 0.5}),
                                 &format_plain_value);
    std::unique_ptr<QPISlider> a(first.second), b(second.second);
    // Each call makes a storage of its own, even over the same model variable.
    EXPECT_NE(first.first, second.first);
    EXPECT_EQ(a->label(), "A");
    EXPECT_EQ(b->label(), "B");
    // This write goes through a's binding only.
    a->set_value(4.0);
    EXPECT_EQ(level, 4.0);
    EXPECT_EQ(b->value(), 1.0);  // the other row learns of it through its own binding only
}

TEST(binding_storages, only_the_selector_factory_takes_a_tool_tip) {
    double level = 0.0;
    unsigned count = 0;
    bool on = false;
    std::string name = "Den";
    vyk::freq_t max_eq = 1000;
    manual_pool pool;

    std::vector<std::unique_ptr<QPropertyInterfaceBase>> rows;
    rows.emplace_back(
        make_slider_pi(QStringLiteral("a"), vyk::range_binding<double>(&level, {0.0, 1.0, 0.1}), &format_plain_value)
            .second);
    rows.emplace_back(make_slider_pi(QStringLiteral("b"), vyk::range_binding<unsigned>(&count, {0u, 9u, 1u}),
                                     &format_plain_value)
                          .second);
    rows.emplace_back(
        make_string_list_slider_pi(QStringLiteral("c"), vyk::bind_helper::bind_selector<vyk::freq_t>(&max_eq, {500, 1000}))
            .second);
    rows.emplace_back(make_textbox_pi(pool, QStringLiteral("d"), vyk::binding<std::string>(&name),
                                      [](const std::string&) {}, 8)
                          .second);
    // The bool row is given an empty tool tip text.
    rows.emplace_back(make_bool_pi(QStringLiteral("e"), &on, QString()));
    for (const auto& row : rows) {
        // The label names the row that fails.
        EXPECT_TRUE(row->tool_tip().isEmpty()) << row->label().toStdString();
    }

    auto selector = make_selector_pi(QStringLiteral("f"),
                                     vyk::bind_helper::bind_selector(&max_eq, {500u, 1000u}), &crossover_name,
                                     QStringLiteral("Pick one"));
    std::unique_ptr<QPIStringListSelector> owned(selector.second);
    // The selector keeps the tool tip it was given.
    EXPECT_EQ(owned->tool_tip(), "Pick one");
    EXPECT_EQ(owned->type(), PI_TYPE_WRAPPER::PI_TYPE::STRING_LIST_SELECTOR);
}

TEST(binding_storages, a_text_box_runs_its_handler_on_the_new_name_and_keeps_the_length_limits) {
    std::string name = "Den";
    manual_pool pool;
    std::vector<std::string> seen;
    auto [storage, row] = make_textbox_pi(pool, QStringLiteral("Rename: "), vyk::binding<std::string>(&name),
                                          [&seen](const std::string& v) { seen.push_back(v); }, 8);
    std::unique_ptr<QPITextbox> owned(row);
    EXPECT_EQ(row->max_length(), 8);
    EXPECT_EQ(row->value(), "Den");
    row->set_value(QStringLiteral("Kitc"));
    // Each write reaches the model at once, before any handler run.
    row->set_value(QStringLiteral("Kitchen"));
    EXPECT_EQ(name, "Kitchen");
    // The handler runs on the pool, and the manual pool holds it back until run_all.
    EXPECT_TRUE(seen.empty());
    pool.run_all();
    // Two writes led to one handler run, with the newest name.
    EXPECT_EQ(seen, std::vector<std::string>{"Kitchen"});
    // The binding reads and writes name itself, not a copy of it.
    EXPECT_EQ(&storage->binding.value.get(), &name);
}

TEST(binding_storages, a_string_list_slider_names_the_maximum_correction_frequencies) {
    vyk::freq_t max_eq = 2500;
    auto [storage, row] = make_string_list_slider_pi(
        QStringLiteral("Max"), vyk::bind_helper::bind_selector<vyk::freq_t>(&max_eq, {500, 1000, 2500, 20000}));
    std::unique_ptr<QPIStringListSlider> owned(row);
    // Values of 1000 and above are shown in thousands with a "k".
    EXPECT_EQ(row->values(), (QStringList{"500", "1k", "2.5k", "20k"}));
    EXPECT_EQ(row->formatted_label(), "Max: 2.5k");
    // For a string list slider, count() is the last index: 3 of four names.
    EXPECT_EQ(row->count(), 3);
    row->set_index(3);
    EXPECT_EQ(max_eq, 20000u);
    // All four names remain after the index moves.
    EXPECT_EQ(storage->names.get().size(), 4u);
}

TEST(binding_storages, a_read_only_text_row_shows_what_its_text_property_is_set_to) {
    auto [text, row] = make_static_text_with_value_pi(
        QStringLiteral("Distance"), vyk::readonly_binding<std::string>("3.20 m", [] { return std::string("x"); }));
    std::unique_ptr<QPIStaticTextWithValue> owned(row);
    EXPECT_EQ(row->label(), "Distance");
    EXPECT_EQ(row->value(), "3.20 m");
    // A read-only text row starts disabled.
    EXPECT_FALSE(row->enabled());
    text->set("3.25 m");
    EXPECT_EQ(row->value(), "3.25 m");
}

TEST(binding_storages, a_bool_row_over_a_storage_the_caller_keeps) {
    bool on = false;
    auto storage = basic_storage<vyk::binding<bool>>::make(vyk::binding<bool>(&on), QStringLiteral("Demo"));
    // Here the caller builds the storage, and the row borrows only its label and value.
    std::unique_ptr<QPIBoolType> row(make_bool_pi(storage->label, storage->binding.value));
    // The row keeps a shared reference, so the storage outlives the caller's own pointer.
    row->set_keep_alive(storage);
    std::weak_ptr<const void> weak = storage;
    storage.reset();
    // The write still reaches the model through the storage the row keeps alive.
    row->set_value(true);
    EXPECT_TRUE(on);
    EXPECT_EQ(row->label(), "Demo");
    row.reset();
    // The row was the last owner, so destroying it destroyed the storage.
    EXPECT_TRUE(weak.expired());
}

TEST(binding_storages, makers_of_menu_items_and_shared_lists) {
    QObject parent;
    // The item has parent as its QObject parent, so it is destroyed together with parent.
    qmenu_item* item = make_menu_item(&parent, QStringLiteral("Reset graph zoom"));
    EXPECT_EQ(item->parent(), &parent);
    EXPECT_EQ(item->text(), "Reset graph zoom");
    // Both lists start empty.
    auto refresh = make_refresh_list();
    EXPECT_TRUE(refresh->empty());
    auto graphs = make_graph_list<QObject>();
    EXPECT_TRUE(graphs->empty());
}

}  // namespace
