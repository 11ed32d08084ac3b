/*
 * Each read of this list model calls the stored count and row functions against the shared holder.
 * Every read path first checks that the holder and functions exist, so a default-built list shows
 * no rows and null values.
 */
#include "bridge/models/qt_readonly_vector.h"

#include <utility>

namespace vyk3_qml_cpp {

qt_readonly_vector::qt_readonly_vector(QObject* parent) : qt_vector_base(parent) {}

qt_readonly_vector::qt_readonly_vector(std::shared_ptr<cdata_holder> holder, count_function count_fn,
                                       item_function item_fn, QObject* parent)
    : qt_vector_base(parent),
      holder_(std::move(holder)),
      count_fn_(std::move(count_fn)),
      item_fn_(std::move(item_fn)) {}

int qt_readonly_vector::count() const {
    if (!holder_ || !count_fn_) return 0;
    return count_fn_(*holder_);
}

// Rows have no children (see qt_vector::rowCount).
int qt_readonly_vector::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant qt_readonly_vector::data(const QModelIndex& index, int role) const {
    // Role 0 and value_role are both answered with the row, as in qt_vector. The role is passed on
    // to item_fn unchanged.
    if (role != 0 && role != value_role) return {};
    if (!index.isValid() || index.column() != 0 || !holder_ || !item_fn_) return {};
    // count() is asked again on every read, so a container that has shrunk since the view last
    // counted gives an empty value rather than an out-of-range row.
    if (index.row() >= count()) return {};
    return item_fn_(*holder_, index.row(), role);
}

QHash<int, QByteArray> qt_readonly_vector::roleNames() const {
    static const QHash<int, QByteArray> names{{value_role, QByteArrayLiteral("value")}};
    return names;
}

QVariant qt_readonly_vector::at(int index) const {
    // Without a holder there is nothing to read; the count guard also keeps the
    // row maker from indexing past the container.
    if (!holder_ || !item_fn_) return {};
    if (index < 0 || index >= count()) return {};
    return item_fn_(*holder_, index, value_role);
}

}  // namespace vyk3_qml_cpp

#include "moc_qt_readonly_vector.cpp"
