/*
 * Declares a constant QML object that holds a three-part version, readable as separate numbers or
 * as one dotted string.
 */
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace vyk3_qml_cpp {

/// A three-part version number as QML reads it.
class qt_version_t : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 major READ major CONSTANT)
    Q_PROPERTY(quint32 minor READ minor CONSTANT)
    Q_PROPERTY(quint32 build READ build CONSTANT)
    Q_PROPERTY(QString as_string READ as_string CONSTANT)

public:
    // Leaves all three parts at their zero defaults.
    explicit qt_version_t(QObject* parent = nullptr);
    qt_version_t(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                 QObject* parent = nullptr);

    // std::uint32_t and quint32 are both unsigned 32-bit types, so the value passes through
    // unchanged.
    quint32 major() const { return major_; }
    quint32 minor() const { return minor_; }
    quint32 build() const { return build_; }
    QString as_string() const;

private:
    // These defaults matter only for the parent-only constructor; the other one sets all three
    // parts.
    std::uint32_t major_ = 0;
    std::uint32_t minor_ = 0;
    std::uint32_t build_ = 0;
};

}  // namespace vyk3_qml_cpp
