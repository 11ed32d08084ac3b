#pragma once

#include <string>
#include <string_view>

namespace vyk::mini_pals {

/// Whether anything (of any file type) exists at the UTF-8 path.
bool path_exists_utf8(std::string path);

/// Removes the file at the UTF-8 path; true when a file was removed.
bool remove_file(std::string path);

/// Replaces the file at the UTF-8 path by `content` in one step: the bytes go
/// to a new file in the same folder, which is flushed to the disk and then
/// renamed over the target. On any failure the target keeps its previous
/// content, no temporary file is left and the result is false. A target that
/// exists but may not be written is refused as an in-place write would be;
/// the new file keeps the old one's permission bits.
bool write_whole_file(std::string path, std::string_view content);

}  // namespace vyk::mini_pals
