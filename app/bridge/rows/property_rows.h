#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "bridge/enums/qml_enums.h"
#include "runtime/basic_property.h"
#include "runtime/value_descriptor.h"

namespace vyk3_qml_cpp {

/// Turns a slider's number into the text after its label.
using value_formatter_t = std::function<std::string(double)>;

/// The number in its shortest decimal form ("{}").
std::string format_plain_value(double value);

/// One settings row: a view of observable properties that live elsewhere (in
/// a binding storage the row keeps alive, or in a device setting). The row
/// mirrors each property into a Qt property with a change signal and writes
/// edits from QML straight back into the observable property.
///
/// A row registers its observers when it is built and never removes them: every
/// property it observes must outlive it (the keep-alive storage covers the
/// ones built for the row; the owner of any other drops the row first). The
/// observers, and so the change signals, run on the thread that sets the
/// property, which for a row shown in QML is the GUI thread.
class QPropertyInterfaceBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(PI_TYPE_WRAPPER::PI_TYPE type READ type CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY label_changed)
    Q_PROPERTY(QString tool_tip READ tool_tip CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabled_changed)
    Q_PROPERTY(bool visible READ visible NOTIFY visible_changed)

public:
    using PI_TYPE = PI_TYPE_WRAPPER::PI_TYPE;

    QPropertyInterfaceBase(PI_TYPE type, vyk::basic_property<QString>& label_source, QString tool_tip);
    ~QPropertyInterfaceBase() override;

    PI_TYPE type() const { return type_; }
    QString label() const { return label_; }
    QString tool_tip() const { return tool_tip_; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }

    /// Emits enabled_changed() only when the flag changes.
    void set_enabled(bool enabled);
    /// Emits visible_changed() only when the flag changes.
    void set_visible(bool visible);

    /// What the properties this row refers to live in; released after
    /// everything else of the row.
    void set_keep_alive(std::shared_ptr<const void> storage) { keep_alive_ = std::move(storage); }

signals:
    void label_changed();
    void enabled_changed();
    void visible_changed();

protected:
    /// The label source's text as it is now (the label copy follows it).
    const QString& current_label() const { return label_source_.get(); }

private:
    // First, so that it goes last: the label source may live in it.
    std::shared_ptr<const void> keep_alive_;
    PI_TYPE type_;
    bool enabled_ = true;
    bool visible_ = true;
    vyk::basic_property<QString>& label_source_;
    QString label_;
    QString tool_tip_;
};

/// A heading without a value.
class QPIStaticText : public QPropertyInterfaceBase {
    Q_OBJECT

public:
    QPIStaticText(vyk::basic_property<QString>& label_source, QString tool_tip);
};

/// A text shown but not edited (a distance, a phase); starts disabled.
class QPIStaticTextWithValue : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY value_changed)

public:
    QPIStaticTextWithValue(vyk::basic_property<QString>& label_source, vyk::basic_property<std::string>& value_source);

    QString value() const { return value_; }

signals:
    void value_changed();

private:
    vyk::basic_property<std::string>& value_source_;
    QString value_;
};

/// A switch.
class QPIBoolType : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE set_value NOTIFY value_changed)

public:
    QPIBoolType(vyk::basic_property<QString>& label_source, vyk::basic_property<bool>& value_source,
                QString tool_tip);

    bool value() const { return value_source_.get(); }
    /// Stores a different value in the source, whose observers then run.
    void set_value(bool value);

    /// Calls `callback` after every change of the value, on the changing thread.
    void add_change_callback(std::function<void()> callback);

signals:
    void value_changed();

private:
    vyk::basic_property<bool>& value_source_;
};

/// A switch drawn as a pill (a speaker group that is on or off).
class QPIPillType : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE set_value NOTIFY value_changed)

public:
    QPIPillType(vyk::basic_property<QString>& label_source, vyk::basic_property<bool>& value_source,
                QString tool_tip);

    bool value() const { return value_source_.get(); }
    /// Stores a different value in the source, whose observers then run.
    void set_value(bool value);

signals:
    void value_changed();

private:
    vyk::basic_property<bool>& value_source_;
};

/// An editable text (a profile name, a device name) with a length limit. A
/// default measurement name is shown translated (string_helper::edited_text).
class QPITextbox : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE set_value NOTIFY value_changed)
    Q_PROPERTY(int max_length READ max_length CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)

public:
    QPITextbox(vyk::basic_property<QString>& label_source, vyk::basic_property<std::string>& value_source,
               vyk::value_descriptor_t<std::uint64_t> length);

    QString value() const { return value_; }
    /// Keeps the text and stores it (UTF-8) in the source when it differs from
    /// what the field shows for the stored text.
    void set_value(const QString& value);
    /// The length limit's maximum, as far as an int reaches.
    int max_length() const;
    QString placeholder() const;

    void add_change_callback(std::function<void()> callback);

signals:
    void value_changed();

private:
    vyk::basic_property<std::string>& value_source_;
    QString value_;
    vyk::value_descriptor_t<std::uint64_t> length_;
};

