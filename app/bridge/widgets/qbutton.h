#pragma once

#include <cstdint>

#include <QString>
#include <QTimer>

#include "bridge/widgets/qaction.h"

namespace vyk3_qml_cpp {

/// A push button's model: the label and flags its QML view draws. The owner
/// (a screen, the prompt) writes the flags; QML only reads them.
class qbutton : public qaction {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabled_changed)
    Q_PROPERTY(bool visible READ visible NOTIFY visible_changed)
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed)
    Q_PROPERTY(QString text READ text NOTIFY text_changed)

public:
    qbutton(QObject* parent, const QString& text);

    virtual void set_text(const QString& text);
    /// Back to the construction label, enabled, visible and not loading.
    virtual void reset();

    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    bool loading() const { return loading_; }
    QString text() const { return text_; }
    QString default_text() const { return default_text_; }

    void set_enabled(bool enabled);
    void set_visible(bool visible);
    void set_loading(bool loading);

signals:
    void enabled_changed();
    void visible_changed();
    void loading_changed();
    void text_changed();

private:
    QString text_;
    QString default_text_;
    bool enabled_ = true;
    bool visible_ = true;
    bool loading_ = false;
};

/// A button that counts seconds down in its label and presses itself when
/// the count runs out.
class qtimed_button : public qbutton {
    Q_OBJECT

public:
    qtimed_button(QObject* parent, const QString& text, std::int64_t countdown_seconds);

    void invoke_action() override;
    void set_text(const QString& text) override;
    void reset() override;
    virtual QString format_label(const QString& text) const;

    /// 0 presses at once, a negative count never starts.
    void start_countdown();
    void stop_countdown();

    std::int64_t remaining() const { return remaining_; }
    bool counting() const { return timer_.isActive(); }

public slots:
    void update_1000_ms();
    void do_invoke_action();

private:
    QTimer timer_;
    QString base_text_;
    std::int64_t countdown_seconds_;
    std::int64_t remaining_ = 0;
};

}  // namespace vyk3_qml_cpp
