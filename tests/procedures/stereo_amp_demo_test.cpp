#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "audio/capture.h"
#include "device/commands/command_generators.h"
#include "device/commands/reply_wait.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "procedures/auto_phase_calibrator.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/measuring_suite.h"
#include "procedures/synthetic_project.h"
#include "procedures/test_support.h"
#include "procedures/upload_proc.h"
#include "profiles/catalog.h"
#include "runtime/worker_threadpool.h"
#include "transport/demo/device_shim_ven_ia.h"

// The stereo amplifier's own road on the demo amplifier with the demo
// microphone, as the review step takes it: a project calculated on the
// configuration the amplifier reports, the automatic phase adjustment of its
// subwoofer, then an upload of the project with the phase found. The
// amplifier's replies that make the engine wait are not waited for.

using strings = std::vector<std::string>;
namespace speakers = vyk::speakers;
namespace sp = vyk::speaker_profiles;

namespace {

using phase_err_t = vyk::auto_phase_calibrator_proc::err_t;
using upload_err_t = vyk::upload_proc::err_t;

struct stereo_amp_demo : vyk::testing::measuring_suite {
    void SetUp() override {
        previous_wait = vyk::install_reply_wait([](std::chrono::milliseconds) {});
        vyk::profiles::install_program_catalog();
        // The integrated amplifier, powered, with one subwoofer in its first
        // memory.
        shim = std::make_shared<vyk::device_shim::device_shim_ven_ia>(
            "", std::istringstream(R"({"Z1POW": "1", "VYKSM0": "1"})"));
        profile = vyk::target_profile_manager::lookup(shim->model_name());
        ASSERT_NE(profile, nullptr);
        link = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(link), profile, true);
    }
    void TearDown() override {
        holder.reset();
        vyk::install_reply_wait(std::move(previous_wait));
    }

    void set(const std::string& mnemonic, const std::string& value) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_setter("set " + mnemonic, mnemonic, value);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        ASSERT_TRUE(holder->engine.execute_with_retry(owned)) << mnemonic;
    }

    std::string query(const std::string& mnemonic) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(1, "query " + mnemonic, mnemonic);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(holder->engine.execute_with_retry(owned)) << mnemonic;
        owned->rewind();
        return std::string(owned->next().result());
    }

    // The phase adjustment as the step runs it, every prompt and error
    // answered with Resume; its errors and its result.
    void adjust_phase() {
        auto microphone = std::make_shared<vyk::microphone_handle>();
        microphone->descriptor.kind = vyk::demo_microphone_kind;
        auto proc = std::make_unique<vyk::auto_phase_calibrator_proc_impl>(holder, microphone, &project);
        auto* p = proc.get();
        std::atomic<bool> ended{false};
        std::atomic<bool> canceled{false};
        auto curve = [this](const vyk::speaker*, const vyk::CCurve&, double, double phase) {
            std::lock_guard lock(mutex);
            phases.push_back(phase);
        };
        proc->start_measuring(
            [p] { p->resume(); }, curve, curve,
            [this, p](phase_err_t code) {
                {
                    std::lock_guard lock(mutex);
                    phase_errors.push_back(code);
                }
                if (code == phase_err_t::network || code == phase_err_t::no_correction_uploaded) {
                    p->cancel();
                } else {
                    p->resume();
                }
            },
            [&canceled] { canceled = true; }, [&canceled] { canceled = true; },
            [this, &ended](vyk::auto_phase_calibrator_proc::result_table r) {
                std::lock_guard lock(mutex);
                results.push_back(std::move(r));
                ended = true;
            });
        if (!vyk::testing::eventually([&] { return ended || canceled; }, 3 * vyk::testing::patience)) {
            vyk::testing::give_up("the end of the phase adjustment");
        }
        vyk::testing::finishes_in_time([&] { proc.reset(); }, "the procedure's destruction");
        dispatcher.drain();
    }

    void upload() {
        std::atomic<int> completed{0};
        std::atomic<int> canceled{0};
        auto proc = vyk::make_upload_proc(
            holder, "Stereo", &project,
            [this, &canceled](upload_err_t code, const std::string& /*reason*/) {
                std::lock_guard lock(mutex);
                upload_errors.push_back(code);
                ++canceled;
            },
            [&canceled] { ++canceled; }, [&completed] { ++completed; }, nullptr);
        proc->start();
        if (!vyk::testing::eventually([&] { return completed + canceled > 0; }, 2 * vyk::testing::patience)) {
            vyk::testing::give_up("the end of the upload");
        }
        vyk::testing::finishes_in_time([&] { proc.reset(); }, "the procedure's destruction");
        dispatcher.drain();
        upload_completed = completed == 1;
    }

    vyk::reply_wait_function previous_wait;
    vyk::testing::counting_dispatcher dispatcher;
    std::shared_ptr<vyk::device_shim::device_shim_ven_ia> shim;
    std::shared_ptr<vyk::testing::demo_link> link;
    std::shared_ptr<vyk::connection_holder> holder;
    const vyk::target_profile* profile = nullptr;
    vyk::file project;
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{4, std::chrono::seconds(30)}};
    vyk::logger_handle calculation_log{"stereo_amp_demo_test"};

    std::mutex mutex;
    std::vector<double> phases;
    std::vector<phase_err_t> phase_errors;
    std::vector<vyk::auto_phase_calibrator_proc::result_table> results;
    std::vector<upload_err_t> upload_errors;
    bool upload_completed = false;
};

