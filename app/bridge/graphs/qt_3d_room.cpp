/*
 * Implements the room's setters, each gated by on_own_thread. A call from any other thread logs
 * and returns without a change, and a debug build asserts first. Every setter except set_speakers
 * returns early when the value is unchanged, so those notify signals mark real changes.
 */
#include "bridge/graphs/qt_3d_room.h"

#include <QDebug>
#include <QThread>

namespace vyk3_qml_cpp {

bool qt_3d_room::on_own_thread(const char* what) const {
    // Compares against the object's thread affinity, so a room moved to another thread is changed
    // on that thread.
    const bool own = QThread::currentThread() == thread();
    Q_ASSERT_X(own, what, "a room is changed on its own thread only");
    if (!own) qCritical() << "qt_3d_room:" << what << "called off the room's thread; change refused";
    return own;
}

void qt_3d_room::set_valid(bool valid) {
    if (!on_own_thread("set_valid") || valid_ == valid) return;
    valid_ = valid;
    emit valid_changed(valid_);
}

std::vector<qt_3d_room::speaker_id> qt_3d_room::speaker_ids() const {
    std::vector<speaker_id> ids;
    // The list is held as QVariants of unsigned so QML can read it; this turns them back into ids.
    for (const QVariant& v : speakers_) ids.push_back(static_cast<speaker_id>(v.toUInt()));
    return ids;
}

void qt_3d_room::set_speakers(const std::vector<speaker_id>& speakers) {
    if (!on_own_thread("set_speakers")) return;
    speakers_.clear();
    for (speaker_id id : speakers) speakers_.append(QVariant::fromValue(static_cast<unsigned>(id)));
    emit speakers_changed();
}

void qt_3d_room::set_current_speaker(speaker_id speaker) {
    // Compared and stored as int, the type the property gives QML.
    if (!on_own_thread("set_current_speaker") || current_speaker_ == static_cast<int>(speaker)) return;
    current_speaker_ = static_cast<int>(speaker);
    emit current_speaker_changed();
}

void qt_3d_room::set_current_position(int position) {
    if (!on_own_thread("set_current_position") || current_position_ == position) return;
    current_position_ = position;
    emit position_changed();
}

void qt_3d_room::set_number_of_positions(int count) {
    if (!on_own_thread("set_number_of_positions") || number_of_positions_ == count) return;
    number_of_positions_ = count;
    emit number_positions_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_3d_room.cpp"
