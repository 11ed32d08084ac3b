/*
 * Checks the firmware update path: resummable_updates_command_generator turns a .upd file into a
 * stream of programming commands. That stream must match hand-built reference streams, resume at
 * the block a device reports, and refuse damaged files with fixed texts. The helpers build files
 * byte by byte: a little-endian header, a size table for variant 4, and sub payloads that each
 * begin with a word and their own size. base_firmware_manager is then checked for which devices it
 * offers the file to, when its stream opens with a resume query, and how a prefix and a missing
 * setup function show.
 */
#include "device/firmware_update.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference/firmware_streams_reference.h"

namespace fs = std::filesystem;
using firmware_reference::firmware_case;

namespace {

using bytes = std::vector<std::uint8_t>;

// Little-endian: the low byte is pushed first.
void put_u32(bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Header, optional table and sub payloads, each sub payload with its own size.
bytes upd(std::uint32_t variant, std::uint32_t product, const std::vector<std::uint32_t>& table, const bytes& payload) {
    // The header has three words (variant, a fixed 1 and product). Only variant 4 adds a count and
    // that many sizes before the payload.
    bytes out;
    put_u32(out, variant);
    put_u32(out, 1);
    put_u32(out, product);
    if (variant == 4) {
        put_u32(out, static_cast<std::uint32_t>(table.size()));
        for (const auto size : table) put_u32(out, size);
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// own_size is written as given rather than computed, so a file can claim a size its bytes lack; a
// matching sub payload has own_size = 8 + body, as in sub(0, 9, 1).
bytes sub(std::uint32_t first_word, std::uint32_t own_size, std::size_t body) {
    bytes out;
    put_u32(out, first_word);
    put_u32(out, own_size);
    out.resize(out.size() + body, 0x5A);
    return out;
}

struct firmware_files : ::testing::Test {
    // The process id keeps test runs in parallel from sharing one directory.
    fs::path dir = fs::temp_directory_path() / ("vyk_upd_" + std::to_string(::getpid()));
    void SetUp() override {
        // Leftovers from an earlier run are removed before the directory is made.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the bytes to a file in the directory and returns its full path.
    std::string write(const std::string& name, const bytes& content) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        return (dir / name).string();
    }

    // Writes the case's file as case.upd and builds a generator over it with the case's prefix,
    // resume flag, batching, variant, product and block size. The folder is passed with a trailing
    // "/".
    std::unique_ptr<vyk::resummable_updates_command_generator> stream(const firmware_case& c) {
        write("case.upd", c.file);
        return std::make_unique<vyk::resummable_updates_command_generator>(
            c.prefix, c.resume, vyk::batching_options{c.batched, c.blocks_per_sync}, dir.string() + "/", "case.upd",
            vyk::version_t{}, c.variant, c.product_id, c.block_size);
    }
};

// Turns a call into the text of the exception it throws, or "no error", so the refusal tests
// compare messages directly.
std::string message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Unbatched, batched, tabled and batched-with-resume streams.
const firmware_case* const all_cases[] = {
    &firmware_reference::unbatched_sync_every_second_block,
    &firmware_reference::batched_six_blocks,
    &firmware_reference::tabled_single_sub_payload,
    &firmware_reference::batched_with_resume,
};

}  // namespace

TEST_F(firmware_files, streams_match_the_independent_reference) {
    for (const firmware_case* c : all_cases) {
        auto gen = stream(*c);
        EXPECT_EQ(gen->build_number(), c->build_number);
        // ASSERT stops this case before next() runs past the stream's end.
        ASSERT_EQ(gen->size(), c->commands.size()) << c->prefix << " batched " << c->batched;
        for (const auto& expected : c->commands) {
            auto& cmd = gen->next();
            EXPECT_EQ(cmd.name(), expected.name);
            EXPECT_EQ(cmd.setter().text, expected.setter) << expected.name;
            EXPECT_EQ(cmd.getter().text, expected.getter) << expected.name;
            // Only the erase command has the longer 30000 ms setter timeout.
            const auto timeout = expected.name == "Erasing application..." ? 30000 : 5000;
            EXPECT_EQ(cmd.setter().timeout_ms, timeout) << expected.name;
            // Every streamed command is a basic_command in reply mode 0, so both of its replies
            // are awaited.
            EXPECT_EQ(dynamic_cast<vyk::basic_command&>(cmd).reply_mode(), 0);
        }
        // Equal sizes mean no resume point beyond the reference ones; entries are looked up by
        // block offset.
        ASSERT_EQ(gen->resume_table().size(), c->resume_points.size());
        for (const auto& p : c->resume_points) {
            const auto& entry = gen->resume_table().at(p.offset);
            EXPECT_EQ(entry.offset, p.offset);
            EXPECT_EQ(entry.running_checksum, p.running_checksum);
            EXPECT_EQ(entry.command_index, p.command_index);
        }
    }
}

TEST_F(firmware_files, ten_bytes_in_blocks_of_four_are_three_blocks_with_one_sync_after_the_second) {
    const auto& c = firmware_reference::unbatched_sync_every_second_block;
    auto gen = stream(c);
    std::vector<std::string> lengths;
    for (std::size_t i = 0; i < gen->size(); ++i) {
        const std::string text(gen->next().setter().text);
        // Characters 5 to 16 of a block command hold an eight-digit offset and a four-digit
        // length. "00000008" + "0002" is the third block, the last 2 of the 10 bytes.
        if (text.starts_with("PRGB0")) lengths.push_back(text.substr(5, 12));
    }
    EXPECT_EQ(lengths, (std::vector<std::string>{"000000000004", "000000040004", "000000080002"}));
}

TEST_F(firmware_files, a_matching_resume_point_continues_with_its_block) {
    const auto& c = firmware_reference::unbatched_sync_every_second_block;
    auto gen = stream(c);
    // The first command in the stream is the resume query.
    auto& resume = gen->next();
    // Block 2 starts at offset 4; the device's running checksum before it.
    EXPECT_EQ(resume.verify_getter("PRGR00000000444662647"), vyk::command::VGR::verified);
    // A verified reply moves the stream on to the block at the reported offset.
    EXPECT_EQ(gen->next().name(), "Programming block 2");
}

TEST_F(firmware_files, a_batched_stream_resumes_only_at_blocks_that_close_a_message) {
    const auto& c = firmware_reference::batched_with_resume;
    {
        auto gen = stream(c);
        // The eight characters after "PRGR0" name offset 6, a block that closes a message, and the
        // stream moves to position 4.
        EXPECT_EQ(gen->next().verify_getter("PRGR000000006A58BA3A4"), vyk::command::VGR::verified);
        EXPECT_EQ(gen->position(), 4u);
    }
    {
        auto gen = stream(c);
        // Block 3 (offset 4) travels inside the second message but is no resume point.
        EXPECT_EQ(gen->next().verify_getter("PRGR000000004A58BA3A4"), vyk::command::VGR::rejected);
    }
}

// Each reply differs from the accepted "PRGR00000000444662647" in one way. "Not a block start"
// changes only the eighth offset digit, from 4 to 2.
TEST_F(firmware_files, resume_replies_that_do_not_name_a_block_exactly_reject_the_update) {
    const auto& c = firmware_reference::unbatched_sync_every_second_block;
    const char* const replies[] = {
        "PRGR00000000444662648",    // checksum differs
        "PRGR00000000244662647",    // not a block start
        "PRGR0000000044466264",     // fifteen digits
        "PRGR0000000044466264700",  // eighteen digits
        "PRGR0 000000444662647",    // a blank where a digit belongs
        "PRGR0+000000444662647",    // a sign
        "PRGR0",                    // nothing reported
    };
    // A fresh generator per reply, since an accepted reply would move the stream.
    for (const char* reply : replies) {
        auto gen = stream(c);
        EXPECT_EQ(gen->next().verify_getter(reply), vyk::command::VGR::rejected) << reply;
    }
    auto gen = stream(c);
    // The device refusing the resume query also rejects the update.
    EXPECT_EQ(gen->next().verify_getter("!PRGR0?"), vyk::command::VGR::rejected);
    EXPECT_EQ(gen->next().verify_getter("IDS1.2.3"), vyk::command::VGR::not_mine);
}

// A file holding only the 12-byte header is refused as bad contents before its product is looked
// at. The product is checked before the variant.
TEST_F(firmware_files, damaged_files_are_refused_in_order_with_their_texts) {
    const std::string bad = "Firmware update stream (" + (dir / "bad.upd").string() + ") - bad file contents";
    const std::string mismatch = "Invalid firmware update file (sub payload size missmatch)";
    const std::string invalid = "Invalid firmware update file";
    auto joined = [](bytes a, const bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Bytes 12 to 15 hold the table count, set here to 2^32 - 1 with one sub payload behind it.
    bytes huge_count = upd(4, 7, {}, sub(0, 9, 1));
    std::memset(&huge_count[12], 0xFF, 4);
    bytes count_only = upd(4, 7, {}, {});
    // A count of 1 with neither a table nor a payload after it.
    count_only[12] = 1;
    struct row {
        const char* what;
        bytes content;
        std::uint32_t expected_variant;
        std::string text;
    };
    // In the size rows, a table of 9 + 9 = 18 meets 9 + 10 = 19 payload bytes. 0xFFFFFFF8 + 0x10
    // wraps to 8 in 32 bits, exactly the one 8-byte sub payload, yet is still a mismatch. sub(0,
    // 10, 1) has only 9 bytes.
    const row rows[] = {
        {"twelve bytes, even of another product", upd(2, 8, {}, {}), 1, bad},
        {"wrong product and variant", upd(2, 8, {}, sub(0, 9, 1)), 1,
         "Invalid firmware update file (the firmware update file is meant for a different product)"},
        {"wrong variant", upd(2, 7, {}, sub(0, 9, 1)), 1,
         "Invalid firmware update file (the firmware update file is meant for a different product variant)"},
        {"count without its table", count_only, 4, bad},
        {"count of 2^32 - 1", huge_count, 4, bad},
        {"sizes one byte short", upd(4, 7, {9, 9}, joined(sub(1, 9, 1), sub(2, 9, 2))), 4, mismatch},
        {"sizes that wrap in 32 bits", upd(4, 7, {0xFFFFFFF8u, 0x10}, sub(0, 8, 0)), 4, mismatch},
        {"no sub payload", upd(4, 7, {}, {}), 4, invalid},
        {"sub payload shorter than its header", upd(1, 7, {}, bytes{1}), 1, invalid},
        {"own size differs from the table", upd(4, 7, {10}, sub(0, 9, 2)), 4, invalid},
        {"own size differs from the file", upd(1, 7, {}, sub(0, 10, 1)), 1, invalid},
    };
    for (const auto& r : rows) {
        write("bad.upd", r.content);
        EXPECT_EQ(message([&] {
                      // Every row expects product 7 and uses block size 4; only the expected
                      // variant changes.
                      vyk::resummable_updates_command_generator(std::string(), false, {}, dir.string() + "/", "bad.upd",
                                                                vyk::version_t{}, r.expected_variant, 7, 4);
                  }),
                  r.text)
            << r.what;
    }
}

TEST_F(firmware_files, a_block_must_fit_the_four_digit_length_field) {
    write("case.upd", firmware_reference::unbatched_sync_every_second_block.file);
    // Both 0 and 65536 are refused at construction with invalid_argument.
    for (const int size : {0, 65536}) {
        EXPECT_THROW(vyk::resummable_updates_command_generator(std::string(), false, {}, dir.string() + "/",
                                                               "case.upd", vyk::version_t{}, 1, 4660, size),
                     std::invalid_argument)
            << size;
    }
}

TEST_F(firmware_files, a_missing_file_cannot_be_opened) {
    // The message names the folder and file name joined.
    EXPECT_EQ(message([&] {
                  vyk::resummable_updates_command_generator(std::string(), false, {}, dir.string() + "/", "none.upd",
                                                            vyk::version_t{}, 1, 7, 4);
              }),
              "Firmware update stream (" + (dir / "none.upd").string() + ") could not be opened");
}

// The manager of a model whose file is "model.upd", version 2.1.0, resuming from 1.5.0.
struct firmware_manager_test : firmware_files {
    // Counts calls to the setup function given to the manager.
    int setups = 0;
    vyk::base_firmware_manager manager{vyk::version_t{1, 5, 0},
                                       "model.upd",
                                       vyk::version_t{2, 1, 0},
                                       1,
                                       4660,
                                       4,
                                       [this] {
                                           ++setups;
                                           return vyk::firmware_manager::setup{};
                                       },
                                       {false, 2}};
};

TEST_F(firmware_manager_test, offers_the_file_to_older_devices_only) {
    using offer = vyk::firmware_manager::offer;
    // A device older than 2.1.0 gets an offer carrying the file and device versions as text; the
    // same or a newer version gets an empty offer.
    EXPECT_EQ(manager.update_offer(vyk::version_t{2, 0, 9}), (offer{"2.1.0", "2.0.9", true}));
    EXPECT_EQ(manager.update_offer(vyk::version_t{2, 1, 0}), (offer{"", "", false}));
    EXPECT_EQ(manager.update_offer(vyk::version_t{3, 0, 0}), (offer{"", "", false}));
    EXPECT_TRUE(manager.is_current(vyk::version_t{2, 1, 0}));
    EXPECT_FALSE(manager.is_current(vyk::version_t{2, 0, 0}));
    // The device version must be the version_t alternative of its variant; a string or a number
    // throws bad_variant_access.
    EXPECT_THROW(manager.update_offer(std::string("2.1.0")), std::bad_variant_access);
    EXPECT_THROW(manager.is_current(0), std::bad_variant_access);
    EXPECT_TRUE(manager.offers_update_on_connect());
    EXPECT_FALSE(manager.requires_host_minimum_check());
}

TEST_F(firmware_manager_test, the_setup_comes_from_the_model) {
    // update_setup runs the model's setup function once per call.
    manager.update_setup();
    EXPECT_EQ(setups, 1);
}

TEST_F(firmware_manager_test, devices_from_the_resume_minimum_on_are_asked_where_they_stopped) {
    write("model.upd", firmware_reference::unbatched_sync_every_second_block.file);
    vyk::firmware_manager::setup prepared;
    // The folder works with or without a trailing "/".
    for (const auto& folder : {dir.string(), dir.string() + "/"}) {
        // From the resume minimum 1.5.0 the stream opens with the resume query; at 1.4.99, just
        // below it, the stream starts by erasing.
        EXPECT_EQ(manager.update_commands(folder, vyk::version_t{1, 5, 0}, prepared)->next().name(), "resumed update");
        EXPECT_EQ(manager.update_commands(folder, vyk::version_t{1, 4, 99}, prepared)->next().name(),
                  "Erasing application...");
    }
}

TEST_F(firmware_manager_test, a_resumed_update_reads_the_given_file_and_reports_its_build) {
    // The build reported through the last argument is checked, and the stream must be as long as
    // the reference stream for the same file.
    const auto path = write("picked 77.upd", firmware_reference::unbatched_sync_every_second_block.file);
    std::uint32_t build = 0;
    auto gen = manager.resume_update_commands(path, vyk::version_t{2, 0, 0}, build);
    EXPECT_EQ(build, 77u);
    EXPECT_EQ(gen->size(), firmware_reference::unbatched_sync_every_second_block.commands.size());
}

TEST_F(firmware_manager_test, a_file_of_another_product_gives_no_stream) {
    // The six-block reference file is for another product, which update_commands reports as
    // invalid_argument.
    write("model.upd", firmware_reference::batched_six_blocks.file);
    vyk::firmware_manager::setup prepared;
    EXPECT_THROW(manager.update_commands(dir.string(), vyk::version_t{2, 0, 0}, prepared), std::invalid_argument);
}

TEST_F(firmware_manager_test, a_prefixed_manager_prefixes_every_mnemonic) {
    // An empty setup function and default batching; "F1" goes before every mnemonic.
    vyk::base_firmware_manager second("F1", vyk::version_t{1, 0, 0}, "model.upd", vyk::version_t{2, 0, 0}, 1, 4660, 4,
                                      {}, {});
    write("model.upd", firmware_reference::unbatched_sync_every_second_block.file);
    vyk::firmware_manager::setup prepared;
    auto gen = second.update_commands(dir.string(), vyk::version_t{1, 0, 0}, prepared);
    while (gen->has_next()) {
        auto& cmd = gen->next();
        // Query-only commands have no setter text, so their getter text is checked instead.
        const std::string text(cmd.setter().text.empty() ? cmd.getter().text : cmd.setter().text);
        EXPECT_TRUE(text.starts_with("F1PRG")) << text;
    }
    // Calling the empty setup function throws bad_function_call.
    EXPECT_THROW(second.update_setup(), std::bad_function_call);
}
