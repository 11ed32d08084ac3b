/*
 * Drives the launch screen: a list model of recent project files, buttons that reset the project
 * and enter one of the tool flows, and an update check whose fetched version is compared with the
 * running one. The model and its base's count and read callbacks share one holder, so replace()
 * swaps the entries under those callbacks and tells views through insert, remove and data-changed
 * signals. activate() refreshes the recent list each time but starts the update check only on the
 * first activation of a screen object.
 */
#include "bridge/screens/qlaunch_screen.h"

#include <utility>

#include <QDebug>
#include <QPointer>

#include "bridge/downloads/download_controller.h"
#include "bridge/downloads/file_controller.h"
#include "bridge/downloads/release_version.h"
#include "bridge/models/qt_recent_file_entry.h"

namespace vyk3_qml_cpp {

// The state shared by the base's callbacks and the model; the callbacks receive it as a
// cdata_holder and cast it back.
struct recent_file_list_model::holder : qt_readonly_vector::cdata_holder {
    std::vector<vyk::recent_file_entry> entries;
    // One row object per entry, made when first read and owned by the list:
    // objects handed to the QML engine from outside it are never collected.
    mutable std::vector<qt_recent_file_entry*> rows;
    // Set to the model by its constructor, and made the parent of every row object, so the rows
    // are deleted with the model.
    QObject* owner = nullptr;
};

namespace {

std::shared_ptr<recent_file_list_model::holder> new_holder() {
    return std::make_shared<recent_file_list_model::holder>();
}

}  // namespace

recent_file_list_model::recent_file_list_model(QObject* parent) : recent_file_list_model(new_holder(), parent) {}

// The first callback gives the row count from the entries; the second builds the row object for a
// row on its first read and hands it to QML as a QObject.
recent_file_list_model::recent_file_list_model(std::shared_ptr<holder> h, QObject* parent)
    : qt_readonly_vector(
          h, [](const cdata_holder& d) { return static_cast<int>(static_cast<const holder&>(d).entries.size()); },
          [](const cdata_holder& d, int row, int) {
              const auto& data = static_cast<const holder&>(d);
              const auto i = static_cast<std::size_t>(row);
              // The row slots grow lazily to match the entries after replace() cleared them: with
              // 3 entries and no slots, 3 null slots are added and each is filled on its first
              // read.
              if (data.rows.size() < data.entries.size()) data.rows.resize(data.entries.size(), nullptr);
              if (!data.rows[i]) {
                  data.rows[i] = new qt_recent_file_entry(data.entries[i]);
                  data.rows[i]->setParent(data.owner);
              }
              return QVariant::fromValue(static_cast<QObject*>(data.rows[i]));
          },
          parent),
      holder_(std::move(h)) {
    // Set after the base is built, so rows made by later reads take this model as parent.
    holder_->owner = this;
}

// Every other role yields an empty QVariant.
QVariant recent_file_list_model::data(const QModelIndex& index, int role) const {
    // The rows are objects, not texts: only the "value" role carries them.
    if (role != value_role) return {};
    return qt_readonly_vector::data(index, role);
}

const std::vector<vyk::recent_file_entry>& recent_file_list_model::entries() const { return holder_->entries; }

// Old rows are signalled as changed as well as new ones inserted or removed, because every entry
// is replaced, not just the tail.
void recent_file_list_model::replace(std::vector<vyk::recent_file_entry> entries) {
    const int old_count = static_cast<int>(holder_->entries.size());
    const int new_count = static_cast<int>(entries.size());
    const QVector<int> roles{value_role};
    // Views still holding a row of the old list read it until they are told
    // of the change, so the objects go only once control is back in the loop.
    for (qt_recent_file_entry* row : holder_->rows) {
        if (row) row->deleteLater();
    }
    holder_->rows.clear();
    if (old_count == new_count) {
        holder_->entries = std::move(entries);
        if (new_count > 0) {
            emit dataChanged(index(0), index(new_count - 1), roles);
        }
    } else if (old_count < new_count) {
        // Going from 2 entries to 5 inserts rows 2 to 4, then marks rows 0 to 1 as changed.
        beginInsertRows(QModelIndex(), old_count, new_count - 1);
        holder_->entries = std::move(entries);
        endInsertRows();
        if (old_count > 0) {
            emit dataChanged(index(0), index(old_count - 1), roles);
        }
    } else {
        // Going from 5 entries to 2 removes rows 2 to 4, then marks rows 0 to 1 as changed.
        beginRemoveRows(QModelIndex(), new_count, old_count - 1);
        holder_->entries = std::move(entries);
        endRemoveRows();
        if (new_count > 0) {
            emit dataChanged(index(0), index(new_count - 1), roles);
        }
    }
}

// Each button's title is translated once here; the open button gets no handler in this
// constructor.
qlaunch_screen::qlaunch_screen(back_end_base& back_end)
    : qscreen_base(back_end, APP_STATE::LAUNCH),
      start_button_(this, tr("Start a new VYK File")),
      open_button_(this, tr("Open an existing VYK File")),
      quick_measure_button_(this, tr("Quick Measure")),
      reset_equalization_button_(this, tr("Reset Equalization")),
      pairing_tool_button_(this, tr("Pairing Tool")),
      firmware_update_button_(this, tr("Firmware Update")) {
    // The project is reset before the state change, so the measurement flow starts from an empty
    // project.
    connect(&start_button_, &qaction::invoked, this, [this]() {
        this->back_end().reset_project();
        this->back_end().set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT, nullptr);
    });
    // The view opens the main window's file dialog instead.
    connect(&quick_measure_button_, &qaction::invoked, this, [this]() {
        this->back_end().reset_project();
        this->back_end().set_current_quick_measure_state(QUICK_MEASURE_STATE::DISCOVERY);
    });
    connect(&reset_equalization_button_, &qaction::invoked, this, [this]() {
        this->back_end().reset_project();
        this->back_end().set_current_reset_equalization_state(RESET_EQUALIZATION_STATE::DISCOVERY);
    });
    // The project was reset when this screen was shown.
    connect(&pairing_tool_button_, &qaction::invoked, this,
            [this]() { this->back_end().set_current_pairing_tool_state(PAIRING_TOOL_STATE::DISCOVERY); });
    connect(&firmware_update_button_, &qaction::invoked, this,
            [this]() { this->back_end().set_current_firmware_update_state(FIRMWARE_UPDATE_STATE::DISCOVERY); });
}

