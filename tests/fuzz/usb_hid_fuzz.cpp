// What USB and HID subwoofers send: string descriptors, HID reports and the
// replies to the finder's queries; and the command texts of the older USB
// subwoofers' adapter; and the replies of the HID connection. Byte 0 chooses the
// reader.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "transport/usb/fake_hid_api.h"
#include "transport/dc_exception.h"
#include "transport/usb/hid_device_connection.h"
#include "transport/usb/hid_device_finder.h"
#include "transport/usb/hid_report.h"
#include "transport/usb/old_dqs_subs_protocol.h"
#include "transport/usb/usb_string_descriptor.h"

namespace dac = vyk::mini_pals::discovery_and_connection;

namespace {

void string_descriptor(vyk::fuzz::input_reader& in) {
    // The bytes that arrived, and the read result (which a failed read makes negative).
    const int read_result = static_cast<std::int8_t>(in.byte());
    const std::string_view rest = in.rest();
    const std::vector<std::uint8_t> arrived(rest.begin(), rest.end());
    const int read = std::min<int>(read_result, static_cast<int>(arrived.size()));
    const auto text = dac::usb_string_descriptor_text(arrived.data(), read);
    // Each UTF-16 unit gives at most three bytes of UTF-8.
    VYK_FUZZ_CHECK(text.size() <= 3 * arrived.size() / 2);
}

void report(vyk::fuzz::input_reader& in) {
    const int read_result = static_cast<std::int8_t>(in.byte());
    const std::string_view rest = in.rest();
    dac::hid_report r{};
    std::copy_n(rest.begin(), std::min(rest.size(), r.size()), r.begin());
    const auto payload = dac::decode_hid_report(r, read_result);
    if (!payload) return;
    VYK_FUZZ_CHECK(!payload->empty() && payload->size() <= dac::hid_max_payload);
    // The reply text goes back to the same bytes when sent as a command.
    const auto command = dac::parse_hid_command(dac::hid_reply_text(*payload));
    VYK_FUZZ_CHECK(command.bytes == *payload);
}

void command_text(vyk::fuzz::input_reader& in) {
    const std::string_view text = in.rest();
    const auto command = dac::parse_hid_command(text);
    if (!command.bytes.empty()) {
        const auto r = dac::encode_hid_report(command.bytes.data(), command.bytes.size());
        const auto back = dac::decode_hid_report(r, static_cast<int>(r.size()));
        VYK_FUZZ_CHECK(back && *back == command.bytes);
    }
    (void)vyk::usb_devices::classify_pseudo_command(text);
    (void)vyk::usb_devices::vsr_control_values(text);
    const auto raw = vyk::usb_devices::parse_raw_send(text);
    VYK_FUZZ_CHECK(raw.bytes.size() <= 0xFFFF);
}

// A HID subwoofer whose answers to the finder's queries are the input's reports
// (64 bytes each, the last one cut short).
void finder(vyk::fuzz::input_reader& in) {
    const std::uint8_t capacity = in.byte();
    const std::string_view rest = in.rest();
    auto api = std::make_shared<vyk_test::fake_hid_api>();
    auto device = api->add("/dev/hidraw7", L"SN1", 0, "", "");
    device->query_texts.clear();
    for (std::size_t from = 0; from < rest.size(); from += 64) {
        const auto part = rest.substr(from, 64);
        device->replies.emplace_back(part.begin(), part.end());
    }
    const auto replies = device->replies;
    {
        vyk::mini_pals::discovery_and_connection::hid_device_finder finder(0, api);
        finder.search();
        hdevice_descriptor_t found;
        while (finder.next(found)) {
        }
    }
    device->replies = replies;
    device->inbox.clear();
    auto handle = api->open_path("/dev/hidraw7");
    const auto text = dac::query_text(*handle, dac::hid_query_name, capacity);
    if (text) VYK_FUZZ_CHECK(text->size() <= capacity);
}

// The HID connection of the command engine: every command text gets the next of
// the input's reports as its answer, read back as reply text in pieces of a size
// the input chooses.
void connection(vyk::fuzz::input_reader& in) {
    const std::size_t capacity = 1 + in.byte() % 160;
    const std::string_view rest = in.rest();
    auto api = std::make_shared<vyk_test::fake_hid_api>();
    auto device = api->add("/dev/hidraw7", L"SN1", 0, "", "");
    device->query_texts.clear();
    std::size_t count = 0;
    for (std::size_t from = 0; from < rest.size(); from += 64, ++count) {
        const auto part = rest.substr(from, 64);
        device->replies.emplace_back(part.begin(), part.end());
    }
    hdevice_descriptor_t descriptor;
    descriptor.address = "/dev/hidraw7";
    dac::hid_device_connection c(descriptor, api);
    const std::string_view command = "1818;";
    for (std::size_t i = 0; i < count; ++i) {
        try {
            c.sendBytes(command.data(), command.size());
        } catch (const dac::dc_exception&) {
        }
        char buffer[256];
        const std::size_t n = c.readBytes(buffer, capacity, 0);
        VYK_FUZZ_CHECK(n <= capacity);
        const std::string_view text(buffer, n);
        // Upper-case hexadecimal pairs, then ";" (cut short by the capacity).
        VYK_FUZZ_CHECK(text.find_first_not_of("0123456789ABCDEF;") == std::string_view::npos);
        VYK_FUZZ_CHECK(text.find(';') == std::string_view::npos || text.find(';') == text.size() - 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    switch (in.byte() % 5) {
        case 0:
            string_descriptor(in);
            break;
        case 1:
            report(in);
            break;
        case 2:
            command_text(in);
            break;
        case 3:
            finder(in);
            break;
        default:
            connection(in);
            break;
    }
    return 0;
}
