// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/bass_management.h"
#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_mapping.h"
#include "runtime/base_binding.h"

#include "bridge/bindings/graph_binder.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <QPointer>

#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/display_names.h"
#include "bridge/strings/string_helper.h"

namespace vyk3_qml_cpp {
namespace {

// What one run works on, taken on the GUI thread, which owns and edits it.
template <class Full>
struct run_inputs {
    // Copies of the balanced curves whose speaker belongs to the combination, in the order of the
    // profile's curve dictionary.
    std::vector<vyk::CCurve> curves;
    Full customization;
    // The reference level's total in dB. The target curve is placed against it.
    double level = 0.0;
    // False: the card or the profile's data is gone, nothing to draw.
    bool present = false;
};

std::string format_offset(double value) { return fmt::format("{}", value); }

}  // namespace

// `args` is copied into `args_`. Only `context` is kept by address, and the graph is held weakly,
// so a binder does not keep its graph alive.
qml_graph_binder::qml_graph_binder(const vyk::calculations::calculator_base_args& args, context& gui, QObject* owner,
                                   const std::shared_ptr<qgraph>& graph)
    : args_(args), gui_(&gui), owner_(owner), graph_(graph) {}

std::function<void()> qml_graph_binder::make_speaker_changed_handler(const vyk::file& project,
                                                                     const vyk::speaker_profile* profile,
                                                                     const vyk::speaker_combination* combination,
                                                                     const vyk::customization_info& customization,
                                                                     bool mode,
                                                                     const std::function<void()>* follower) const {
    return make_handler(project, profile, combination, customization, mode, follower, false);
}

std::function<void()> qml_graph_binder::make_subwoofer_changed_handler(const vyk::file& project,
                                                                       const vyk::speaker_profile* profile,
                                                                       const vyk::speaker_combination* combination,
                                                                       const vyk::customization_info& customization,
                                                                       bool mode,
                                                                       const std::function<void()>* follower) const {
    return make_handler(project, profile, combination, customization, mode, follower, true);
}

std::function<void()> qml_graph_binder::make_handler(const vyk::file& project, const vyk::speaker_profile* profile,
                                                     const vyk::speaker_combination* combination,
                                                     const vyk::customization_info& customization, bool mode,
                                                     const std::function<void()>* follower, bool subwoofer) const {
    // Copied as given: a follower that is handed in is called, so a caller with
    // none passes null.
    std::optional<std::function<void()>> follow;
    // The follower is copied now, so the caller's function need not outlive the handler.
    if (follower) follow = *follower;
    // The rate is read once, when the handler is made, and is used by every run. A later change of
    // the DSP parameters does not reach existing handlers.
    const double fs = vyk::highest_sampling_frequency(*args_.dsp_parameters)->rate();
    // A run may already be on the pool when its screen lets go of the card;
    // with an owner, its going away ends the run too.
    const bool owned = owner_ != nullptr;
    // The QPointer becomes null when the owner is destroyed. `owned` tells that case apart from a
    // binder made with no owner, which never stops for this reason.
    QPointer<QObject> owner(owner_);

    // `project` and `customization` are captured as pointers, not copies, so each run reads their
    // current state on the GUI thread.
    auto run = [gui = gui_, graph = graph_, follow = std::move(follow), project = &project, profile, combination,
                customization = &customization, mode, subwoofer, fs, owned, owner]() {
        // The follower runs on the pool thread, inside the debounced run, before any data is
        // taken.
        if (follow) (*follow)();
        // Taken on the GUI thread, which owns the project and the working copy.
        // The dictionaries are vectors underneath: an entry found here is copied
        // at once, never kept, since the next step may insert and move them.
        auto take = [&](auto& r, auto read_customization) {
            if (graph.expired() || (owned && !owner)) return false;
            const vyk::speaker_curves* curves = project->balanced_curves.find(profile);
            const vyk::levels_t* levels = project->levels.find(profile);
            if (curves == nullptr || levels == nullptr) return false;
            r.customization = read_customization();
            // Null speakers are skipped. Curves are copied by value, so nothing in `project` is
            // referenced after the GUI-thread step returns.
            for (const auto& [spkr, curve] : *curves) {
                if (spkr != nullptr && spkr->combination() == combination) r.curves.push_back(curve);
            }
            r.level = levels->reference_level.total_db();
            return true;
        };
        std::vector<std::function<void()>> tasks;
        // Mode true skips raw measurements altogether. Otherwise each is converted to polar dB on
        // a copy. `i` counts from 1, so the first is "Measurement 1".
        auto measurement = [&](const vyk::CCurve& curve, std::size_t i) {
            if (mode) return;
            vyk::CCurve db = curve;
            db.m_cvData.to_polar_db();
            tasks.push_back(qhelpers::add_plot_fn(graph, QStringLiteral("Measurement %1").arg(i), db));
        };
        // Mode true uses the overload without a name, so the curve keeps its own name. Mode false
        // numbers it like the raw measurement beside it.
        auto managed = [&](const vyk::CCurve& curve, std::size_t i) {
            tasks.push_back(mode ? qhelpers::add_plot_fn(graph, curve)
                                 : qhelpers::add_plot_fn(graph, QStringLiteral("Bass Managed Measurement %1").arg(i),
                                                         curve));
        };
        auto target = [&](const vyk::CCurve& curve) {
            tasks.push_back(mode ? qhelpers::add_plot_fn(graph, curve)
                                 : qhelpers::add_plot_fn(graph, QStringLiteral("Target"), curve));
        };
        try {
            if (subwoofer) {
                // The pool thread waits here until the GUI thread has built `r`. `r` is returned
                // by value, so the rest of the run works only on copies.
                auto in = gui->run_sync_rt<run_inputs<vyk::full_subwoofer_customization_info>>([&] {
                    run_inputs<vyk::full_subwoofer_customization_info> r;
                    r.present = take(r, [&] { return vyk::subwoofer_customization(*customization, combination); });
                    return r;
                });
                if (!in.present) return;
                for (std::size_t i = 0; i < in.curves.size(); ++i) {
                    measurement(in.curves[i], i + 1);
                    managed(vyk::calculations::raise_by_room_gain(in.curves[i], in.customization.room), i + 1);
                }
                // The target is built from the first curve alone, with the reference level and the
                // sampling rate fixed when the handler was made.
                if (!in.curves.empty()) {
                    target(vyk::calculations::subwoofer_target_curve(in.curves.front(), in.level, in.customization, fs));
                }
            } else {
                auto in = gui->run_sync_rt<run_inputs<vyk::full_speaker_customization_info>>([&] {
                    run_inputs<vyk::full_speaker_customization_info> r;
                    r.present = take(r, [&] { return vyk::speaker_customization(*customization, combination); });
                    return r;
                });
                if (!in.present) return;
                for (std::size_t i = 0; i < in.curves.size(); ++i) {
                    measurement(in.curves[i], i + 1);
                    managed(vyk::calculations::apply_bass_management_highpass(in.curves[i], in.customization, fs),
                            i + 1);
                }
                if (!in.curves.empty()) {
                    target(vyk::calculations::speaker_target_curve(in.curves.front(), in.level, in.customization, fs));
                }
            }
        } catch (const std::out_of_range&) {
            // The combination has no settings (yet): nothing to draw.
            return;
        }
        // Every plot update of one run is posted to the GUI as a single batch. A run with nothing
        // to plot, such as mode true with no curves, posts nothing.
        if (!tasks.empty()) qhelpers::post_batch(*gui, std::move(tasks));
    };
    // The run is wrapped in a debounce on the arguments' pool. The returned trigger only requests
    // a run; it does not compute anything itself.
    return vyk::make_debounce_handler(*args_.pool, std::move(run));
}

made_row<basic_storage<vyk::range_binding<double>>, QPISlider> qml_graph_binder::bind_level_new(
    const vyk::speaker* spkr, vyk::levels_t& levels) const {
    // This throws std::out_of_range for a speaker with no level entry. The binding writes through
    // a pointer into this entry, so `levels` must not have speakers added or removed while the row
    // lives.
    vyk::level_t& entry = levels.speaker_level.at(spkr);
    const double span = args_.dsp_parameters->level_range;
    const double steps = args_.dsp_parameters->level_steps_per_db;
    // The range is centred on zero. For example, a level range of 24 with 2 steps per dB gives -12
    // to 12 in steps of 0.5. With no steps per dB the step is 0.
    const vyk::value_descriptor_t<double> range{-span / 2.0, span / 2.0, steps > 0.0 ? 1.0 / steps : 0.0};
    return make_slider_pi<double>(string_helper::speaker_name(*spkr),
                                  vyk::range_binding<double>(&entry.db_offset, range), &format_offset);
}

made_row<basic_storage<vyk::range_binding<double>>, QPISlider> qml_graph_binder::bind_ref_level_new(
    vyk::levels_t& levels) const {
    // The reference level spans what the trims span.
    const double span = args_.dsp_parameters->level_range;
    const double steps = args_.dsp_parameters->level_steps_per_db;
    // This is the same range as each trim slider, so the same example holds: 24 and 2 give -12 to
    // 12 in steps of 0.5.
    const vyk::value_descriptor_t<double> range{-span / 2.0, span / 2.0, steps > 0.0 ? 1.0 / steps : 0.0};
    return make_slider_pi<double>(LevelsTr::tr("Level"),
                                  vyk::range_binding<double>(&levels.reference_level.db_offset, range), &format_offset);
}

made_row<basic_storage<vyk::binding<std::string>>, QPITextbox> qml_graph_binder::qml_bind_profile_rename(
    vyk::speaker_mapping& mapping, const vyk::speaker_profile* profile, unsigned max_length) const {
    // The text box writes the mapping's stored name directly. Its callback, run on the arguments'
    // pool, posts the new title to the graph, and it changes nothing once the graph is gone.
    std::string& name = mapping.profile_names.at(profile);
    return make_textbox_pi(*args_.pool, SpeakerProfilesTr::tr("Rename: "), vyk::binding<std::string>(&name),
                           [gui = gui_, graph = graph_](const std::string& text) {
                               qhelpers::set_title(*gui, graph, QString::fromStdString(text));
                           },
                           max_length);
}

made_row<mapping_storage<const vyk::speaker_profile*>, QPIStringListSelector>
qml_graph_binder::qml_bind_measurement_selector(
    vyk::speaker_mapping& mapping, const vyk::speaker_profile* profile,
    const vyk::dictionary<const vyk::speaker_profile*, speaker_curves>& curves) const {
    // The selector writes the chosen profile straight into the mapping's source entry, which
    // therefore must stay in place while the row lives.
    const vyk::speaker_profile** source = &mapping.source_measurements.at(profile);
    std::vector<const vyk::speaker_profile*> measured;
    // The choices are a snapshot of the keys of `curves` taken now; profiles measured later do not
    // appear in the selector.
    for (const auto& entry : curves) measured.push_back(entry.first);
    const vyk::measurement_context* configuration = args_.context;
    return make_selector_pi(
        SpeakerProfilesTr::tr("Measurements"),
        vyk::selector_binding<const vyk::speaker_profile*>(source, [measured] { return measured; }),
        [configuration](const vyk::speaker_profile* p) {
            // Each choice is named by its slot in the context through the captured pointer, so the
            // context must outlive the row.
            return string_helper::measurement_name(configuration->profile_name(p));
        },
        QString());
}

}  // namespace vyk3_qml_cpp
