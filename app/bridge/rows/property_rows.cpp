/*
 * Implements the rows QML reads and writes. Each row keeps references to model properties and
 * caches what QML reads from them. It registers observers that refresh the cache and emit the
 * matching signal, while QML's writes go back through the property's set. The observers capture
 * `this` and nothing here removes them, so a row must not outlive the sources it observes while
 * they can still notify. The base class keeps the label, enabled and visible states; subclasses
 * add values, ranges and lists, and both string-list rows send writes through store_index, which
 * rejects and restores rather than throwing into QML.
 */
#include "bridge/rows/property_rows.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QDebug>

#include <fmt/format.h>

#include "bridge/strings/string_helper.h"
#include "runtime/property_equality.h"

namespace vyk3_qml_cpp {

// fmt's "{}" gives the shortest text that reads back the same value: 0.5 gives "0.5", 3.0 gives
// "3".
std::string format_plain_value(double value) { return fmt::format("{}", value); }

namespace {

// For example "Level" and "2" give "Level: 2".
QString label_with(const QString& label, const QString& shown) { return label + QStringLiteral(": ") + shown; }

}  // namespace

// ---------------------------------------------------------------------------

QPropertyInterfaceBase::QPropertyInterfaceBase(PI_TYPE type, vyk::basic_property<QString>& label_source,
                                               QString tool_tip)
    : type_(type), label_source_(label_source), label_(label_source.get()), tool_tip_(std::move(tool_tip)) {
    // Always emitted: the slider rows' formatted labels are built from the
    // source, not from this copy.
    label_source_.add_observer([this](const QString& text) {
        // The copy is replaced before the signal, so a reader reacting to it sees the new text.
        label_ = text;
        emit label_changed();
    });
}

QPropertyInterfaceBase::~QPropertyInterfaceBase() = default;

// Signals only on a real change, so setting the same state again notifies nobody.
void QPropertyInterfaceBase::set_enabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        emit enabled_changed();
    }
}

// Same rule as set_enabled: no signal when the state is unchanged.
void QPropertyInterfaceBase::set_visible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        emit visible_changed();
    }
}

// ---------------------------------------------------------------------------

QPIStaticText::QPIStaticText(vyk::basic_property<QString>& label_source, QString tool_tip)
    : QPropertyInterfaceBase(PI_TYPE::STATIC_TEXT, label_source, std::move(tool_tip)) {}

// ---------------------------------------------------------------------------

QPIStaticTextWithValue::QPIStaticTextWithValue(vyk::basic_property<QString>& label_source,
                                               vyk::basic_property<std::string>& value_source)
    : QPropertyInterfaceBase(PI_TYPE::TEXT_BOX_RO, label_source, QString()),
      value_source_(value_source),
      value_(QString::fromStdString(value_source.get())) {
    // A read-only row always shows disabled; the row itself never enables it again.
    set_enabled(false);
    value_source_.add_observer([this](const std::string& text) {
        // The source's UTF-8 text is converted once per change, not on each read.
        value_ = QString::fromStdString(text);
        emit value_changed();
    });
}

// ---------------------------------------------------------------------------

QPIBoolType::QPIBoolType(vyk::basic_property<QString>& label_source, vyk::basic_property<bool>& value_source,
                         QString tool_tip)
    : QPropertyInterfaceBase(PI_TYPE::BOOL_TYPE, label_source, std::move(tool_tip)), value_source_(value_source) {
    // No copy of the value is kept here; the observer only tells QML to read again.
    value_source_.add_observer([this](const bool&) { emit value_changed(); });
}

// Nothing is emitted here: the change signal comes from the source's observer, if the source
// notifies.
void QPIBoolType::set_value(bool value) { value_source_.set(value); }

// Callbacks run on each notification of the value source, after those registered earlier.
void QPIBoolType::add_change_callback(std::function<void()> callback) {
    value_source_.add_observer([callback = std::move(callback)](const bool&) { callback(); });
}

QPIPillType::QPIPillType(vyk::basic_property<QString>& label_source, vyk::basic_property<bool>& value_source,
                         QString tool_tip)
    : QPropertyInterfaceBase(PI_TYPE::PILL_TYPE, label_source, std::move(tool_tip)), value_source_(value_source) {
    value_source_.add_observer([this](const bool&) { emit value_changed(); });
}

// As for the switch, the signal comes from the source's observer.
void QPIPillType::set_value(bool value) { value_source_.set(value); }

// ---------------------------------------------------------------------------

QPITextbox::QPITextbox(vyk::basic_property<QString>& label_source, vyk::basic_property<std::string>& value_source,
                       vyk::value_descriptor_t<std::uint64_t> length)
    : QPropertyInterfaceBase(PI_TYPE::TEXT_BOX, label_source, QString()),
      value_source_(value_source),
      value_(string_helper::edited_text(value_source.get())),
      length_(length) {
    // The source text is shown through edited_text, so a default name appears in the user's
    // language.
    value_source_.add_observer([this](const std::string& text) {
        value_ = string_helper::edited_text(text);
        emit value_changed();
    });
}

