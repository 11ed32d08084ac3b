#pragma once

#include "bridge/models/qt_vector.h"

#include <functional>
#include <memory>

namespace vyk3_qml_cpp {

/// A read-only list model over a container owned elsewhere. It stores no rows:
/// each read asks `item_fn` to make the row's object, so the view always shows
/// the container as it is now.
class qt_readonly_vector : public qt_vector_base {
    Q_OBJECT

public:
    /// Refers to the container and carries whatever the row maker needs; users
    /// derive from it.
    struct cdata_holder {
        virtual ~cdata_holder() = default;
    };

    using count_function = std::function<int(const cdata_holder&)>;
    using item_function = std::function<QVariant(const cdata_holder&, int row, int role)>;

    explicit qt_readonly_vector(QObject* parent = nullptr);
    qt_readonly_vector(std::shared_ptr<cdata_holder> holder, count_function count_fn,
                       item_function item_fn, QObject* parent = nullptr);

    int count() const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant at(int index) const;

private:
    std::shared_ptr<cdata_holder> holder_;
    count_function count_fn_;
    item_function item_fn_;
};

}  // namespace vyk3_qml_cpp
