// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "device/target_profile.h"
#include "discovery/dev_info.h"
#include "facade/vyk_lib.h"
#include "device/models/model_codes.h"
#include "file_management/project_record.h"
#include "profiles/catalog.h"

#include <gtest/gtest.h>

#include "bridge/core/back_end_base.h"
#include "bridge/device_entry/qconnecting_screen.h"
#include "bridge/device_entry/qdiscovery_screen.h"
#include "app/bridge/device_entry/fakes.h"

// Start on a demo device through the real library: discovery lists it, the
// connecting step connects and reads its configuration into the project.
namespace vyk3_qml_cpp {
namespace {

using testing::within_time;

TEST(demo_run, start_discovers_connects_and_queries_the_demo_processor_into_the_project) {
    vyk::profiles::install_program_catalog();
    back_end_base be;
    be.library->set_demo_mode(true);
    qt_device_information device;
    qdiscovery_screen discovery(be, device, RUN_VYK_STATE::DISCOVERY);
    qconnecting_screen connecting(be, RUN_VYK_STATE::CONNECTING, be.prompt.get());

    be.new_file_clicked();
    ASSERT_EQ(be.current_screen, &discovery);
    // The demo processor, found by its model code among the demo devices.
    const auto model_code = [](const qt_device_handle* row) {
        const auto* found = static_cast<const vyk::dev_info_impl*>(row->device().get());
        return std::string(found->read().profile->model_code());
    };
    qt_device_handle* processor = nullptr;
    ASSERT_TRUE(within_time([&] {
        for (qt_device_handle* row : discovery.device_list().rows()) {
            if (row->device()->is_demo() && model_code(row) == vyk::model_codes::kvr_c11b) {
                processor = row;
            }
        }
        return processor != nullptr;
    })) << "no demo processor listed";
    const std::string model = processor->model_name().toStdString();
    discovery.connect_to(processor);
    ASSERT_EQ(be.current_screen, &connecting);
    ASSERT_TRUE(within_time([&] {
        // A firmware offer is declined; the run is about the connection.
        if (be.prompt->active() && be.prompt->tertiary_button()->visible()) {
            be.prompt->tertiary_button()->invoke_action();
        }
        return connecting.state() == qsub_screen::finished || connecting.state() == qsub_screen::canceled;
    })) << connecting.title().toStdString() << " / " << connecting.message().toStdString();
    ASSERT_EQ(connecting.state(), qsub_screen::finished) << be.prompt->message().toStdString();
    EXPECT_EQ(connecting.message(), QStringLiteral("Connection Complete"));
    ASSERT_NE(be.device_connection, nullptr);
    EXPECT_EQ(be.device_connection->profile->model_code(), vyk::model_codes::kvr_c11b);
    const vyk::file& project = *be.open_file;
    ASSERT_NE(project.measurement_metadata.context, nullptr);
    EXPECT_FALSE(project.measurement_metadata.model_name.empty());
    ASSERT_NE(project.dsp_parameters, nullptr);
    EXPECT_EQ(project.info.model_name, model);
    connecting.deactivate();
}

}  // namespace
}  // namespace vyk3_qml_cpp
