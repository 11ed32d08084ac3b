#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

namespace vyk3_qml_cpp {

/// The one role every list model publishes: its data is the row object itself,
/// so delegates read the row's own properties through `model.value`.
inline constexpr int value_role = Qt::UserRole + 1;

/// What QML sees of every list model: a row count it can read once.
class qt_vector_base : public QAbstractListModel {
    Q_OBJECT
    // No change signal on purpose: the lists are filled before QML binds to them.
    Q_PROPERTY(int count READ count CONSTANT)

public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
};

/// A list model that owns its rows. Rows become QObject children of the list,
/// so clearing or destroying the list deletes them.
template <typename T>
class qt_vector : public qt_vector_base {
public:
    using qt_vector_base::qt_vector_base;

    ~qt_vector() override {
        for (T* row : rows_) delete row;
        rows_.clear();
    }

    qt_vector(const qt_vector&) = delete;
    qt_vector& operator=(const qt_vector&) = delete;

    int count() const override { return static_cast<int>(rows_.size()); }

    // A flat list: rows have no children. Answering the row count for a row
    // too would make every row look like a parent of the whole list.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : count();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if ((role == 0 || role == value_role) && index.isValid() && index.row() >= 0 &&
            index.column() >= 0 && index.row() < count()) {
            return QVariant::fromValue(rows_[static_cast<std::size_t>(index.row())]);
        }
        qDebug().noquote() << "data access on qt_vector with unsupported role:" << role;
        return {};
    }

    QHash<int, QByteArray> roleNames() const override {
        static const QHash<int, QByteArray> names{{value_role, QByteArrayLiteral("value")}};
        return names;
    }

    /// Takes ownership of `row`.
    void append(T* row) {
        const int n = count();
        beginInsertRows(QModelIndex(), n, n);
        rows_.push_back(row);
        row->setParent(this);
        endInsertRows();
    }

    /// Takes ownership of `row` and places it at `index` (later rows move down).
    void insert(int index, T* row) {
        beginInsertRows(QModelIndex(), index, index);
        rows_.insert(rows_.begin() + index, row);
        row->setParent(this);
        endInsertRows();
    }

    /// Removes and deletes the row at `index`.
    void remove(int index) {
        beginRemoveRows(QModelIndex(), index, index);
        T* row = rows_[static_cast<std::size_t>(index)];
        rows_.erase(rows_.begin() + index);
        endRemoveRows();
        delete row;
    }

    void clear() {
        if (rows_.empty()) return;
        beginRemoveRows(QModelIndex(), 0, count() - 1);
        for (T* row : rows_) delete row;
        rows_.clear();
        endRemoveRows();
    }

    /// Replaces every row with `rows`, in order, announcing one removal and
    /// one insertion; the list takes ownership and leaves `rows` holding nulls.
    void replace(std::vector<T*>& rows) {
        clear();
        if (rows.empty()) return;
        beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
        rows_.reserve(rows.size());
        for (T*& row : rows) {
            rows_.push_back(row);
            row = nullptr;
        }
        for (T* row : rows_) row->setParent(this);
        endInsertRows();
    }

    const std::vector<T*>& rows() const { return rows_; }

private:
    std::vector<T*> rows_;
};

}  // namespace vyk3_qml_cpp
