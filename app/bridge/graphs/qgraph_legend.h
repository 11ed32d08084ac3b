#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vyk3_qml_cpp {

/// The entries shown under a graph: one display name and colour per curve.
/// Lives and is changed on the GUI thread.
class qgraph_legend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names NOTIFY legend_changed)
    Q_PROPERTY(QStringList colors READ colors NOTIFY legend_changed)

public:
    using QObject::QObject;

    QStringList names() const { return names_; }
    QStringList colors() const { return colors_; }

    /// Shows the curve under `display_name` (its own name when that is empty)
    /// in the curve's colour; a name already shown is not added twice.
    void add_entry(const QString& curve_name, const QString& display_name);
    /// Removes the entry the curve was last added under.
    void remove_entry(const QString& curve_name);

public slots:
    void removeAll();

signals:
    void legend_changed();

private:
    QMap<QString, QString> shown_names_;
    QStringList names_;
    QStringList colors_;
};

}  // namespace vyk3_qml_cpp
