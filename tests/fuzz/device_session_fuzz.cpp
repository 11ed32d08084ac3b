// A whole session with a device whose answers are the fuzz input, as the
// program runs it through the command engine: connecting (the firmware
// version and its update offer, the host minimum), reading the measurement
// configuration, keeping it in a project whose file is written and read
// back, the configuration rows with every choice tried once, the
// measurement's commands over the plan (measurement mode, sweep level, each
// speaker's sweep), a quick measurement, an upload built over the
// configuration, and every device property.
//
// Input: byte 0 picks the model among all the program knows; byte 1 the
// options: bit 0, getters are answered with the line as it stands instead of
// behind their mnemonic; bit 1, setters are answered from the lines too (else
// they are confirmed); bits 2 to 6 leave out connecting, the measurement's
// commands, the quick measurement, the upload and the properties. The rest
// are the device's answers, one per line; once they are used up the device is
// gone, and whatever still runs fails at once.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "calculation/calculator_base.h"
#include "device/commands/reply_wait.h"
#include "device/profile_catalog.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "device/upload_request.h"
#include "discovery/property_container.h"
#include "file_management/project_json.h"
#include "file_management/project_record.h"
#include "fuzz_device.h"
#include "fuzz_project.h"
#include "fuzz_rows.h"
#include "fuzz_support.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "pals/common/logger.h"
#include "profiles/catalog.h"
#include "runtime/worker_threadpool.h"
#include "transport/connection_helper.h"

namespace {

constexpr std::int64_t short_timeout_ms = 5;

struct session {
    const vyk::target_profile& profile;
    vyk::connection_helper& engine;
    vyk::fuzz::line_device& device;

    /// Runs a generator as a procedure does, once more after a failure (the
    /// engine's own retry): true when it went through.
    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        if (!generator) return true;
        vyk::fuzz::short_wait_generator shortened(*generator, short_timeout_ms);
        if (engine.execute_internal(&shortened)) return true;
        return engine.execute_internal(&shortened);
    }
};

const std::vector<const vyk::target_profile*>& every_model() {
    static const std::vector<const vyk::target_profile*> all = [] {
        vyk::profiles::install_program_catalog();
        std::vector<const vyk::target_profile*> out;
        std::set<std::string_view> seen;
        for (const auto* list : {&vyk::profiles::program_catalog().whole, &vyk::profiles::program_catalog().subwoofers,
                                 &vyk::profiles::program_catalog().receivers}) {
            for (const auto* p : *list) {
                if (seen.insert(p->model_code()).second) out.push_back(p);
            }
        }
        return out;
    }();
    return all;
}

vyk::worker_threadpool& pool() {
    static vyk::worker_threadpool p(vyk::worker_threadpool_config{1, std::chrono::seconds(30)});
    return p;
}

vyk::logger_handle& calculation_log() {
    static vyk::logger_handle log{"fuzz_device_session"};
    return log;
}

/// Reads a property as the connection's property cache does, with the
/// commands' waits cut short: the value, or null.
const vyk::property_value* read_property(session& s, vyk::property_container& properties, std::string_view key) {
    auto& entry = properties.get_or_create(s.profile, key);
    if (!entry) return nullptr;
    return s.run(entry->check_value()) ? entry->value() : nullptr;
}

// ---- connecting ------------------------------------------------------------

void connect(session& s) {
    vyk::property_container properties;
    const vyk::property_value* version = read_property(s, properties, "firmware_version");
    const auto& firmware = s.profile.get_firmware_manager();
    if (version && firmware) {
        // Only a version the manager can compare is offered anything.
        if (std::holds_alternative<vyk::version_t>(*version)) {
            (void)firmware->update_offer(*version);
            (void)firmware->is_current(*version);
        }
    }
    if (firmware && firmware->requires_host_minimum_check()) {
        bool supported = false;
        s.run(firmware->host_minimum_version_commands(supported));
    }
}

// ---- the configuration and the project ---------------------------------------

