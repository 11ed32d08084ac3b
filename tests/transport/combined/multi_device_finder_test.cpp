/*
 * Checks the combined finder's routing using fake_finder objects that log each call into one
 * shared vector. next interleaves the filled slots. search and stop reach every filled slot in
 * slot order. connect and connect_interruptibly reach only the slot named by the descriptor's
 * finder_index and throw dc_exception for an empty or out-of-range index. The factory tests then
 * check which concrete finder make_multi_device_finder places in each slot for a list of kinds,
 * and that demo shims are kept only when kind 0 is requested.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "transport/combined/multi_device_finder.h"
#include "transport/dc_exception.h"
#include "transport/demo/device_shim_ven_ia.h"
#include "transport/demo/shim_finder.h"
#include "transport/network_device_finder.h"
#include "transport/usb/hid_device_finder.h"
#include "transport/usb/usb_device_finder.h"

namespace dac = vyk::mini_pals::discovery_and_connection;
using dac::make_multi_device_finder;
using dac::multi_device_finder;

namespace {

// A finder with a queue of pending devices that records what it is asked.
class fake_finder : public dac::device_finder {
public:
    // calls_ is a reference, so the vector passed in must outlive the fake. Several fakes share
    // one vector so their calls are recorded in relative order.
    fake_finder(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
    virtual ~fake_finder() = default;

    void stop() override { calls_.push_back(name_ + ".stop"); }
    void search() override { calls_.push_back(name_ + ".search"); }
    // Hands out pending in queue order and returns false once it is empty. The call is logged even
    // when nothing is pending.
    bool next(hdevice_descriptor_t& d) override {
        calls_.push_back(name_ + ".next");
        if (pending.empty()) return false;
        d = pending.front();
        pending.pop_front();
        return true;
    }
    // Returns nullptr, since the tests check only which slot was called and with which device.
    std::shared_ptr<dac::device_connection> connect(const hdevice_descriptor_t& d) override {
        calls_.push_back(name_ + ".connect " + d.friendly_name);
        return nullptr;
    }
    std::shared_ptr<dac::device_connection> connect_interruptibly(
        const hdevice_descriptor_t& d, const dac::device_connection_interruption_hook&) override {
        calls_.push_back(name_ + ".connect_interruptibly " + d.friendly_name);
        return nullptr;
    }

    std::deque<hdevice_descriptor_t> pending;

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

// Only finder_index and friendly_name are set. finder_index selects the slot that connect routes
// through.
hdevice_descriptor_t device(std::uint64_t finder_index, std::string name) {
    hdevice_descriptor_t d;
    d.finder_index = finder_index;
    d.friendly_name = std::move(name);
    return d;
}

// A demo shim built from an empty configuration object and an empty path.
std::shared_ptr<vyk::device_shim::device_shim> amplifier() {
    return std::make_shared<vyk::device_shim::device_shim_ven_ia>("", std::istringstream("{}"));
}

}  // namespace

// Each call resumes with the slot after the one that answered last and skips slots with nothing
// pending. a gives a1, b gives b1, a gives a2, then b is empty so a gives a3. The final call,
// which returns false, asks b and then a.
TEST(multi_device_finder, interleaves_slots_that_keep_reporting) {
    std::vector<std::string> calls;
    auto a = std::make_shared<fake_finder>("a", calls);
    auto b = std::make_shared<fake_finder>("b", calls);
    a->pending = {device(1, "a1"), device(1, "a2"), device(1, "a3")};
    b->pending = {device(3, "b1")};
    multi_device_finder finder({nullptr, a, nullptr, b, nullptr});

    std::vector<std::string> found;
    hdevice_descriptor_t d;
    while (finder.next(d)) found.push_back(d.friendly_name);
    EXPECT_EQ(found, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
    // The last call asked each filled slot once.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"b.next", "a.next"}));
}

// a sits in slot 0 and b in slot 4, so index 4 connects through b. Indices 1 and 2 name empty
// slots and 5 and 7 lie past the slots. All four throw dc_exception with what() "Invalid
// connection index selected" and where() "connect".
TEST(multi_device_finder, forwards_stop_and_search_in_slot_order_and_connects_through_the_named_slot) {
    std::vector<std::string> calls;
    auto a = std::make_shared<fake_finder>("a", calls);
    auto b = std::make_shared<fake_finder>("b", calls);
    multi_device_finder finder({a, nullptr, nullptr, nullptr, b});
    finder.search();
    finder.stop();
    finder.connect(device(4, "x"));
    finder.connect(device(0, "y"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a.search", "b.search", "a.stop", "b.stop", "b.connect x",
                                               "a.connect y"}));
    for (const std::uint64_t index : {1u, 2u, 5u, 7u}) {
        try {
            finder.connect(device(index, "z"));
            ADD_FAILURE() << index;
        } catch (const dac::dc_exception& e) {
            EXPECT_STREQ(e.what(), "Invalid connection index selected");
            EXPECT_STREQ(e.where(), "connect");
        }
    }
}

// A connect the user may cancel stays one in the slot's finder.
TEST(multi_device_finder, connects_interruptibly_through_the_named_slot) {
    std::vector<std::string> calls;
    auto a = std::make_shared<fake_finder>("a", calls);
    auto b = std::make_shared<fake_finder>("b", calls);
    multi_device_finder finder({a, nullptr, nullptr, nullptr, b});
    // The empty hook is passed on to b. Index 1 names an empty slot and throws.
    finder.connect_interruptibly(device(4, "x"), {});
    EXPECT_EQ(calls, std::vector<std::string>{"b.connect_interruptibly x"});
    EXPECT_THROW(finder.connect_interruptibly(device(1, "z"), {}), dac::dc_exception);
}

// Kinds 0, 3, 1, 2 place the shim finder in slot 0, the network finder in slot 1, USB in slot 3
// and HID in slot 4, and leave slot 2 empty. Kind 2 alone fills only slot 1, and an empty kind
// list fills no slot.
TEST(make_multi_device_finder, fills_the_slots_of_the_kinds_asked_for) {
    auto all = make_multi_device_finder({0, 3, 1, 2}, {amplifier()});
    auto& combined = dynamic_cast<multi_device_finder&>(*all);
    EXPECT_TRUE(dynamic_cast<vyk::device_shim::shim_finder*>(combined.slot(0).get()));
    EXPECT_TRUE(dynamic_cast<dac::network_device_finder*>(combined.slot(1).get()));
    EXPECT_FALSE(combined.slot(2));
    EXPECT_TRUE(dynamic_cast<dac::usb_device_finder*>(combined.slot(3).get()));
    EXPECT_TRUE(dynamic_cast<dac::hid_device_finder*>(combined.slot(4).get()));

    auto network_only = make_multi_device_finder({2}, {});
    auto& net = dynamic_cast<multi_device_finder&>(*network_only);
    for (const std::size_t empty : {0u, 2u, 3u, 4u}) {
        EXPECT_FALSE(net.slot(empty)) << empty;
    }
    EXPECT_TRUE(net.slot(1));
    // No search was started, so next reports nothing.
    hdevice_descriptor_t d;
    EXPECT_FALSE(network_only->next(d));

    auto nothing = make_multi_device_finder({}, {});
    for (std::size_t i = 0; i < multi_device_finder::slot_count; ++i) {
        EXPECT_FALSE(dynamic_cast<multi_device_finder&>(*nothing).slot(i)) << i;
    }
    EXPECT_FALSE(nothing->next(d));
}

// Without kind 0, the factory keeps no reference to the shims, so the weak_ptr expires once the
// moved list is gone. With kind 0, the shim stays alive inside the finder, is reported with
// connection kind 3, and connect returns a non-null connection.
TEST(make_multi_device_finder, releases_the_demo_devices_without_kind_0) {
    auto shim = amplifier();
    std::weak_ptr<vyk::device_shim::device_shim> watch = shim;
    std::vector<std::shared_ptr<vyk::device_shim::device_shim>> list{std::move(shim)};
    auto finder = make_multi_device_finder({1}, std::move(list));
    EXPECT_TRUE(watch.expired());

    auto kept = amplifier();
    watch = kept;
    auto with_demo = make_multi_device_finder({0}, {std::move(kept)});
    EXPECT_FALSE(watch.expired());
    hdevice_descriptor_t d;
    ASSERT_TRUE(with_demo->next(d));
    EXPECT_EQ(d.connection_kind, 3);
    EXPECT_TRUE(with_demo->connect(d));
}
