// A firmware update file as the user picks it: its bytes, read sequentially in
// blocks as the update does.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "pals/common/pal_firmware_file_manager.h"

namespace {

const vyk::fuzz::scratch_folder& scratch() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vyk::fuzz::write_file(scratch().file("update.upd"), bytes);
    auto files = vyk::mini_pals::make_firmware_file_manager(scratch().path().string() + "/");
    VYK_FUZZ_CHECK(files->open("update.upd") == static_cast<std::int64_t>(size));

    // Blocks of a size the file's first byte chooses, each at its own offset.
    const std::size_t block = 1 + (size > 0 ? data[0] % 64 : 0);
    std::vector<char> buffer(size + block);
    std::size_t offset = 0;
    while (offset + block <= size) {
        VYK_FUZZ_CHECK(files->read(buffer.data(), block, offset));
        offset += block;
    }
    VYK_FUZZ_CHECK(!files->read(buffer.data(), block, offset));  // fewer bytes than a block are left
    VYK_FUZZ_CHECK(std::string_view(buffer.data(), size) == bytes);

    // Opening again starts over.
    VYK_FUZZ_CHECK(files->open("update.upd") == static_cast<std::int64_t>(size));
    if (size > 0) {
        char first = 0;
        VYK_FUZZ_CHECK(files->read(&first, 1, 0) && first == bytes[0]);
    }
    return 0;
}
