#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the debug lines written while it lives, so tests can check the
// diagnostics the models write.
class message_log {
public:
    message_log() { previous_ = qInstallMessageHandler(&message_log::record); lines().clear(); }
    ~message_log() { qInstallMessageHandler(previous_); }

    message_log(const message_log&) = delete;
    message_log& operator=(const message_log&) = delete;

    int count(const QString& line) const { return static_cast<int>(lines().count(line)); }
    const QStringList& all() const { return lines(); }

private:
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { lines().append(text); }

    QtMessageHandler previous_ = nullptr;
};
