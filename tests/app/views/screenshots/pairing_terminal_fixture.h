#pragma once

#include <QObject>
#include <QString>

namespace vyk::testing::quick {

/// Shows the pairing tool and the data terminal on the main window's back end
/// over procedure doubles (neither flow lists a demo device), for the
/// screenshots.
class pairing_terminal_fixture : public QObject {
    Q_OBJECT

public:
    explicit pairing_terminal_fixture(QObject* parent = nullptr);
    ~pairing_terminal_fixture() override;

    /// The pairing tool's own screen with a speaker pair's left speaker read.
    Q_INVOKABLE bool show_pairing_tool(QObject* back_end);
    /// The data terminal after a few commands and the device's replies.
    Q_INVOKABLE bool show_data_terminal(QObject* back_end);
    /// Back to the launch screen.
    Q_INVOKABLE void leave(QObject* back_end);
};

}  // namespace vyk::testing::quick
