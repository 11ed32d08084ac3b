#pragma once

#include <memory>

class async_dispatch_queue;

namespace vyk {
class vyk_lib;
class worker_threadpool;
}  // namespace vyk

namespace vyk3_qml_cpp {

class context;

/// The GUI-thread context of the running back end; null while there is none.
/// Work finished on other threads reaches the GUI thread only through it.
context* program_context();

/// The execution machinery of the program: the callback dispatcher, the worker
/// pool, the device library and the GUI-thread context. The back end derives
/// from it, so all four exist before any other part of the back end is built
/// and go only after every other part has gone.
class back_end_initializer {
public:
    back_end_initializer();
    back_end_initializer(const back_end_initializer&) = delete;
    back_end_initializer& operator=(const back_end_initializer&) = delete;
    ~back_end_initializer();

    std::shared_ptr<async_dispatch_queue> dispatcher;
    std::shared_ptr<vyk::worker_threadpool> worker_pool;
    std::shared_ptr<vyk::vyk_lib> library;

    context* gui_context() const noexcept { return context_; }

private:
    context* context_ = nullptr;
};

}  // namespace vyk3_qml_cpp