// The phase and polarity texts the amplifier is sent for a phase: as it is,
// or, when `inverted`, 180 degrees lower with the polarity inverted.
std::pair<std::string, std::string> sent_phase(double phase, bool inverted) {
    return {fmt::format("{}", inverted ? phase - 180.0 : phase), inverted ? "1" : "0"};
}

}  // namespace

TEST_F(stereo_amp_demo, the_subwoofer_phase_is_adjusted_and_uploaded_with_the_correction) {
    vyk::testing::calculate_synthetic_project(project, *profile, holder->engine, pool, calculation_log);
    ASSERT_FALSE(HasFatalFailure());
    // The review step offers the adjustment once a correction is stored.
    upload();
    ASSERT_TRUE(upload_completed) << "the first upload";
    ASSERT_EQ(query("VYKVAL"), "1");

    adjust_phase();
    EXPECT_TRUE(phase_errors.empty());
    ASSERT_EQ(results.size(), 1u) << "the adjustment ended without a result";
    const auto* filters = results[0].find(sp::profile_1());
    ASSERT_NE(filters, nullptr);
    const auto* filter = filters->find(speakers::subwoofer()->combination());
    ASSERT_NE(filter, nullptr);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back(), filter->phase) << "the best phase is set last";
    // What the adjustment left on the amplifier: the best phase, from 180
    // degrees on as its inverse.
    const auto [adjusted, adjusted_polarity] = sent_phase(filter->phase, filter->phase >= 180.0);
    EXPECT_EQ(query("VYKSPH00"), adjusted);
    EXPECT_EQ(query("VYKSPO00"), adjusted_polarity);
    EXPECT_EQ(query("VYKCRP"), "0000") << "the sweep is stopped";
    EXPECT_EQ(query("CTRL"), "0") << "measurement mode is left";

    // The step stores the result in the project; the next upload carries it
    // to the memory's subwoofer output (above 180 degrees inverted), over
    // whatever the amplifier held.
    project.phase_filters = results[0];
    set("VYKSPH00", "77");
    set("VYKSPO00", filter->phase > 180.0 ? "0" : "1");
    const std::size_t before = link->sent().size();
    upload();
    EXPECT_TRUE(upload_completed);
    EXPECT_TRUE(upload_errors.empty());
    const auto [uploaded, uploaded_polarity] = sent_phase(filter->phase, filter->phase > 180.0);
    const auto sent = link->sent();
    const strings during(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end());
    const std::string phase_setter = "VYKSPH00" + uploaded + ";";
    EXPECT_NE(std::find(during.begin(), during.end(), phase_setter), during.end()) << phase_setter;
    EXPECT_EQ(query("VYKSPH00"), uploaded);
    EXPECT_EQ(query("VYKSPO00"), uploaded_polarity);
    EXPECT_EQ(query("VYKVAL"), "1");
}