/// What the plan and the screens ask of the configuration, for every profile
/// and speaker it names: nothing may throw, no number may be nonsense.
void check_plan(const vyk::target_profile& profile, const vyk::measurement_context& context) {
    const auto plan = context.measurements();
    const auto speakers = context.speakers();
    const int filters = profile.dsp_parameters().filter_count;
    for (const auto& m : plan) {
        VYK_FUZZ_CHECK(m.profile != nullptr && m.spkr != nullptr && m.position != nullptr);
        (void)context.region_of(m.profile, m.spkr);
        (void)context.speaker_id(m.spkr, m.profile);
        VYK_FUZZ_CHECK(context.available_filter_count(m.profile, m.spkr, context, filters) >= 0);
        const auto& options = context.crossover_options(m.profile, m.spkr->combination());
        for (std::size_t i = 1; i < options.frequencies.size(); ++i) {
            VYK_FUZZ_CHECK(options.frequencies[i - 1] < options.frequencies[i]);
        }
    }
    for (const auto& [p, list] : speakers) {
        (void)list;
        VYK_FUZZ_CHECK(context.number_of_positions(p) < 1000);
        const auto [distance, units, reference] = context.reference_distance(p);
        (void)units;
        (void)reference;
        VYK_FUZZ_CHECK(std::isfinite(distance));
        (void)context.profile_name(p);
    }
    (void)context.default_speaker_profile();
    VYK_FUZZ_CHECK(std::isfinite(context.chirp_level_offset()));
}

/// The project as the connecting step leaves it.
vyk::file project_of(const vyk::target_profile& profile, const vyk::measurement_context& context) {
    vyk::file f;
    f.info = {"Fuzz room", std::string(profile.model_name()), std::string(profile.brand_name()), "SN-1"};
    f.measurement_metadata.set_context(context.clone(), 17000000000000000);
    f.measurement_metadata.model_name = std::string(profile.model_code());
    f.distance_units = context.get_distance_units();
    f.dsp_parameters = &profile.dsp_parameters();
    f.measure_delays_ms = profile.dsp_parameters().measures_distances;
    for (const auto& [p, progress] : f.measurement_metadata.initial_profile_progress()) {
        f.profile_progress.insert_or_assign(p, progress);
    }
    return f;
}

/// Saved and opened again: the file reads back as written, with the same
/// configuration.
void check_saved(const vyk::file& f) {
    const nlohmann::json written = vyk::write_project(f);
    vyk::persisted_file again;
    vyk::read_project(nlohmann::json::parse(written.dump()), again);
    VYK_FUZZ_CHECK(vyk::write_project(again) == written);
    VYK_FUZZ_CHECK((again.measurement_metadata.context == nullptr) == (f.measurement_metadata.context == nullptr));
    if (f.measurement_metadata.context) {
        VYK_FUZZ_CHECK(again.measurement_metadata.context->equals(*f.measurement_metadata.context));
    }
}

/// The configuration screen: every choice and switch tried once; after each
/// the configuration still makes a usable plan and is taken into the project.
void configure(const vyk::target_profile& profile, vyk::file& f) {
    auto edited = f.measurement_metadata.context->clone();
    auto rows = edited->customize();
    vyk::fuzz::work_rows(rows, [&] { check_plan(profile, *edited); });
    const vyk::calculations::calculator_base_args args{&pool(), &calculation_log(), f.dsp_parameters,
                                                       f.measurement_metadata.context.get()};
    f.apply_configuration(args, edited->clone());
    check_plan(profile, *f.measurement_metadata.context);
    check_saved(f);
}

// ---- measuring -----------------------------------------------------------------

void measure(session& s, const vyk::measurement_context& context) {
    s.run(s.profile.power_on_commands());
    s.run(s.profile.optional_commands());
    s.run(s.profile.measurement_mode_commands(true, false, &context));
    if (auto level = s.profile.make_auto_level_manager(&context)) {
        double offset = 0.0;
        s.run(level->set_chirp_level_commands(offset));
        VYK_FUZZ_CHECK(std::isfinite(offset));
        s.run(level->update_chirp_level_offset(offset));
        VYK_FUZZ_CHECK(std::isfinite(offset));
    }
    std::set<const vyk::speaker*> swept;
    for (const auto& m : context.measurements()) {
        if (!swept.insert(m.spkr).second) continue;
        for (const bool stop : {false, true}) {
            auto sweep = s.profile.sweep_commands(context, m.spkr, stop);
            vyk::fuzz::check_device_texts(sweep.get());
            s.run(sweep);
        }
    }
    s.run(s.profile.measurement_mode_commands(false, false, &context));
}

