#include "bridge/first_launch/qapp_mode_selection_screen.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/bridge/models/message_log.h"
#include "bridge/core/back_end_base.h"
#include "app/unreachable_servers.h"

namespace {
std::function<void(const char*)> after_rename;
}  // namespace

// Every file write of the program ends in a rename over its target. Taking the
// rename here lets a test read the file as each write left it, before the
// next write can replace it.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && after_rename) after_rename(to);
    return result;
}

namespace vyk3_qml_cpp {
namespace {

using testing::nowhere;

// Counts the times the settings file is written. The file is replaced whole
// (written beside it, then renamed over it), so the folder is watched for a
// file of that name being completed or moved in.
class write_counter {
public:
    explicit write_counter(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK)) {
        const std::size_t slash = path.rfind('/');
        name_ = path.substr(slash + 1);
        inotify_add_watch(fd_, path.substr(0, slash).c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~write_counter() { close(fd_); }
    write_counter(const write_counter&) = delete;
    write_counter& operator=(const write_counter&) = delete;

    int writes() const {
        int count = 0;
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (ssize_t n; (n = read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && name_ == event->name) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
    std::string name_;
};

QJsonObject settings_file(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

class app_mode_selection_test : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A fresh first launch whose language has been chosen.
        vyk::app_settings fresh;
        fresh.language_code = vyk::language::german;
        vyk::write(be.settings_controller->file_path(), fresh);
    }

    back_end_base be{nowhere};
    qapp_mode_selection_screen screen{be};
};

TEST_P(app_mode_selection_test, stores_the_mode_then_ends_the_first_launch_in_two_writes_and_goes_to_launch) {
    const bool is_wizard = GetParam();
    be.set_current_state(APP_STATE::APP_MODE_SELECTION, {});
    ASSERT_EQ(be.current_screen, &screen);
    const std::string path = be.settings_controller->file_path();
    write_counter counter(path);
    std::vector<QJsonObject> written;
    after_rename = [&](const char* target) {
        if (path == target) written.push_back(settings_file(path));
    };
    message_log log;

    screen.on_app_mode_selected(is_wizard);

    after_rename = nullptr;
    EXPECT_EQ(counter.writes(), 2);
    ASSERT_EQ(written.size(), 2u);
    // The mode comes first, while the first launch is still unfinished.
    EXPECT_EQ(written[0]["is_professional_app_mode"].toInt(), is_wizard ? 0 : 1);
    EXPECT_EQ(written[0]["is_first_time_launch"].toBool(false), true);
    const QJsonObject stored = settings_file(path);
    EXPECT_EQ(stored["is_professional_app_mode"].toInt(), is_wizard ? 0 : 1);
    EXPECT_EQ(stored["is_first_time_launch"].toBool(true), false);
    EXPECT_EQ(stored["language_code"].toInt(), 3);  // the rest of the file is kept
    EXPECT_EQ(be.current_state, APP_STATE::LAUNCH);
    EXPECT_EQ(log.count(QStringLiteral("on_app_mode_selected, is wizard: %1").arg(is_wizard ? "true" : "false")), 1);
}

TEST_P(app_mode_selection_test, each_button_makes_its_own_choice) {
    const bool is_wizard = GetParam();
    (is_wizard ? screen.wizard_button() : screen.professional_button())->invoke_action();
    EXPECT_EQ(settings_file(be.settings_controller->file_path())["is_professional_app_mode"].toInt(),
              is_wizard ? 0 : 1);
    EXPECT_EQ(be.current_state, APP_STATE::LAUNCH);
}

INSTANTIATE_TEST_SUITE_P(, app_mode_selection_test, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Wizard" : "Professional"); });

TEST(app_mode_selection_screen, labels_its_buttons) {
    back_end_base be{nowhere};
    qapp_mode_selection_screen screen(be);
    EXPECT_EQ(screen.wizard_button()->text(), "Wizard");
    EXPECT_EQ(screen.professional_button()->text(), "Professional");
}

}  // namespace
}  // namespace vyk3_qml_cpp