void QPITextbox::set_value(const QString& value) {
    // The typed text is kept as shown even when it is not stored below.
    value_ = value;
    // The shown text of a default name stands for the default itself, which
    // every language shows in its own words.
    if (value == string_helper::edited_text(value_source_.get())) return;
    // Stored as UTF-8; the source's observer then replaces value_ with its edited text and
    // signals.
    value_source_.set(value.toStdString());
}

int QPITextbox::max_length() const {
    // A maximum beyond int is clamped for QML: 64 stays 64, 2^40 becomes 2147483647.
    constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(length_.max < most ? length_.max : most);
}

// The catalogue files this text under the bare class name, not the qualified
// one tr() would use here.
QString QPITextbox::placeholder() const { return QCoreApplication::translate("QPITextbox", "Enter a value"); }

// Callbacks fire on every notification of the text source, including those the row's own writes
// cause.
void QPITextbox::add_change_callback(std::function<void()> callback) {
    value_source_.add_observer([callback = std::move(callback)](const std::string&) { callback(); });
}

// ---------------------------------------------------------------------------

QPISlider::QPISlider(vyk::basic_property<QString>& label_source, vyk::basic_property<double>& value_source,
                     vyk::basic_property<vyk::value_descriptor_t<double>>& range_source, value_formatter_t formatter)
    : QPropertyInterfaceBase(PI_TYPE::SLIDER, label_source, QString()),
      value_(value_source.get()),
      value_source_(value_source),
      range_source_(range_source),
      min_(range_source.get().min),
      max_(range_source.get().max),
      step_(range_source.get().step),
      formatter_(std::move(formatter)) {
    // Compared with the cached value so a notification with an unchanged value emits nothing.
    value_source_.add_observer([this](const double& v) {
        if (!vyk::property_values_equal(v, value_)) {
            value_ = v;
            emit value_changed();
        }
    });
    // The range always signals on notification; min, max and step are copied together so QML never
    // reads a mix of old and new.
    range_source_.add_observer([this](const vyk::value_descriptor_t<double>& range) {
        min_ = range.min;
        max_ = range.max;
        step_ = range.step;
        emit range_changed();
    });
}

void QPISlider::set_value(double value) {
    if (vyk::property_values_equal(value, value_)) {
        return;
    }
    // value_ is not updated here; the source's observer updates it and signals once the set
    // notifies.
    value_source_.set(value);
}

QString QPISlider::formatted_label() const {
    // Built from the cached value, so the label follows value_changed, not the source directly.
    return label_with(current_label(), QString::fromStdString(formatter_(value_)));
}

// ---------------------------------------------------------------------------

QPISliderUnsigned::QPISliderUnsigned(vyk::basic_property<QString>& label_source,
                                     vyk::basic_property<unsigned>& value_source,
                                     vyk::basic_property<vyk::value_descriptor_t<unsigned>>& range_source,
                                     value_formatter_t formatter)
    : QPropertyInterfaceBase(PI_TYPE::SLIDER, label_source, QString()),
      value_(static_cast<double>(value_source.get())),
      value_source_(value_source),
      range_source_(range_source),
      min_(range_source.get().min),
      max_(range_source.get().max),
      step_(range_source.get().step),
      formatter_(std::move(formatter)) {
    value_source_.add_observer([this](const unsigned& v) {
        // Every unsigned value converts to double exactly, so the comparison with the cache is
        // exact.
        const auto shown = static_cast<double>(v);
        if (!vyk::property_values_equal(shown, value_)) {
            value_ = shown;
            emit value_changed();
        }
    });
    // As for the real slider, the three range fields are replaced together and always signalled.
    range_source_.add_observer([this](const vyk::value_descriptor_t<unsigned>& range) {
        min_ = range.min;
        max_ = range.max;
        step_ = range.step;
        emit range_changed();
    });
}

void QPISliderUnsigned::set_value(double value) {
    // NaN is dropped first; it has no whole number to become.
    if (std::isnan(value) || vyk::property_values_equal(value, value_)) {
        return;
    }
    // Converting a double outside the unsigned range is undefined: clamp first.
    constexpr auto most = static_cast<double>(std::numeric_limits<unsigned>::max());
    // Example: 3.9 becomes 3, -2 becomes 0, 5e10 becomes 4294967295 for a 32-bit unsigned.
    const double cut = std::trunc(value);
    const unsigned whole = cut <= 0.0 ? 0u : cut >= most ? std::numeric_limits<unsigned>::max()
                                                          : static_cast<unsigned>(cut);
    value_source_.set(whole);
}

