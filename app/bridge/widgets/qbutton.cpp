#include "bridge/widgets/qbutton.h"

#include <QCoreApplication>

namespace vyk3_qml_cpp {

qbutton::qbutton(QObject* parent, const QString& text) : qaction(parent), text_(text), default_text_(text) {}

void qbutton::set_text(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    emit text_changed();
}

void qbutton::reset() {
    set_text(default_text_);
    set_enabled(true);
    set_visible(true);
    set_loading(false);
}

void qbutton::set_enabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        emit enabled_changed();
    }
}

void qbutton::set_visible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        emit visible_changed();
    }
}

void qbutton::set_loading(bool loading) {
    if (loading != loading_) {
        loading_ = loading;
        emit loading_changed();
    }
}

qtimed_button::qtimed_button(QObject* parent, const QString& text, std::int64_t countdown_seconds)
    : qbutton(parent, text), countdown_seconds_(countdown_seconds) {
    connect(&timer_, &QTimer::timeout, this, &qtimed_button::update_1000_ms);
}

void qtimed_button::invoke_action() {
    // Stopped before anyone hears of the press, so a click during the count
    // can never be followed by a second press from the timer. The count stays
    // in the label until the owner clears it.
    timer_.stop();
    emit invoked();
}

void qtimed_button::set_text(const QString& text) {
    base_text_ = text;
    qbutton::set_text(format_label(base_text_));
}

void qtimed_button::reset() {
    timer_.stop();
    remaining_ = 0;
    // The base reset sets the default text through the virtual set_text, so it
    // becomes the base text of later counts.
    qbutton::reset();
}

QString qtimed_button::format_label(const QString& text) const {
    if (remaining_ < 1) {
        return text;
    }
    return QCoreApplication::translate("qtimed_button", "%1 (%2)").arg(text, QString::number(remaining_));
}

void qtimed_button::start_countdown() {
    if (countdown_seconds_ == 0) {
        invoke_action();
        return;
    }
    if (countdown_seconds_ < 0) {
        return;
    }
    remaining_ = countdown_seconds_;
    qbutton::set_text(format_label(base_text_));
    timer_.start(1000);
}

void qtimed_button::stop_countdown() {
    timer_.stop();
    remaining_ = 0;
    qbutton::set_text(format_label(base_text_));
}

void qtimed_button::update_1000_ms() {
    --remaining_;
    if (remaining_ < 1) {
        invoke_action();
        return;
    }
    qbutton::set_text(format_label(base_text_));
}

void qtimed_button::do_invoke_action() { invoke_action(); }

}  // namespace vyk3_qml_cpp

#include "moc_qbutton.cpp"
