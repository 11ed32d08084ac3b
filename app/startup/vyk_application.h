#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

namespace vyk3_qml_cpp {

class back_end;

/// The application object. It also takes the operating system's requests to
/// open a project (file-open events; on Linux the desktop entry passes the
/// project as the first argument instead).
class vyk_application : public QApplication {
public:
    vyk_application(int& argc, char** argv);
    ~vyk_application() override;

    bool event(QEvent* event) override;

    /// Writes one "Arg" line per argument, the program included, and keeps the
    /// first one after the program as the file to open, made absolute from
    /// the current folder.
    void take_command_line(const QStringList& arguments);

    /// Opens `file_to_open` when there is one and the back end waits on the
    /// launch screen; a request made anywhere else stays stored.
    void open_pending_file();

    /// Set once the back end exists; not owned.
    back_end* back_end_ = nullptr;
    QString file_to_open;
};

}  // namespace vyk3_qml_cpp
