#include "bridge/report/export_to_pdf_thread.h"

#include <exception>

namespace vyk3_qml_cpp {

ExportToPDFThread::ExportToPDFThread(context& gui, const vyk::file& project, vyk::worker_threadpool* pool)
    : project_(project),
      writer_(gui, this),
      args_{pool, &log_, project_.dsp_parameters, project_.measurement_metadata.context.get()} {
    moveToThread(this);
}

ExportToPDFThread::~ExportToPDFThread() {
    wait();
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
