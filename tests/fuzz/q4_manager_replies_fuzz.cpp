// The replies of a q4 network module to the self-update queries, and of a q4
// device to the check for an uploaded correction.
//
// Input: byte 0 chooses the model type, byte 1 the flag handed to the update
// check (bit 0); the rest are value texts separated by line feeds. The texts
// answer, in turn, the queries of the support check, the update check and the
// download and installation, as the engine would run them (every "IDS" query
// is answered by the test); once they run out, the run in progress ends. Then
// each text in turn answers the upload check.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "profiles/q4/q4_auto_phase_manager.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_self_update.h"
#include "profiles/shared/reply_parsers.h"

namespace {

using namespace vyk::q4_priv;
using VGR = vyk::command::VGR;

class line_source {
public:
    explicit line_source(std::string_view text) : text_(text) {}
    std::optional<std::string_view> next() {
        if (from_ > text_.size()) return std::nullopt;
        const std::size_t end = std::min(text_.find('\n', from_), text_.size());
        const std::string_view line = text_.substr(from_, end - from_);
        from_ = end + 1;
        return line;
    }

private:
    std::string_view text_;
    std::size_t from_ = 0;
};

// What the module's replies may never leave behind.
void check_manager(const self_update_firmware_manager_nq7& m) {
    const auto& info = m.info();
    VYK_FUZZ_CHECK(static_cast<std::int32_t>(info.state) >= 0 &&
                   static_cast<std::int32_t>(info.state) <= self_update_firmware_manager_nq7::highest_update_state);
    if (m.supports_self_update()) VYK_FUZZ_CHECK(m.first_time_setup() == 0 && !(info.current < m.minimum()));
}

// Runs the generator as the engine would, one reply per query; false when a
// verdict fails the run or the replies run out.
bool drive(vyk::command_generator& g, line_source& lines, const self_update_firmware_manager_nq7& m) {
    g.rewind();
    while (g.has_next()) {
        const std::size_t size = g.size();
        vyk::command& c = g.next();
        const std::string_view getter = c.getter().text;
        if (getter.empty()) continue;
        const std::string mnemonic(getter.substr(0, getter.size() - 2));
        std::string reply = mnemonic;
        if (mnemonic != "IDS") {
            const auto line = lines.next();
            if (!line) return false;
            reply.append(*line);
        }
        const VGR verdict = c.verify_getter(reply);
        check_manager(m);
        VYK_FUZZ_CHECK(g.size() == size && g.position() <= g.size());
        if (verdict != VGR::verified) return false;
    }
    return true;
}

void check_upload_reply(std::string_view value) {
    const kvr_q4_auto_phase_manager manager(3);
    const kvr_q4_measurement_context context(3);
    bool uploaded = false;
    auto check = manager.check_uploaded_commands(context, uploaded);
    const VGR verdict = check->next().verify_getter("Z1VYKVAL" + std::string(value));
    const auto number = vyk::read_hex_reply(value);
    VYK_FUZZ_CHECK((verdict == VGR::verified) == number.has_value());
    VYK_FUZZ_CHECK(uploaded == (number && number->magnitude != 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const int model_type = in.byte() % q4_model_types::count;
    const bool confirm = (in.byte() & 1) != 0;
    const std::string_view replies = in.rest();

    // The clock moves on a second at each reading, so every wait ends by its
    // time limit at the latest.
    std::int64_t now_ns = 0;
    self_update_firmware_manager_nq7 manager(q4_setup_minimum(model_type), [&now_ns] {
        now_ns += 1'000'000'000;
        return now_ns;
    });
    line_source lines(replies);
    auto verify = manager.get_verify_supports_self_update();
    if (drive(*verify, lines, manager)) {
        auto check = manager.check_for_update_commands(confirm);
        if (drive(*check, lines, manager)) {
            const auto& info = manager.info();
            VYK_FUZZ_CHECK(manager.update_version().available == (info.current < info.next));
            auto install = manager.download_and_install_commands();
            if (drive(*install, lines, manager)) {
                VYK_FUZZ_CHECK(info.percent_complete == 100 && static_cast<int>(info.state) == 5);
                VYK_FUZZ_CHECK(install->position() == 100);
            }
        }
    }

    line_source again(replies);
    while (const auto value = again.next()) check_upload_reply(*value);
    return 0;
}
