#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "bridge/widgets/qbutton.h"

namespace vyk3_qml_cpp {

/// The application's one modal question box: a title, a message and up to
/// three buttons, each with its own handler. There is no queue: the last show
/// wins, and a click closes the prompt once its handler has run.
class qprompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY active_changed)
    Q_PROPERTY(QString title READ title NOTIFY content_changed)
    Q_PROPERTY(QString message READ message NOTIFY content_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* primary_button READ primary_button NOTIFY content_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* secondary_button READ secondary_button NOTIFY content_changed)
    Q_PROPERTY(vyk3_qml_cpp::qbutton* tertiary_button READ tertiary_button NOTIFY content_changed)

public:
    using handler = std::function<void()>;

    explicit qprompt(QObject* parent = nullptr);

    /// A button with an empty text is hidden. Enabled and loading are left as
    /// their owner set them.
    void show(const QString& title, const QString& message, const QString& primary_text, handler primary,
              const QString& secondary_text, handler secondary, const QString& tertiary_text,
              handler tertiary);
    /// One "OK" button.
    void show_ok(const QString& title, const QString& message, handler on_ok);

    /// Closes the prompt without running any handler (the change is
    /// announced only when it was showing).
    void hide() { close(); }

    bool active() const { return active_; }
    QString title() const { return title_; }
    QString message() const { return message_; }
    qbutton* primary_button() { return &primary_; }
    qbutton* secondary_button() { return &secondary_; }
    qbutton* tertiary_button() { return &tertiary_; }

signals:
    void active_changed();
    void content_changed();

private:
    void set_button(qbutton& button, const char* which, const QString& text, handler on_click);
    void close();

    QString title_ = QStringLiteral("<title>");
    QString message_ = QStringLiteral("<message>");
    qbutton primary_{this, QString()};
    qbutton secondary_{this, QString()};
    qbutton tertiary_{this, QString()};
    bool active_ = false;
};

}  // namespace vyk3_qml_cpp
