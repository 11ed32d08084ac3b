// A sound card's USB id text as the recorder reads it: the ids are taken only
// from two fields of exactly four hexadecimal digits, anything else is no USB
// device. Checked against a plain reading of that rule.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "pals/audio/audio_rec.h"
#include "pals/audio/usb_id_text.h"

namespace {

namespace mp = vyk::mini_pals;

// Serves a fixed id text; activating a client or a volume always fails with device_invalidated, so
// only the id text matters to the recorder here.
class text_endpoint final : public mp::capture_endpoint {
public:
    explicit text_endpoint(std::string text) : text_(std::move(text)) {}
    std::string adapter_name() override { return {}; }
    std::string description() override { return {}; }
    // Copies the stored text out and reports ok, so GetUsbIdsOfEndpoint reads exactly the fuzz
    // input.
    std::int32_t usb_id_text(std::string& text) override {
        text = text_;
        return mp::capture_result::ok;
    }
    std::int32_t activate_client(std::unique_ptr<mp::capture_client>&) override {
        return mp::capture_result::device_invalidated;
    }
    std::int32_t activate_volume(std::shared_ptr<mp::endpoint_volume>&) override {
        return mp::capture_result::device_invalidated;
    }

private:
    std::string text_;
};

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Drops one trailing newline, then needs exactly nine characters with ':' at index 4 and hex
// digits at the other eight; any other shape gives {}. Example: "12ab:34CD\n" gives vendor 0x12AB
// and product 0x34CD.
mp::usb_ids reference(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.size() != 9 || text[4] != ':') return {};
    // Each digit is checked here because strtoul alone would also take signs, spaces or a "0x"
    // prefix.
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u}) {
        if (!is_hex(text[i])) return {};
    }
    return {static_cast<std::uint16_t>(std::strtoul(text.substr(0, 4).c_str(), nullptr, 16)),
            static_cast<std::uint16_t>(std::strtoul(text.substr(5, 4).c_str(), nullptr, 16))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const mp::usb_ids expected = reference(text);
    VYK_FUZZ_CHECK(mp::parse_usb_id_text(text) == expected);
    text_endpoint endpoint(text);
    // Starting at 1 shows up any output that GetUsbIdsOfEndpoint leaves untouched whenever the
    // expected id is not 1.
    std::uint16_t vendor = 1;
    std::uint16_t product = 1;
    GetUsbIdsOfEndpoint(endpoint, vendor, product);
    VYK_FUZZ_CHECK(vendor == expected.vendor_id && product == expected.product_id);
    return 0;
}
