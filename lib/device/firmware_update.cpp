/*
 * Turns a firmware update file into a complete, pre-built command stream and supplies the firmware
 * manager that creates that stream. read_update_file opens the file, checks its header, table and
 * sub-payload sizes, and loads the image. The generator constructor then adds, in order: an
 * optional resume query, the erase, the program blocks with identity queries between them, and the
 * start-up command. While it does this it records, for each recorded block offset, the running
 * checksum and command index that resume_at later uses to move the generator.
 * base_firmware_manager compares versions and decides whether resume is enabled.
 */
#include "device/firmware_update.h"

// A firmware file is outside input: the user may pick any file, and a damaged
// download can hold any bytes. Every size and offset is therefore computed in
// 64 bits, the table is only read when it fits in the file, and the whole file
// is checked before the first command exists, so a rejected file never erases
// a device.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "pals/common/pal_firmware_file_manager.h"

namespace vyk {
namespace {

// Timeout passed to the erase command, which can take far longer than a block write.
constexpr std::int64_t erase_timeout_ms = 30000;
// Only this variant carries a sub-payload size table after the header; every other variant is
// treated as one sub payload.
constexpr std::uint32_t tabled_variant = 4;
// Variant, build number and product id, each four bytes.
constexpr std::uint64_t header_size = 12;
// First word plus the sub payload's own size, each four bytes.
constexpr std::uint64_t sub_header_size = 8;

const char* const invalid_file = "Invalid firmware update file";

// One entry per sub payload, written into the start-up command as size then first word.
struct sub_payload {
    std::uint32_t size = 0;
    std::uint32_t first_word = 0;
};

// The checked contents of a file; the image excludes the header and the size table.
struct update_file {
    std::uint32_t variant = 0;
    std::uint32_t build_number = 0;
    std::vector<std::uint8_t> image;
    std::vector<sub_payload> subs;
};

// Assembles four bytes least significant first, so the result is the same on any host byte order.
std::uint32_t u32_le(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Reads the next `count` bytes of the file, or fails as a damaged file.
class file_cursor {
public:
    file_cursor(mini_pals::pal_firmware_file_manager& files, std::string path)
        : files_(files), path_(std::move(path)) {}

    // Returned rather than thrown so each caller can write throw cursor.bad_contents() inline.
    std::runtime_error bad_contents() const {
        return std::runtime_error(fmt::format("Firmware update stream ({}) - bad file contents", path_));
    }

    std::vector<std::uint8_t> read(std::uint64_t count) {
        // Only a 32-bit size_t can fail this test; without it the cast below would truncate the
        // count.
        if (count > std::numeric_limits<std::size_t>::max()) throw bad_contents();
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
        // A zero count skips the read entirely, so an empty table makes no read call.
        if (count > 0 && !files_.read(reinterpret_cast<char*>(bytes.data()), bytes.size(), 0)) throw bad_contents();
        return bytes;
    }

private:
    mini_pals::pal_firmware_file_manager& files_;
    std::string path_;
};

update_file read_update_file(std::string_view folder, std::string file_name, std::uint32_t expected_variant,
                             std::uint32_t expected_product_id) {
    auto files = mini_pals::make_firmware_file_manager(folder);
    // The returned length is checked below before any byte is read.
    const std::int64_t length = files->open(std::move(file_name));
    file_cursor cursor(*files, std::string(files->file_name()));
    // Any length not above the 12-byte header is rejected, including a negative one, so a file
    // must carry at least one payload byte.
    if (length <= static_cast<std::int64_t>(header_size)) throw cursor.bad_contents();
    const auto file_size = static_cast<std::uint64_t>(length);

    const auto header = cursor.read(header_size);
    update_file file;
    file.variant = u32_le(&header[0]);
    file.build_number = u32_le(&header[4]);
    // The product id is checked before the variant, so a file for another product reports that as
    // the reason.
    if (u32_le(&header[8]) != expected_product_id) {
        throw std::invalid_argument(
            "Invalid firmware update file (the firmware update file is meant for a different product)");
    }
    if (file.variant != expected_variant) {
        throw std::invalid_argument(
            "Invalid firmware update file (the firmware update file is meant for a different product variant)");
    }

    // The sizes of a table must add up to what follows it, so the image size is
    // known before the table is read: a file too large for eight-digit offsets is
    // refused before anything of it is held in memory.
    std::uint64_t image_size = file_size - header_size;
    std::uint64_t count = 0;
    // Table layout: a four-byte count, then count sizes of four bytes each, then the image.
    if (file.variant == tabled_variant) {
        if (image_size < 4) throw cursor.bad_contents();
        count = u32_le(cursor.read(4).data());
        // The table must fit in what is left after the count. With 40 bytes after the header, a
        // count of 9 needs 36 bytes, which fits in 36, leaving an image of 0; a count of 10 does
        // not fit. The product is computed in 64 bits, so a count near 2^32 cannot wrap.
        if (4 * count > image_size - 4) throw cursor.bad_contents();
        image_size -= 4 + 4 * count;
    }
    // Offsets are written as eight hex digits and stored as uint32 in the resume table, so the
    // image must fit in 32 bits.
    if (image_size > std::numeric_limits<std::uint32_t>::max()) throw std::invalid_argument(invalid_file);

    std::vector<std::uint32_t> sizes;
    if (file.variant == tabled_variant) {
        const auto table = cursor.read(4 * count);
        std::uint64_t sum = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            sizes.push_back(u32_le(&table[4 * i]));
            sum += sizes.back();
        }
        // The sum must equal the image exactly; any bytes a table leaves unaccounted for, or any
        // it overclaims, reject the file.
        if (sum != image_size) throw std::invalid_argument("Invalid firmware update file (sub payload size missmatch)");
    } else {
        sizes.push_back(static_cast<std::uint32_t>(image_size));
    }
    // An empty image would leave the device erased with nothing to start.
    if (image_size == 0) throw std::invalid_argument(invalid_file);

    // All checks that need only sizes have passed, so this is the first and only large read.
    file.image = cursor.read(image_size);
    std::uint64_t at = 0;
    for (const auto size : sizes) {
        // Each sub payload must hold its eight-byte header. Because the sizes sum to the image
        // size, at + 8 never runs past the image.
        if (size < sub_header_size) throw std::invalid_argument(invalid_file);
        const std::uint8_t* sub = file.image.data() + at;
        // The sub payload's second word must repeat its table size (for a tableless file, the
        // whole image size).
        if (u32_le(sub + 4) != size) throw std::invalid_argument(invalid_file);
        file.subs.push_back({size, u32_le(sub)});
        at += size;
    }
    return file;
}

std::unique_ptr<basic_command> raw_command(std::string name, std::string text) {
    return std::make_unique<basic_command>(raw_setter, 0, std::move(name), std::move(text));
}

// A pure query used as a synchronisation point between blocks.
std::unique_ptr<basic_command> check_stats(const std::string& prefix) {
    return std::make_unique<basic_command>(pure_query, 0, "check stats", prefix + "IDS");
}

const version_t& device_version_of(const property_value& value) { return std::get<version_t>(value); }

std::string version_text(const version_t& v) { return fmt::format("{}.{}.{}", v.major, v.minor, v.build); }

// The reader puts the folder text directly before the name.
std::string folder_with_separator(std::string_view folder) {
    // An empty folder stays empty, so the name is used exactly as given.
    std::string joined(folder);
    if (!joined.empty() && joined.back() != '/') joined.push_back('/');
    return joined;
}

}  // namespace

resummable_updates_command_generator::resume_command::resume_command(std::string mnemonic,
                                                                     resummable_updates_command_generator& owner)
    : basic_command(pure_query, 0, "resumed update", std::move(mnemonic)), owner_(owner) {}

// The base class verifies the reply first. Its result text must then parse to two strict
// eight-digit hex values, and the owner must accept them.
command::VGR resummable_updates_command_generator::resume_command::verify_getter(std::string_view message) {
    const VGR verdict = basic_command::verify_getter(message);
    if (verdict != VGR::verified) return verdict;
    // Exactly eight hexadecimal digits of the offset, then eight of the checksum.
    const std::string_view point = result();
    if (point.size() != 16) return VGR::rejected;
    const auto offset = hex_text::parse_strict(point.substr(0, 8));
    const auto checksum = hex_text::parse_strict(point.substr(8));
    if (!offset || !checksum) return VGR::rejected;
    // A well-formed reply that matches no recorded block still rejects the update instead of
    // restarting from the beginning.
    return owner_.resume_at(*offset, *checksum) ? VGR::verified : VGR::rejected;
}

resummable_updates_command_generator::resummable_updates_command_generator(
    std::string command_prefix, bool resume, batching_options batching, std::string_view folder, std::string file_name,
    [[maybe_unused]] const version_t& version, std::uint32_t expected_variant, std::uint32_t expected_product_id,
    int block_size)
    : block_size_(block_size) {
    // Four hex digits encode each block length, so 65535 is the largest block this format can
    // describe.
    if (block_size < 1 || block_size > 0xFFFF) throw std::invalid_argument("firmware block size must be 1 to 65535");
    const update_file file = read_update_file(folder, std::move(file_name), expected_variant, expected_product_id);
    build_number_ = file.build_number;
    const std::string& p = command_prefix;

    // Added first, so a successful resume can jump past the erase directly to a block.
    if (resume) add(std::make_unique<resume_command>(p + "PRGR0", *this));
    add(std::make_unique<basic_command>(0, "Erasing application...", p + "PRGS0", "1", erase_timeout_ms));

    // Example: batched with blocks_per_sync 0 gives 4, so queries follow blocks 4, 8, ...;
    // unbatched with 0 gives no queries.
    const int per_sync = batching.blocks_per_sync > 0 ? batching.blocks_per_sync : (batching.batched ? 4 : 0);
    const std::span<const std::uint8_t> image(file.image);
    const auto block = static_cast<std::size_t>(block_size);
    std::uint32_t running = crc32_mpeg2_initial;
    std::string pending;
    // Example: a 10-byte image with block size 4 yields blocks at offsets 0, 4 and 8, sized 4, 4
    // and 2.
    for (std::size_t k = 0, offset = 0; offset < image.size(); ++k, offset += block) {
        const auto bytes = image.subspan(offset, std::min(block, image.size() - offset));
        // Prefix, PRGB0, offset (8 hex digits), length (4), data in hex, then the block's own CRC
        // (8).
        std::string text = fmt::format("{}PRGB0{:08X}{:04X}{}{:08X}", p, offset, bytes.size(),
                                       hex_text::encode_upper(bytes), crc32_msb_first(bytes));
        // Captures the checksum before this block and the index its command will get, before
        // either changes.
        const resume_entry entry{running, static_cast<std::uint32_t>(offset), size()};
        // The running checksum continues across blocks in image order. This is the value a
        // resuming device reports for the next block's offset.
        running = crc32_mpeg2_update(running, bytes);
        const bool closes_sync = per_sync > 0 && (k + 1) % static_cast<std::size_t>(per_sync) == 0;
        std::string name = fmt::format("Programming block {}", k + 1);
        if (!batching.batched) {
            // Unbatched streams record every block as a resume point.
            resume_table_[entry.offset] = entry;
            add(raw_command(std::move(name), std::move(text)));
            if (closes_sync) add(check_stats(p));
        } else if (closes_sync) {
            // Batched streams record only the blocks that close a sync. The message sent is the
            // pending texts plus this block, each separated by ';'.
            resume_table_[entry.offset] = entry;
            add(raw_command(std::move(name), pending + text));
            pending.clear();
            add(check_stats(p));
        } else {
            pending += text;
            pending += ';';
        }
    }
    // Blocks left over after the last sync are sent together, with no query after them.
    if (!pending.empty()) add(raw_command("final commands", std::move(pending)));

    std::string startup = p + "PRGF01";
    for (const auto& sub : file.subs)
        fmt::format_to(std::back_inserter(startup), "{:08X}{:08X}", sub.size, sub.first_word);
    // A tabled file with one sub payload receives sixteen extra zero digits after its single
    // size/first-word pair.
    if (file.variant == tabled_variant && file.subs.size() == 1) startup += "0000000000000000";
    add(raw_command("Setting startup information.", std::move(startup)));
}

bool resummable_updates_command_generator::resume_at(std::uint32_t offset, std::uint32_t running_checksum) {
    const auto found = resume_table_.find(offset);
    if (found == resume_table_.end()) return false;
    const resume_entry& entry = found->second;
    // Both the offset and the running checksum must match, so a device that wrote different bytes
    // up to that point is not resumed.
    if (entry.offset != offset || entry.running_checksum != running_checksum) return false;
    set_position(entry.command_index);
    return true;
}

base_firmware_manager::base_firmware_manager(version_t resume_minimum, std::string file_name, version_t file_version,
                                             std::uint32_t expected_variant, std::uint32_t expected_product_id,
                                             int block_size, setup_function setup_fn, batching_options batching)
    : base_firmware_manager(std::string(), resume_minimum, std::move(file_name), file_version, expected_variant,
                            expected_product_id, block_size, std::move(setup_fn), batching) {}

base_firmware_manager::base_firmware_manager(std::string command_prefix, version_t resume_minimum,
                                             std::string file_name, version_t file_version,
                                             std::uint32_t expected_variant, std::uint32_t expected_product_id,
                                             int block_size, setup_function setup_fn, batching_options batching)
    : block_size_(block_size),
      command_prefix_(std::move(command_prefix)),
      resume_minimum_(resume_minimum),
      file_name_(std::move(file_name)),
      file_version_(file_version),
      expected_variant_(expected_variant),
      expected_product_id_(expected_product_id),
      batching_(batching),
      setup_fn_(std::move(setup_fn)) {}

firmware_manager::offer base_firmware_manager::update_offer(const property_value& device_version) const {
    const version_t& device = device_version_of(device_version);
    // An offer is made only when the device is strictly older; an equal or newer device gets empty
    // texts and false.
    if (device < file_version_) return {version_text(file_version_), version_text(device), true};
    return {std::string(), std::string(), false};
}

bool base_firmware_manager::is_current(const property_value& device_version) const {
    return device_version_of(device_version) == file_version_;
}

firmware_manager::setup base_firmware_manager::update_setup() const { return setup_fn_(); }

std::unique_ptr<resummable_updates_command_generator> base_firmware_manager::make_stream(
    std::string_view folder, std::string file_name, const property_value& device_version) const {
    // Devices below the resume minimum receive no resume query and always start with the erase.
    const bool resume = device_version_of(device_version) >= resume_minimum_;
    return std::make_unique<resummable_updates_command_generator>(command_prefix_, resume, batching_, folder,
                                                                  std::move(file_name), file_version_,
                                                                  expected_variant_, expected_product_id_, block_size_);
}

std::unique_ptr<command_generator> base_firmware_manager::update_commands(std::string_view folder,
                                                                          const property_value& device_version,
                                                                          setup& /*prepared*/) const {
    // The file name is appended to the folder, with a '/' added when the folder lacks one.
    return make_stream(folder_with_separator(folder), file_name_, device_version);
}

std::unique_ptr<command_generator> base_firmware_manager::resume_update_commands(std::string_view file_path,
                                                                                 const property_value& device_version,
                                                                                 std::uint32_t& build_number) const {
    // The path is used as it stands, with no folder placed before it.
    auto stream = make_stream({}, std::string(file_path), device_version);
    build_number = stream->build_number();
    return stream;
}

}  // namespace vyk