void quick_measure(session& s) {
    auto [commands, quick] = s.profile.pre_quick_measurement_commands();
    if (!s.run(commands) || !quick) return;
    for (const auto* p : quick->speaker_profiles()) {
        const bool offered = quick->has_level_offset(p);
        for (const auto* spkr : quick->speakers(p)) {
            for (const bool with_correction : {false, true}) {
                if (with_correction && !offered) continue;
                VYK_FUZZ_CHECK(std::isfinite(quick->level_offset(with_correction, p, spkr)));
                s.run(quick->prepare_commands(with_correction, p));
                s.run(quick->sweep_commands(with_correction, p, spkr));
                s.run(quick->cleanup_commands(with_correction, p));
            }
        }
    }
}

// ---- uploading -----------------------------------------------------------------

/// An upload of plain values over every profile and speaker of the
/// configuration: what the device receives comes from the configuration alone.
void upload(session& s, const vyk::measurement_context& context) {
    const auto& parameters = s.profile.dsp_parameters();
    vyk::upload_request request;
    request.correction_name = "Fuzz";
    request.distance_unit_key = static_cast<int>(context.get_distance_units());
    auto& levels = request.levels;
    auto& distances = request.distances;
    auto& phases = request.subwoofer_phase;
    auto& customizations = request.customizations;
    auto& filters = request.filters;
    auto& enables = request.profile_enables;
    auto& names = request.profile_names;
    vyk::filter_set_t flat;
    flat.sections.resize(static_cast<std::size_t>(std::max(parameters.filter_count, 0)));
    for (const auto& [p, speakers] : context.speakers()) {
        auto& level = levels.find_or_insert(p);
        level.reference_level = {75.0, 0.0};
        auto& customization = customizations.find_or_insert(p);
        for (const auto* spkr : speakers) {
            level.speaker_level.insert_or_assign(spkr, vyk::level_t{75.0, 0.0});
            distances.find_or_insert(p).insert_or_assign(spkr, 3.0);
            auto& per_rate = filters.find_or_insert(p).find_or_insert(spkr);
            for (const auto* rate : parameters.sampling_frequencies) per_rate.insert_or_assign(rate, flat);
            const auto* combination = spkr->combination();
            const auto& offered = context.crossover_options(p, combination).frequencies;
            const vyk::freq_t fx = offered.empty() ? 80 : static_cast<vyk::freq_t>(offered.front());
            if (spkr->is_subwoofer()) {
                customization.subwoofer_combination_infos.insert_or_assign(
                    combination, vyk::subwoofer_info_t{fx, {}, 20, 15});
                phases.find_or_insert(p).insert_or_assign(combination, vyk::basic_phase_filter{fx, 0.0});
            } else {
                customization.speaker_combination_infos.insert_or_assign(combination,
                                                                         vyk::speaker_info_t{fx, {}, 0.5, 5000});
            }
        }
        enables.insert_or_assign(p, true);
        names.insert_or_assign(p, "Fuzz");
    }
    std::unique_ptr<vyk::command_generator> commands;
    try {
        commands = s.profile.upload_commands(context, request);
    } catch (const std::exception&) {
        return;  // refused before any command, as the upload reports it
    }
    vyk::fuzz::check_device_texts(commands.get());
    s.run(commands);
}

void read_properties(session& s) {
    vyk::property_container properties;
    for (const auto& name : s.profile.property_names()) (void)read_property(s, properties, name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The commands' own waits (a device's settling time) pass at once.
    static const bool no_waits = (vyk::install_reply_wait([](std::chrono::milliseconds) {}), true);
    (void)no_waits;
    vyk::fuzz::input_reader in(data, size);
    const auto& models = every_model();
    const vyk::target_profile& profile = *models[in.byte() % models.size()];
    const std::uint8_t options = in.byte();
    const auto device = std::make_shared<vyk::fuzz::line_device>(in.rest(), (options & 1) != 0, (options & 2) != 0);
    vyk::connection_helper engine(device);
    const auto settings = engine.override_settings(vyk::connection_helper::settings{nullptr, false, false});
    session s{profile, engine, *device};

    if ((options & 4) == 0) connect(s);

    auto [query, context] = profile.pre_measurement_commands();
    const bool configured = context && s.run(query);
    if (configured) {
        check_plan(profile, *context);
        vyk::file f = project_of(profile, *context);
        check_saved(f);
        configure(profile, f);
        const vyk::measurement_context& chosen = *f.measurement_metadata.context;
        if ((options & 8) == 0) measure(s, chosen);
        if ((options & 32) == 0) upload(s, chosen);
    }
    if ((options & 16) == 0) quick_measure(s);
    if ((options & 64) == 0) read_properties(s);
    return 0;
}
