// A firmware update file as the user picks it, turned into the command stream
// sent to a device, and the device's answer to "where did you stop": one option
// byte (block size, batching), one length byte and that many bytes of the
// resume reply, then the file. The header's product and variant are taken as
// expected so that the fuzzer reaches the payload table; damaged files must fail
// with the documented exceptions, a stream that is built must carry exactly the
// file's image, and an accepted resume reply must land on a resume point.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/hex_text.h"
#include "device/firmware_update.h"
#include "fuzz_support.h"

namespace {

const vyk::fuzz::scratch_folder& scratch() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

std::uint32_t u32_le(std::string_view b, std::size_t at) {
    if (b.size() < at + 4) return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyk::fuzz::input_reader in(data, size);
    const std::uint8_t options = in.byte();
    std::string reply = "PRGR0";
    for (std::size_t n = in.byte() % 24; n > 0; --n) reply.push_back(static_cast<char>(in.byte()));
    const std::string_view file = in.rest();
    vyk::fuzz::write_file(scratch().file("update.upd"), file);

    const int block_size = 1 + (options & 0x0F);
    const vyk::batching_options batching{(options & 0x10) != 0, (options >> 5) & 0x07};
    std::unique_ptr<vyk::resummable_updates_command_generator> stream;
    try {
        stream = std::make_unique<vyk::resummable_updates_command_generator>(
            "", true, batching, scratch().path().string() + "/", "update.upd", vyk::version_t{}, u32_le(file, 0),
            u32_le(file, 8), block_size);
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::runtime_error&) {
        return 0;
    }

    const auto resume_verdict = stream->next().verify_getter(reply);
    if (resume_verdict == vyk::command::VGR::verified) {
        const auto& table = stream->resume_table();
        VYK_FUZZ_CHECK(std::any_of(table.begin(), table.end(),
                                   [&](const auto& e) { return e.second.command_index == stream->position(); }));
    } else {
        VYK_FUZZ_CHECK(resume_verdict == vyk::command::VGR::rejected);
    }
    stream->rewind();

    // The blocks, in order and without gaps, are the file after its header and table.
    const std::size_t table = u32_le(file, 0) == 4 ? 4 + 4 * std::size_t{u32_le(file, 12)} : 0;
    const std::string_view image = file.substr(12 + table);
    std::string sent;
    std::vector<std::uint8_t> bytes;
    while (stream->has_next()) {
        std::string_view text = stream->next().setter().text;
        for (auto at = text.find("PRGB0"); at != std::string_view::npos; at = text.find("PRGB0", at + 5)) {
            const auto offset = vyk::hex_text::parse_strict(text.substr(at + 5, 8));
            const auto length = vyk::hex_text::parse_strict(text.substr(at + 13, 4));
            VYK_FUZZ_CHECK(offset && length && *offset == sent.size());
            VYK_FUZZ_CHECK(vyk::hex_text::decode_pairs(text.substr(at + 17, 2 * *length), bytes));
            sent.append(bytes.begin(), bytes.end());
        }
    }
    VYK_FUZZ_CHECK(sent == image);
    for (const auto& [offset, entry] : stream->resume_table()) {
        VYK_FUZZ_CHECK(offset == entry.offset && offset % static_cast<std::uint32_t>(block_size) == 0);
        VYK_FUZZ_CHECK(entry.command_index < stream->size());
    }
    return 0;
}
