#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "bridge/enums/qml_enums.h"
#include "bridge/widgets/qaction.h"

namespace vyk {
struct file;
class speaker_profile;
}  // namespace vyk

namespace vyk3_qml_cpp {

/// One clickable step of the wizard headers. Its values are fixed when it is
/// built: the next wizard step builds new elements.
class qheader_element : public qaction {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool active READ active CONSTANT)
    Q_PROPERTY(bool completed READ completed CONSTANT)

public:
    qheader_element(QObject* parent, QString text, bool active, bool completed);

    QString text() const { return text_; }
    bool active() const noexcept { return active_; }
    bool completed() const noexcept { return completed_; }

private:
    QString text_;
    bool active_;
    bool completed_;
};

/// The wizard's header rows for one wizard step: the four main steps, the
/// measurement and customization sub-rows and the profile and measurement
/// pills. The back end builds a new object on every step change.
class qheaders : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList main_header READ main_header NOTIFY main_header_changed)
    Q_PROPERTY(QVariantList measure_header READ measure_header NOTIFY measure_header_changed)
    Q_PROPERTY(QVariantList customization_header READ customization_header NOTIFY customization_header_changed)
    Q_PROPERTY(QVariantList profile_header READ profile_header NOTIFY profile_header_changed)
    Q_PROPERTY(QVariantList measurement_header READ measurement_header NOTIFY measurements_header_changed)

public:
    using jump_function = std::function<void(RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE, const vyk::speaker_profile*)>;

    /// Empty rows.
    explicit qheaders(QObject* parent);
    /// The elements go with deleteLater: QML may still be reading the old rows
    /// while the new object is being installed.
    ~qheaders() override;

    /// The rows for `project` at wizard step `step`; the elements are children
    /// of `parent`, and a click on one calls `jump` with its step and profile.
    /// The caller owns the result.
    static qheaders* update(QObject* parent, const vyk::file& project, RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE step,
                            jump_function jump);

    QVariantList main_header() const { return to_list(main_); }
    QVariantList measure_header() const { return to_list(measure_); }
    QVariantList customization_header() const { return to_list(customization_); }
    QVariantList profile_header() const { return to_list(profiles_); }
    QVariantList measurement_header() const { return to_list(measurements_); }

    const std::vector<qheader_element*>& main_row() const noexcept { return main_; }
    const std::vector<qheader_element*>& measure_row() const noexcept { return measure_; }
    const std::vector<qheader_element*>& customization_row() const noexcept { return customization_; }
    const std::vector<qheader_element*>& profile_row() const noexcept { return profiles_; }
    const std::vector<qheader_element*>& measurement_row() const noexcept { return measurements_; }

signals:
    // Never emitted: the back end replaces the whole object and announces that.
    void main_header_changed();
    void measure_header_changed();
    void customization_header_changed();
    void profile_header_changed();
    void measurements_header_changed();

private:
    static QVariantList to_list(const std::vector<qheader_element*>& row);
    qheader_element* add(std::vector<qheader_element*>& row, QObject* parent, const QString& text, bool active,
                         bool completed, RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE target,
                         const vyk::speaker_profile* profile);

    std::vector<qheader_element*> main_;
    std::vector<qheader_element*> measure_;
    std::vector<qheader_element*> customization_;
    std::vector<qheader_element*> profiles_;
    std::vector<qheader_element*> measurements_;
    std::vector<QPointer<qheader_element>> owned_;
    // Shared with the elements' click handlers, which may outlive this object.
    std::shared_ptr<const jump_function> jump_;
};

}  // namespace vyk3_qml_cpp
