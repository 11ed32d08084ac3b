/*
 * Declares the rows fixture; every property shares the one `changed` signal, so any change makes
 * QML reread all of them. The rows hold pointers into the plain value members, which therefore
 * have to outlive `rows_` and `preferences_`; the destructor resets those two first. `settings_`
 * is declared before `preferences_` because the preferences rows are made from it in the
 * constructor's initializer list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include "bridge/models/qt_vector.h"
#include "bridge/rows/binding_storages.h"
#include "bridge/rows/property_rows.h"
#include "file_management/app_settings.h"
#include "model/freq.h"

namespace vyk::testing::quick {

/// Real settings rows of every kind, in the order of their kinds, over values
/// this object owns; each value's notifications are counted, so a test can
/// tell a write that changed something from an echo that did not. The
/// model_set_* calls play the native side.
class settings_rows_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QAbstractListModel* preferences READ preferences CONSTANT)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool pill READ pill NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(int crossover READ crossover NOTIFY changed)
    Q_PROPERTY(int max_eq READ max_eq NOTIFY changed)
    Q_PROPERTY(int level_notifications READ level_notifications NOTIFY changed)
    Q_PROPERTY(int crossover_notifications READ crossover_notifications NOTIFY changed)
    Q_PROPERTY(int max_eq_notifications READ max_eq_notifications NOTIFY changed)
    Q_PROPERTY(int mode READ mode NOTIFY changed)
    Q_PROPERTY(int language READ language NOTIFY changed)

public:
    explicit settings_rows_fixture(QObject* parent = nullptr);
    ~settings_rows_fixture() override;

    // Owned by this object; QML gets a raw pointer that is valid only while the fixture lives.
    QAbstractListModel* rows() { return rows_.get(); }
    QAbstractListModel* preferences() { return preferences_.get(); }
    bool on() const { return on_; }
    bool pill() const { return pill_; }
    QString name() const { return QString::fromStdString(name_); }
    double level() const { return level_; }
    int crossover() const { return static_cast<int>(crossover_); }
    int max_eq() const { return static_cast<int>(max_eq_); }
    int level_notifications() const { return level_notifications_; }
    int crossover_notifications() const { return crossover_notifications_; }
    int max_eq_notifications() const { return max_eq_notifications_; }
    // The app-mode flag as 0 or 1, so QML can compare it with an integer.
    int mode() const { return static_cast<int>(settings_.is_professional_app_mode); }
    int language() const { return static_cast<int>(settings_.language_code); }

    Q_INVOKABLE QObject* row(int i) const;
    Q_INVOKABLE QObject* row_of_preferences(int i) const;
    Q_INVOKABLE void model_set_level(double level);
    Q_INVOKABLE void model_set_crossover(int hertz);
    Q_INVOKABLE void model_set_max_eq(int hertz);
    Q_INVOKABLE void model_set_enabled(int i, bool enabled);

signals:
    // Emitted for every watched value, including the counts and the preferences' indices.
    void changed();

private:
    bool on_ = false;
    // Starts true, so a first click on the pill shows a change to false.
    bool pill_ = true;
    std::string name_ = "Den";
    double level_ = 2.0;
    // Both starting values are members of their selectors' choice lists: 80 of {60, 80, 100, 120},
    // 1000 of {500, 1000, 2000, 5000}.
    vyk::freq_t crossover_ = 80;
    vyk::freq_t max_eq_ = 1000;
    // Incremented only by the observers the constructor installs.
    int level_notifications_ = 0;
    int crossover_notifications_ = 0;
    int max_eq_notifications_ = 0;
    // Must stay declared before `preferences_`, which is built from it.
    vyk::app_settings settings_;
    vyk::stored_basic_property<QString> heading_{QStringLiteral("Front speakers")};
    vyk::stored_basic_property<QString> pill_label_{QStringLiteral("Fronts")};
    // Built over `pill_`, which is declared above it and so exists first.
    vyk::basic_property<bool> pill_value_{&pill_};
    // Null until the constructor points them into the slider's and selectors' bindings.
    vyk::basic_property<double>* level_source_ = nullptr;
    vyk::basic_property<vyk::freq_t>* crossover_source_ = nullptr;
    vyk::basic_property<vyk::freq_t>* max_eq_source_ = nullptr;
    // Held by unique_ptr so that the destructor can drop the rows before the values they observe.
    std::unique_ptr<vyk3_qml_cpp::qt_vector<vyk3_qml_cpp::QPropertyInterfaceBase>> rows_;
    std::unique_ptr<vyk3_qml_cpp::qt_vector<vyk3_qml_cpp::QPropertyInterfaceBase>> preferences_;
};

}  // namespace vyk::testing::quick
