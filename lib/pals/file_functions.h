#pragma once

#include <string>

namespace vyk::mini_pals {

/// Whether anything (of any file type) exists at the UTF-8 path.
bool path_exists_utf8(std::string path);

/// Removes the file at the UTF-8 path; true when a file was removed.
bool remove_file(std::string path);

}  // namespace vyk::mini_pals