qlaunch_screen::~qlaunch_screen() = default;

void qlaunch_screen::activate() {
    // Showing this screen starts nothing: an auto-saved project kept for the
    // save dialog stays pending.
    back_end().reset_project(false);
    refresh_recent_files();
    // The flag keeps later activations from starting a second check.
    if (!update_check_started_) {
        update_check_started_ = true;
        start_update_check();
    }
}

void qlaunch_screen::refresh_recent_files() {
    recent_files_.replace(back_end().file_manager->recent_list().entries());
}

void qlaunch_screen::start_update_check() {
    // Without a download controller no check is made and nothing is reported.
    download_controller* downloads = back_end().download_controller_;
    if (!downloads) {
        return;
    }
    // The user's beta setting chooses which updates the check looks for.
    const bool beta = back_end().settings_controller->get_settings().beta_update;
    // Progress and failures stay silent here: the menu's check reports them.
    downloads->check_for_updates(
        beta,
        [screen = QPointer<qlaunch_screen>(this)](const QString& path) {
            if (screen) {
                screen->on_version_file(path);
            }
        },
        [](qint64, qint64) {}, []() {});
}

void qlaunch_screen::on_version_file(const QString& path) {
    qDebug().noquote() << "file downloaded:" << path;
    const QString text = file_controller::read_text_file(path);
    // An empty text, whether the file is empty or could not be read, ends the check silently.
    if (text.isEmpty()) {
        return;
    }
    const QString current = back_end().get_application_version();
    const update_check_result result = compare_fetched_version(text, current);
    // Only a fetched version that compares as newer than the running one prompts the user; an
    // unparsable one is only logged, with both texts.
    switch (result.outcome) {
        case update_check_result::verdict::unparsable:
            qDebug().noquote() << "Error:" << result.error << text << "or" << current;
            return;
        case update_check_result::verdict::newer:
            back_end().prompt_updates_available(current, text);
            return;
        case update_check_result::verdict::not_newer:
            return;
    }
}

void qlaunch_screen::go_to_developer_state() {
    // Only logs that developer mode is unavailable; no state changes.
    qDebug() << "VYK_INTERNAL_BUILD not set: Developer mode not available";
}

}  // namespace vyk3_qml_cpp

#include "moc_qlaunch_screen.cpp"
