#include "bridge/tools/terminal_text.h"

#include <algorithm>
#include <utility>

namespace vyk3_qml_cpp {

bool incoming_text::add(std::string_view chunk) {
    std::lock_guard lock(mutex_);
    const bool opened = !open_;
    if (opened) {
        batches_.emplace_back();
        open_ = true;
    }
    batch& newest = batches_.back();
    if (chunk.size() >= limit_) {
        newest.text.assign(chunk.substr(chunk.size() - limit_));
        newest.dropped = true;
        return opened;
    }
    newest.text.append(chunk);
    // Cut back to the limit once it is passed by half of it, so that a batch
    // that grows for long moves its text now and then, not on every chunk.
    if (newest.text.size() > limit_ + limit_ / 2) {
        newest.text.erase(0, newest.text.size() - limit_);
        newest.dropped = true;
    }
    return opened;
}

void incoming_text::seal() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

incoming_text::batch incoming_text::take() {
    std::lock_guard lock(mutex_);
    if (batches_.empty()) return {};
    batch oldest = std::move(batches_.front());
    batches_.pop_front();
    if (batches_.empty()) open_ = false;
    if (oldest.text.size() > limit_) {
        oldest.text.erase(0, oldest.text.size() - limit_);
        oldest.dropped = true;
    }
    return oldest;
}

void incoming_text::discard() {
    std::lock_guard lock(mutex_);
    for (batch& b : batches_) b = {};
}

void append_bounded(QString& shown, const QString& text, bool dropped, int limit, const QString& dropped_line) {
    if (dropped) {
        shown = text;
    } else {
        shown.append(text);
    }
    if (!dropped && shown.size() <= limit) return;
    int cut = std::max(0, static_cast<int>(shown.size()) - limit);
    // The first line kept is a whole one when a line begins within the first
    // part of what is kept.
    const int line_end = shown.indexOf(QLatin1Char('\n'), cut);
    if (line_end >= 0 && line_end - cut < limit / 4) cut = line_end + 1;
    shown = dropped_line + QLatin1Char('\n') + shown.mid(cut);
}

}  // namespace vyk3_qml_cpp
