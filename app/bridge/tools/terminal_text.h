#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include <QString>

namespace vyk3_qml_cpp {

/// The text a device sends to the terminal, on its way from the worker that
/// reads it to the GUI thread that shows it. The chunks that arrive while the
/// GUI thread is busy join one batch, which the GUI thread takes in one go: a
/// device that sends faster than the window draws costs one update per turn
/// of the event loop, not one per chunk. A batch keeps its last `limit` bytes
/// only and says when it dropped earlier ones.
class incoming_text {
public:
    struct batch {
        std::string text;
        /// Text before `text` was dropped.
        bool dropped = false;
    };

    explicit incoming_text(std::size_t limit) : limit_(limit) {}

    /// Any thread. True when the chunk began a new batch: the caller then
    /// posts one take() for it; false when it joined the batch whose take()
    /// is on its way.
    bool add(std::string_view chunk);
    /// Any thread: the chunks added after this begin a new batch. Called
    /// before any other report is posted, so that text received after it is
    /// shown after it.
    void seal();
    /// GUI thread: the oldest batch not taken yet, taken out.
    batch take();
    /// GUI thread: the text of every batch not taken yet is dropped.
    void discard();

private:
    std::size_t limit_;
    std::mutex mutex_;
    std::deque<batch> batches_;
    // Whether the newest batch still takes chunks.
    bool open_ = false;
};

/// Appends `text` to `shown` and keeps the last `limit` characters of it:
/// what is cut off goes, from the start of a line when one begins soon after
/// the cut, and `dropped_line` takes its place on a line of its own. `dropped`
/// tells that text before `text` was already dropped on its way: whatever
/// `shown` held goes then too.
void append_bounded(QString& shown, const QString& text, bool dropped, int limit, const QString& dropped_line);

}  // namespace vyk3_qml_cpp
