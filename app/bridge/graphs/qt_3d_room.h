#pragma once

#include <vector>

#include <QObject>
#include <QVariantList>

#include "bridge/enums/qml_enums.h"

namespace vyk3_qml_cpp {

/// What a room drawing (`Room3D`) shows: the speakers, the one being measured
/// (tinted) and the position markers. Changed only on its own (the GUI)
/// thread: a change from anywhere else is refused (and stops a debug build);
/// other threads post the whole change (read the list, change it, set it)
/// through the GUI thread's context, guarded by a QPointer to the room.
class qt_3d_room : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid WRITE set_valid NOTIFY valid_changed)
    Q_PROPERTY(QVariantList speakers READ speakers NOTIFY speakers_changed)
    Q_PROPERTY(int current_speaker READ current_speaker NOTIFY current_speaker_changed)
    Q_PROPERTY(int current_position READ current_position NOTIFY position_changed)
    Q_PROPERTY(int number_of_positions READ number_of_positions NOTIFY number_positions_changed)

public:
    using speaker_id = SPEAKER_ID_WRAPPER::SPEAKER_ID;

    using QObject::QObject;

    bool valid() const { return valid_; }
    void set_valid(bool valid);
    QVariantList speakers() const { return speakers_; }
    std::vector<speaker_id> speaker_ids() const;
    /// Replaces the list and always tells QML, also when it is the same.
    void set_speakers(const std::vector<speaker_id>& speakers);
    int current_speaker() const { return current_speaker_; }
    void set_current_speaker(speaker_id speaker);
    int current_position() const { return current_position_; }
    /// 1-based; -1 for none.
    void set_current_position(int position);
    int number_of_positions() const { return number_of_positions_; }
    /// 0 hides the markers.
    void set_number_of_positions(int count);

public slots:
    void setup(bool valid) { set_valid(valid); }

signals:
    void valid_changed(bool new_valid);
    void speakers_changed();
    void current_speaker_changed();
    void position_changed();
    void number_positions_changed();

private:
    bool on_own_thread(const char* what) const;

    QVariantList speakers_;
    int current_position_ = -1;
    int number_of_positions_ = 0;
    bool valid_ = false;
    int current_speaker_ = 0;
};

}  // namespace vyk3_qml_cpp
