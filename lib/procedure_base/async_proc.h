#pragma once

namespace vyk {

/// Root of every long-running procedure. The user interface creates it, owns it
/// through a unique pointer and steers it only through these requests; each
/// returns at once.
class async_proc {
public:
    virtual ~async_proc() = default;
    /// True when a task was running, paused or waiting and is now canceled.
    virtual bool cancel() = 0;
};

/// A procedure whose task waits for the user's answer (retry, continue).
class async_resumable : public async_proc {
public:
    virtual void resume() = 0;
};

/// A procedure the user may also pause.
class async_pauseable : public async_resumable {
public:
    virtual void pause() = 0;
};

}  // namespace vyk
