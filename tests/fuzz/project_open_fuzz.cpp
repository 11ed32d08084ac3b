// A project file as a user opens it: read from the disk as the open screen
// reads it, prepared up to its stored progress (which runs the calculation
// chain of every profile again as far as it had got), then saved as the
// program saves and opened once more; a finished project is also formatted
// for an upload.
//
// Input: the file's bytes.

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calculation/speaker_levels.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "device/upload_request.h"
#include "file_management/file_manager.h"
#include "file_management/project_json.h"
#include "file_management/project_record.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "pals/common/logger.h"
#include "profiles/catalog.h"
#include "runtime/worker_threadpool.h"

namespace {

struct program {
    program() { vyk::profiles::install_program_catalog(); }

    vyk::fuzz::scratch_folder folder;
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{2, std::chrono::seconds(30)}};
    vyk::logger_handle log{"fuzz_project_open"};
    vyk::file_manager files{folder.path().string(), &pool};
};

program& the_program() {
    static program p;
    return p;
}

/// What the upload of a finished project would send, built as the upload
/// builds it (with names of the target's own).
void check_upload(const vyk::file& f) {
    const vyk::target_profile* device = vyk::target_profile_manager::lookup(f.measurement_metadata.model_name);
    if (device == nullptr || f.measurement_metadata.context == nullptr) return;
    vyk::profile_texts names;
    for (const auto& [profile, name] : f.speaker_mapping.profile_names) names.insert_or_assign(profile, "Movies");
    const vyk::upload_request request{"Room",
                                      f.levels,
                                      static_cast<int>(f.distance_units),
                                      f.speaker_distances,
                                      f.phase_filters,
                                      f.target_customizations_map,
                                      f.filter_sets,
                                      f.speaker_mapping.profile_enables,
                                      names};
    std::unique_ptr<vyk::command_generator> commands;
    try {
        commands = device->upload_commands(*f.measurement_metadata.context, request);
    } catch (const std::exception&) {
        return;  // refused before any command, as the upload reports it
    }
    vyk::fuzz::check_device_texts(commands.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    program& p = the_program();
    const auto path = p.folder.file("opened.vyk3").string();
    vyk::fuzz::write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));

    std::optional<vyk::file> opened = vyk::read<vyk::file>(path);
    if (!opened) return 0;  // reported as a file that cannot be opened
    try {
        if (!opened->prepare_opened_file(p.pool, p.log)) return 0;  // the same
    } catch (const vyk::calculations::no_signal_error&) {
        return 0;  // reported with the speaker whose takes hold no signal
    }
    vyk::fuzz::check_calculated(*opened);
    if (!opened->profile_progress.empty() && opened->min_profile_progress() == 7) check_upload(*opened);

    // Saved as the program saves it: a project that opened and was prepared
    // saves (else every later save of the user's work would fail), and what
    // it writes opens again and is written again the same.
    const auto saved = p.folder.file("saved.vyk3").string();
    VYK_FUZZ_CHECK(p.files.save_file(saved, *opened));
    const std::optional<vyk::file> again = vyk::read<vyk::file>(saved);
    VYK_FUZZ_CHECK(again.has_value());
    VYK_FUZZ_CHECK(vyk::write_project(*again) == vyk::write_project(*opened));
    return 0;
}
