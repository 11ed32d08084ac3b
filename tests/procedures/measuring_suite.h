#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "device/auto_level_manager.h"
#include "device/commands/command_generators.h"
#include "device/context_fixture.h"
#include "pals/log_helper.h"

namespace vyk::testing {

/// A plan whose chirp level the procedures can read and change.
class level_context final : public plan_context {
public:
    using plan_context::plan_context;
    std::unique_ptr<measurement_context> clone() const override { return std::make_unique<level_context>(*this); }
    double chirp_level_offset() const override { return chirp_; }
    void set_chirp_level_offset(double db) override { chirp_ = db; }

private:
    double chirp_ = -6.0;
};

/// Sets the demo processor's sweep level as a family's level manager would.
class demo_level_manager final : public auto_level_manager {
public:
    std::unique_ptr<command_generator> set_chirp_level_commands(double& offset_db) const override {
        auto g = std::make_unique<basic_command_generator>();
        g->add(0, "set Z1VYKCLO", "Z1VYKCLO", fmt::format("{:.1f}", offset_db));
        return g;
    }
    std::unique_ptr<command_generator> update_chirp_level_offset(double&) const override { return nullptr; }
};

/// A suite with a folder of its own for the log and the demo devices' files,
/// removed with everything in it when the suite ends.
struct measuring_suite : ::testing::Test {
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/vyk_measure_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder() = pattern;
        mini_pals::logging::LogHelper::InitializeLogging(folder());
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }
    static std::string& folder() {
        static std::string f;
        return f;
    }
};

}  // namespace vyk::testing
