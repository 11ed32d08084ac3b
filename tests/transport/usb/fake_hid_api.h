#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pals/usb/hid_api.h"

namespace vyk_test {

using namespace vyk::mini_pals;

/// A HID subwoofer in memory: answers the name and model-code queries and
/// sends scripted reply reports.
struct fake_hid_device {
    hid_device_summary summary;
    bool openable = true;
    /// Texts for the query codes; a query with another code gets no reply.
    std::map<std::uint8_t, std::string> query_texts;
    /// Reports sent after the next writes, one per write (front first).
    std::deque<std::vector<std::uint8_t>> replies;
    int write_result = 64;
    std::vector<std::vector<std::uint8_t>> written;
    std::deque<std::vector<std::uint8_t>> inbox;
    /// An empty inbox makes a read wait until `let_go` and then return as if
    /// its time had run out (else, and once let go, it returns at once).
    bool holds = false;
    /// Reads that found the inbox empty.
    std::atomic<int> empty_reads{0};

    void let_go() {
        {
            const std::lock_guard lock(hold_mutex);
            let_go_ = true;
        }
        hold_changed.notify_all();
    }
    void wait_until_let_go() {
        std::unique_lock lock(hold_mutex);
        hold_changed.wait(lock, [this] { return let_go_; });
    }

    int opens = 0;
    int closes = 0;

private:
    std::mutex hold_mutex;
    std::condition_variable hold_changed;
    bool let_go_ = false;
};

/// A 64-byte report with report id 1, length byte and payload.
inline std::vector<std::uint8_t> reply_report(const std::vector<std::uint8_t>& payload, int length_byte = -1) {
    std::vector<std::uint8_t> r(64, 0);
    r[0] = 1;
    r[1] = static_cast<std::uint8_t>(length_byte < 0 ? static_cast<int>(payload.size()) : length_byte);
    std::copy(payload.begin(), payload.end(), r.begin() + 2);
    return r;
}

class fake_hid_handle final : public hid_device_handle {
public:
    explicit fake_hid_handle(std::shared_ptr<fake_hid_device> d) : d_(std::move(d)) { ++d_->opens; }
    ~fake_hid_handle() override { ++d_->closes; }

    int write(const unsigned char* data, std::size_t length) override {
        d_->written.emplace_back(data, data + length);
        if (d_->write_result != static_cast<int>(length)) return d_->write_result;
        const std::uint8_t n = data[1];
        if (n == 2 && data[2] == data[3] && d_->query_texts.contains(data[2])) {
            std::vector<std::uint8_t> payload{data[2], 0};
            for (const char c : d_->query_texts[data[2]]) payload.push_back(static_cast<std::uint8_t>(c));
            d_->inbox.push_back(reply_report(payload));
        } else if (!d_->replies.empty()) {
            d_->inbox.push_back(std::move(d_->replies.front()));
            d_->replies.pop_front();
        }
        return d_->write_result;
    }

    int read_timeout(unsigned char* data, std::size_t length, int timeout_ms) override {
        last_timeout = timeout_ms;
        if (d_->inbox.empty()) {
            ++d_->empty_reads;
            if (d_->holds) d_->wait_until_let_go();
            return 0;
        }
        auto r = std::move(d_->inbox.front());
        d_->inbox.pop_front();
        const std::size_t n = std::min(length, r.size());
        std::copy_n(r.begin(), n, data);
        return static_cast<int>(n);
    }

    int last_timeout = 0;

private:
    std::shared_ptr<fake_hid_device> d_;
};

class fake_hid_api final : public hid_api {
public:
    std::vector<std::shared_ptr<fake_hid_device>> devices;
    std::uint16_t enumerated_vendor = 0;

    std::shared_ptr<fake_hid_device> add(std::string path, std::wstring serial, int interface_number,
                                         std::string name, std::string model_code) {
        auto d = std::make_shared<fake_hid_device>();
        d->summary = {std::move(path), std::move(serial), interface_number};
        d->query_texts[24] = std::move(name);
        d->query_texts[22] = std::move(model_code);
        devices.push_back(d);
        return d;
    }

    std::vector<hid_device_summary> enumerate(std::uint16_t vendor_id, std::uint16_t product_id) override {
        enumerated_vendor = vendor_id;
        std::vector<hid_device_summary> out;
        if (product_id != 0) return out;
        for (const auto& d : devices) out.push_back(d->summary);
        return out;
    }

    std::unique_ptr<hid_device_handle> open_path(const std::string& path) override {
        for (const auto& d : devices) {
            if (d->summary.path == path && d->openable) return std::make_unique<fake_hid_handle>(d);
        }
        return nullptr;
    }
};

}  // namespace vyk_test