// The cached value is a double, so the formatter receives the whole number as a double.
QString QPISliderUnsigned::formatted_label() const {
    return label_with(current_label(), QString::fromStdString(formatter_(value_)));
}

void QPISliderUnsigned::add_change_callback(std::function<void()> callback) {
    value_source_.add_observer([callback = std::move(callback)](const unsigned&) { callback(); });
}

// ---------------------------------------------------------------------------

QPIStringListBase::QPIStringListBase(PI_TYPE type, vyk::basic_property<QString>& label_source,
                                     vyk::basic_property<int>& index_source,
                                     vyk::basic_property<std::vector<QString>>& values_source, QString tool_tip)
    : QPropertyInterfaceBase(type, label_source, std::move(tool_tip)), index_source_(index_source) {
    // The index is not cached here; the signal makes QML read it from the source.
    index_source_.add_observer([this](const int&) { emit index_changed(); });
    do_cvalues_init(values_source);
}

void QPIStringListBase::do_cvalues_init(vyk::basic_property<std::vector<QString>>& values_source) {
    // The texts are copied into a QStringList for QML and replaced as a whole on each publication.
    values_ = QStringList(values_source.get().begin(), values_source.get().end());
    values_source.add_observer([this](const std::vector<QString>& list) {
        values_ = QStringList(list.begin(), list.end());
        emit values_changed();
    });
}

bool QPIStringListBase::store_index(int index) {
    // Example: with three texts, -1 and 3 are refused and only 0 to 2 are stored.
    if (index < 0 || index >= values_.size()) {
        // The index view would throw for it; a view showing an index the
        // row does not have reads the row's own again.
        if (index != index_source_.get()) {
            emit index_changed();
        }
        return false;
    }
    // Saved so a throwing write can be undone below.
    const int before = index_source_.get();
    try {
        index_source_.set(index);
    } catch (const std::exception& e) {
        // A write from QML must not throw into the engine. The index view
        // throws for an index past its allowed values (a setting whose names
        // outnumber them), after storing it: put the shown index back.
        qWarning().noquote() << "settings row: index" << index << "not stored:" << e.what();
        try {
            // A second failure is ignored; the signal after it still makes the view read whatever
            // the source now holds.
            index_source_.set(before);
        } catch (const std::exception&) {
        }
        emit index_changed();
        return false;
    }
    return true;
}

// Any failure is already reported and undone by store_index, so the result is not needed here.
void QPIStringListBase::set_index(int index) { store_index(index); }

// The number of texts, for example 3 for three values.
int QPIStringListBase::count() const { return static_cast<int>(values_.size()); }

// Callbacks fire on index notifications, whether QML or the model caused them.
void QPIStringListBase::add_change_callback(std::function<void()> callback) {
    index_source_.add_observer([callback = std::move(callback)](const int&) { callback(); });
}

QPIStringListSelector::QPIStringListSelector(vyk::basic_property<QString>& label_source,
                                             vyk::basic_property<int>& index_source,
                                             vyk::basic_property<std::vector<QString>>& values_source,
                                             QString tool_tip)
    : QPIStringListBase(PI_TYPE::STRING_LIST_SELECTOR, label_source, index_source, values_source,
                        std::move(tool_tip)) {}

// The selector adds nothing to store_index; the index signal comes from the source.
void QPIStringListSelector::set_index(int index) { store_index(index); }

// Same count as the base: one per text.
int QPIStringListSelector::count() const { return static_cast<int>(values().size()); }

QPIStringListSlider::QPIStringListSlider(vyk::basic_property<QString>& label_source,
                                         vyk::basic_property<int>& index_source,
                                         vyk::basic_property<std::vector<QString>>& values_source)
    : QPIStringListBase(PI_TYPE::STRING_LIST_SLIDER, label_source, index_source, values_source, QString()) {
    // The formatted label shows the text at the index: it changes with the
    // index, and with the texts when new values keep the index where it was.
    index_source.add_observer([this](const int&) { emit label_changed(); });
    values_source.add_observer([this](const std::vector<QString>&) { emit label_changed(); });
}

// The label is signalled even when the write is refused, so the shown text is read again.
void QPIStringListSlider::set_index(int index) {
    store_index(index);
    emit label_changed();
}

// One less than the texts, the last slider position: four texts give positions 0 to 3 and a count
// of 3.
int QPIStringListSlider::count() const { return static_cast<int>(values().size()) - 1; }

QString QPIStringListSlider::formatted_label() const {
    const int at = index();
    // An index outside the texts, as during a change of values, shows the bare label instead of
    // reading past the list.
    if (at < 0 || at >= values().size()) {
        return current_label();
    }
    return label_with(current_label(), values()[at]);
}

}  // namespace vyk3_qml_cpp

#include "moc_property_rows.cpp"