/// A number on a range. The row neither clamps nor snaps: the QML slider keeps
/// the value on the range's grid, and the range binding moves the value when
/// the range changes.
class QPISlider : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE set_value NOTIFY value_changed)
    Q_PROPERTY(double min READ min NOTIFY range_changed)
    Q_PROPERTY(double max READ max NOTIFY range_changed)
    Q_PROPERTY(double step READ step NOTIFY range_changed)
    Q_PROPERTY(QString formatted_label READ formatted_label NOTIFY value_changed)

public:
    QPISlider(vyk::basic_property<QString>& label_source, vyk::basic_property<double>& value_source,
              vyk::basic_property<vyk::value_descriptor_t<double>>& range_source, value_formatter_t formatter);

    double value() const { return value_; }
    void set_value(double value);
    double min() const { return min_; }
    double max() const { return max_; }
    double step() const { return step_; }
    /// "<label>: <formatted value>".
    QString formatted_label() const;

signals:
    void value_changed();
    void range_changed();

private:
    double value_;
    vyk::basic_property<double>& value_source_;
    vyk::basic_property<vyk::value_descriptor_t<double>>& range_source_;
    double min_;
    double max_;
    double step_;
    value_formatter_t formatter_;
};

/// A whole number on a range; QML writes doubles, which are cut toward zero.
class QPISliderUnsigned : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE set_value NOTIFY value_changed)
    Q_PROPERTY(double min READ min NOTIFY range_changed)
    Q_PROPERTY(double max READ max NOTIFY range_changed)
    Q_PROPERTY(double step READ step NOTIFY range_changed)
    Q_PROPERTY(QString formatted_label READ formatted_label NOTIFY value_changed)

public:
    QPISliderUnsigned(vyk::basic_property<QString>& label_source, vyk::basic_property<unsigned>& value_source,
                      vyk::basic_property<vyk::value_descriptor_t<unsigned>>& range_source,
                      value_formatter_t formatter);

    double value() const { return value_; }
    /// A number that differs from the shown one is cut toward zero (and into
    /// the unsigned range; NaN is ignored) and stored when that differs.
    void set_value(double value);
    double min() const { return min_; }
    double max() const { return max_; }
    double step() const { return step_; }
    QString formatted_label() const;

    void add_change_callback(std::function<void()> callback);

signals:
    void value_changed();
    void range_changed();

private:
    double value_;
    vyk::basic_property<unsigned>& value_source_;
    vyk::basic_property<vyk::value_descriptor_t<unsigned>>& range_source_;
    unsigned min_;
    unsigned max_;
    unsigned step_;
    value_formatter_t formatter_;
};

/// A choice among texts, edited as an index. The index source is normally the
/// index view of a selector binding, which shows a value outside the allowed
/// list as -1 (nothing selected).
class QPIStringListBase : public QPropertyInterfaceBase {
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE set_index NOTIFY index_changed)
    Q_PROPERTY(QStringList values READ values NOTIFY values_changed)
    Q_PROPERTY(int min READ min CONSTANT)
    Q_PROPERTY(int max READ count NOTIFY values_changed)
    Q_PROPERTY(int step READ step CONSTANT)

public:
    int index() const { return index_source_.get(); }
    /// Stores a different index in the source, whose observers then run. An
    /// index outside the list (a combo box that was emptied writes -1) selects
    /// nothing and changes nothing: the view is told to read the index again.
    virtual void set_index(int index);
    virtual int count() const;
    QStringList values() const { return values_; }
    int min() const { return 0; }
    int step() const { return 1; }

    void add_change_callback(std::function<void()> callback);

signals:
    void index_changed();
    void values_changed();

protected:
    QPIStringListBase(PI_TYPE type, vyk::basic_property<QString>& label_source,
                      vyk::basic_property<int>& index_source,
                      vyk::basic_property<std::vector<QString>>& values_source, QString tool_tip);

    /// Stores the index when it lies in the list and differs; whether it lay
    /// in the list.
    bool store_index(int index);

private:
    void do_cvalues_init(vyk::basic_property<std::vector<QString>>& values_source);

    vyk::basic_property<int>& index_source_;
    QStringList values_;
};

/// A drop-down list.
class QPIStringListSelector : public QPIStringListBase {
    Q_OBJECT

public:
    QPIStringListSelector(vyk::basic_property<QString>& label_source, vyk::basic_property<int>& index_source,
                          vyk::basic_property<std::vector<QString>>& values_source, QString tool_tip);

    void set_index(int index) override;
    /// The number of values.
    int count() const override;
};

/// A slider over texts: its positions are 0 to the number of values minus 1.
class QPIStringListSlider : public QPIStringListBase {
    Q_OBJECT
    Q_PROPERTY(QString formatted_label READ formatted_label NOTIFY label_changed)

public:
    QPIStringListSlider(vyk::basic_property<QString>& label_source, vyk::basic_property<int>& index_source,
                        vyk::basic_property<std::vector<QString>>& values_source);

    /// As the base, then emits label_changed() even for an equal index.
    void set_index(int index) override;
    /// The number of values minus 1.
    int count() const override;
    /// "<label>: <text at the index>", or the label alone while the index lies
    /// outside the list.
    QString formatted_label() const;
};

}  // namespace vyk3_qml_cpp
