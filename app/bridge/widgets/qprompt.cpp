#include "bridge/widgets/qprompt.h"

#include <utility>

#include <QCoreApplication>
#include <QDebug>

namespace vyk3_qml_cpp {

qprompt::qprompt(QObject* parent) : QObject(parent) {}

void qprompt::show(const QString& title, const QString& message, const QString& primary_text, handler primary,
                   const QString& secondary_text, handler secondary, const QString& tertiary_text,
                   handler tertiary) {
    title_ = title;
    message_ = message;
    set_button(primary_, "primary", primary_text, std::move(primary));
    set_button(secondary_, "secondary", secondary_text, std::move(secondary));
    set_button(tertiary_, "tertiary", tertiary_text, std::move(tertiary));
    emit content_changed();
    if (!active_) {
        active_ = true;
        emit active_changed();
    }
}

void qprompt::show_ok(const QString& title, const QString& message, handler on_ok) {
    show(title, message, QCoreApplication::translate("qprompt", "OK"), std::move(on_ok), QString(), [] {},
         QString(), [] {});
}

void qprompt::set_button(qbutton& button, const char* which, const QString& text, handler on_click) {
    // Only the press is cut loose: the handler of an earlier prompt must never
    // run, while whoever watches the button's label and flags keeps watching.
    disconnect(&button, &qaction::invoked, nullptr, nullptr);
    button.set_visible(!text.isEmpty());
    button.set_text(text);
    connect(
        &button, &qaction::invoked, &button,
        [this, which, on_click = std::move(on_click)]() {
            qDebug("qprompt: %s click", which);
            if (on_click) {
                on_click();
            }
            // Closed after the handler whatever it did: a prompt the handler
            // showed goes with it.
            close();
        },
        Qt::DirectConnection);
}

void qprompt::close() {
    if (active_) {
        active_ = false;
        emit active_changed();
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_qprompt.cpp"
