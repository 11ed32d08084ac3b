#include "bridge/core/back_end_initializer.h"

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "facade/vyk_lib.h"
#include "runtime/async_dispatch_queue.h"
#include "runtime/worker_threadpool.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

context* the_context = nullptr;

std::string firmware_folder() {
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/firmware"));
    return (QDir::toNativeSeparators(folder) + QDir::separator()).toStdString();
}

}  // namespace

context* program_context() { return the_context; }

back_end_initializer::back_end_initializer()
    : dispatcher(std::make_shared<async_dispatch_queue>()),
      worker_pool(std::make_shared<vyk::worker_threadpool>()),
      library(vyk::vyk_lib::initialize(
          dispatcher.get(), firmware_folder(),
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString())) {
    // The QML types are registered by the program's start-up, which knows
    // every screen and controller type; nothing here depends on them.
    //
    // A context made before belongs to the back end that made it, which
    // deletes it itself: deleting it here would leave that back end to shut
    // down and delete a context that is gone.
    context_ = new context();
    the_context = context_;
}

back_end_initializer::~back_end_initializer() {
    library.reset();
    // Work posted from the dispatcher or the pool from now on must find the
    // context refusing it, not gone: it is deleted only after both have stopped.
    context_->shutdown();
    dispatcher.reset();
    worker_pool.reset();
    if (the_context == context_) {
        the_context = nullptr;
    }
    delete context_;
}

}  // namespace vyk3_qml_cpp
