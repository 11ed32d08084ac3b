#pragma once

#include <string>

namespace vyk::mini_pals {

/// The user's writable configuration folder for this program (UTF-8).
std::string configuration_folder();

/// The user's writable application-data folder for this program (UTF-8).
std::string application_data_folder();

/// Creates a folder and its parents; true when it exists afterwards.
bool make_folder(const std::string& path);

}  // namespace vyk::mini_pals
