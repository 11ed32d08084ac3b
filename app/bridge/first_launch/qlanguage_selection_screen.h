#pragma once

#include <functional>

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include "bridge/models/qt_rows.h"
#include "bridge/models/qt_vector.h"

namespace vyk3_qml_cpp {

/// The language list of the very first start. It exists before the back end:
/// the chosen language must be installed before any text of the back end is
/// made, so the choice is handed on as the settings' language index.
class qlanguage_selection_screen : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* languages READ languages CONSTANT)
    Q_PROPERTY(bool visible READ visible NOTIFY visible_changed)

public:
    /// `selected` receives the settings' index of the chosen language.
    qlanguage_selection_screen(QObject* parent, std::function<void(int)> selected);

    /// The settings' index of a two-letter code; a code the list does not
    /// offer gives English (0).
    static int language_index(const QString& code);

    QAbstractListModel* languages() noexcept { return &languages_; }
    bool visible() const noexcept { return visible_; }

public slots:
    void on_language_selected(const QString& language_code);

signals:
    void visible_changed();

private:
    qt_vector<qt_language_entry> languages_;
    bool visible_ = true;
    std::function<void(int)> selected_;
};

}  // namespace vyk3_qml_cpp
