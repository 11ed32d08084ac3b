// The program's own files in the user's folders, which a user may edit by hand: the
// settings file and the list of recent project files. Both readers get every input.

#include "file_management/app_settings.h"
#include "file_management/recent_files.h"
#include "fuzz_support.h"

namespace {

const vyk::fuzz::scratch_folder& scratch() {
    static const vyk::fuzz::scratch_folder folder;
    return folder;
}

void settings(std::string_view bytes) {
    const std::string path = scratch().file("app_settings.json").string();
    vyk::fuzz::write_file(path, bytes);
    vyk::app_settings fallback;
    fallback.version = "fallback";
    const auto read = vyk::read(path, fallback);
    // Whatever was read, the program writes it so that it reads back the same.
    const std::string copy = scratch().file("app_settings_copy.json").string();
    vyk::write(copy, read);
    vyk::app_settings other_fallback;
    other_fallback.version = "other fallback";
    VYK_FUZZ_CHECK(vyk::read(copy, other_fallback) == read);
}

void recent(std::string_view bytes) {
    vyk::fuzz::write_file(scratch().file("recent_files.json"), bytes);
    vyk::recent_files list(scratch().path().string());
    list.read_recent_files();
    const auto entries = list.entries();
    std::filesystem::create_directories(scratch().file("copy"));
    const std::string copy_folder = scratch().file("copy").string();
    VYK_FUZZ_CHECK(vyk::write_recent_files(copy_folder + "/recent_files.json", entries));
    vyk::recent_files again(copy_folder);
    again.read_recent_files();
    VYK_FUZZ_CHECK(again.entries() == entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    settings(bytes);
    recent(bytes);
    return 0;
}
