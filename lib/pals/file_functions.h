#pragma once

#include <string>
#include <string_view>

namespace vyk::mini_pals {

/// Whether anything (of any file type) exists at the UTF-8 path.
bool path_exists_utf8(std::string path);

/// Removes the file at the UTF-8 path; true when a file was removed.
bool remove_file(std::string path);

/// Gives the file at `from` the name `to` (UTF-8 paths in one folder), unless
/// something exists at `to` already; true when it was renamed.
bool rename_without_replacing(std::string from, std::string to);

/// Replaces the file at the UTF-8 path by `content` in one step: the bytes go
/// to a new file in the same folder, which is flushed to the disk and then
/// renamed over the target. On any failure the target keeps its previous
/// content, no temporary file is left and the result is false. A target that
/// exists but may not be written is refused as an in-place write would be;
/// the new file keeps the old one's permission bits. Temporary files that
/// earlier writes of a process no longer running left in the folder (a write
/// killed midway) are removed first.
bool write_whole_file(std::string path, std::string_view content);

}  // namespace vyk::mini_pals
