#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyk::testing::layering {

/// One library module or test program, as the build declares it.
struct target_entry {
    bool is_module = true;
    std::filesystem::path folder;
    std::vector<std::string> links;  // direct links to modules
    std::vector<std::filesystem::path> sources;
};

struct manifest {
    std::filesystem::path root;  // the project folder
    std::map<std::string, target_entry> targets;
};

/// Reads the manifest the build writes ("module NAME", "folder", "link",
/// "source" lines, "end" after each target).
manifest read_manifest(const std::filesystem::path& file, const std::filesystem::path& root);

/// The files of the project a module owns, and the text of any file.
struct file_access {
    /// Every header below `folder` (recursively).
    std::function<std::vector<std::filesystem::path>(const std::filesystem::path& folder)> headers_below;
    /// The file's text, or no value when it does not exist.
    std::function<std::optional<std::string>(const std::filesystem::path&)> read;
};

/// The real file system.
file_access disk_files();

/// Every breach of the layering, one line each: a cycle between modules; a file
/// including a header of a module outside the link closure of the module or
/// program it belongs to; a file outside the platform layer (or its common
/// part) including a Linux implementation header; a device family (a module
/// of a folder of lib/profiles/ other than shared/) linking another family; a
/// module in a subfolder of another module's folder linked by a module
/// outside that folder which the enclosing module links. Empty when the tree
/// keeps it.
std::vector<std::string> check_layering(const manifest& m, const file_access& files);

/// Every breach of a device family's folder and file names, one line each, in
/// the project folder `root`: each folder of lib/profiles/ other than shared/
/// is a family; a folder of tests/profiles/ other than shared/ and harness/
/// bears the name of a family; the files of a family and those directly in
/// tests/profiles/<family>/ are named <family>.* or <family>_*, its face is
/// <family>/<family>.h, and a fuzz target of device replies
/// (tests/fuzz/*_replies_fuzz.cpp) starts with the name of a family. The names
/// inside the files (classes, namespaces) are the families' own and not
/// checked. Empty when the tree keeps it.
std::vector<std::string> check_family_names(const std::filesystem::path& root);

}  // namespace vyk::testing::layering
