#include "bridge/report/export_to_pdf_thread.h"

#include <exception>

#include <QCoreApplication>
#include <QEvent>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {

ExportToPDFThread::ExportToPDFThread(context& gui, const vyk::file& project, vyk::worker_threadpool* pool)
    : gui_(gui),
      project_(project),
      writer_(gui, this),
      args_{pool, &log_, project_.dsp_parameters, project_.measurement_metadata.context.get()} {
    moveToThread(this);
}

ExportToPDFThread::~ExportToPDFThread() { stop(); }

void ExportToPDFThread::stop() {
    request_stop();
    // The run may be waiting for this thread to build or paint a chart, or to
    // free one: waiting without serving it would never end.
    while (!wait(10)) QCoreApplication::sendPostedEvents(&gui_, QEvent::MetaCall);
}

void ExportToPDFThread::run() {
    QThread::msleep(static_cast<unsigned long>(start_delay_.count()));
    try {
        result_ = writer_.export_to_pdf(destination_, project_, options_, args_);
    } catch (const std::exception& e) {
        // Ending the thread with an exception would end the program.
        result_ = {false, QString::fromUtf8(e.what())};
    } catch (...) {
        result_ = {false, pdf_controller::tr("The report could not be made.")};
    }
    emit onFinished();
}

}  // namespace vyk3_qml_cpp

#include "moc_export_to_pdf_thread.cpp"
