#include "startup/vyk_application.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileOpenEvent>

#include "bridge/back_end/back_end.h"

namespace vyk3_qml_cpp {

vyk_application::vyk_application(int& argc, char** argv) : QApplication(argc, argv) {}

vyk_application::~vyk_application() = default;

bool vyk_application::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        qDebug() << "QFileOpenEvent" << file;
        file_to_open = file;
        open_pending_file();
    }
    return QApplication::event(event);
}

void vyk_application::take_command_line(const QStringList& arguments) {
    for (int i = 0; i < arguments.size(); ++i) {
        qDebug().noquote() << "Arg" << i << ":" << arguments.at(i);
    }
    if (arguments.size() > 1 && !arguments.at(1).isEmpty()) {
        // Kept in the recent list and the auto-save's note, and read again
        // from other folders: a relative path is taken from the folder the
        // program was started in.
        file_to_open = QFileInfo(arguments.at(1)).absoluteFilePath();
    }
}

void vyk_application::open_pending_file() {
    if (back_end_ == nullptr || file_to_open.isEmpty() ||
        back_end_->get_current_state() != APP_STATE_WRAPPER::APP_STATE::LAUNCH) {
        return;
    }
    back_end_->go_to_open_file(file_to_open);
}

}  // namespace vyk3_qml_cpp
