/*
 * Tests the two list models exposed to QML. qt_vector owns the QObject rows appended to it.
 * qt_readonly_vector is a view that asks two callbacks for its count and for each row. message_log
 * captures Qt's messages while QAbstractItemModelTester, in warning mode, checks the model
 * contract, and contract_breaches keeps only the tester's failures. Rows are bare QObjects tagged
 * with an integer property "n", read back through role 257 ("value"), role 0 or at().
 */
#include "bridge/models/qt_readonly_vector.h"
#include "bridge/models/qt_vector.h"
#include "message_log.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

using vyk3_qml_cpp::qt_readonly_vector;
using vyk3_qml_cpp::qt_vector;

namespace {

// Rows are plain objects carrying their number as a dynamic property.
using row = QObject;

row* make_row(int n) {
    // The row is made without a parent. Appending it makes the list its parent, and so its owner.
    auto* made = new row;
    made->setProperty("n", n);
    return made;
}

int number_of(const QVariant& value) { return qvariant_cast<row*>(value)->property("n").toInt(); }

// Returns null when data() gives anything other than a row pointer, such as the invalid variant
// for a refused role.
row* row_at(const QAbstractItemModel& model, int r, int role) {
    return qvariant_cast<row*>(model.data(model.index(r, 0), role));
}

// What the model tester reports, less its one complaint we accept on purpose:
// role 0 gives the row object, as role "value" does, and a QObject is no text.
QStringList contract_breaches(const message_log& log) {
    QStringList breaches;
    for (const QString& line : log.all()) {
        // In warning mode the tester reports each failed check as a line starting with "FAIL!".
        // All other lines are ignored.
        if (!line.startsWith(QLatin1String("FAIL!"))) continue;
        // Drops only the tester's check that role 0 converts to QString, which a row object never
        // can.
        if (line.contains(QLatin1String("variant.canConvert<QString>()"))) continue;
        breaches.append(line);
    }
    return breaches;
}

}  // namespace

TEST(QtVector, StaysAConsistentModelWhileRowsAreAppendedAndCleared) {
    // The log is created outside the inner scope, so it also catches messages from the tester and
    // the list as they are destroyed at the closing brace.
    message_log log;
    {
        qt_vector<row> list;
        // The tester is declared after the list, so it is destroyed first. It checks every insert
        // and remove signal the list emits below.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
        for (int i = 0; i < 3; ++i) list.append(make_row(i));
        // Clearing three rows and then appending one checks that the remove and insert signals
        // pair up with the row counts.
        list.clear();
        list.append(make_row(7));
        EXPECT_EQ(list.rowCount(), 1);
    }
    EXPECT_EQ(contract_breaches(log), QStringList{}) << log.all().join('\n').toStdString();
}

TEST(QtVector, CountsItsRowsAndPublishesOnlyTheValueRole) {
    qt_vector<row> list;
    for (int i = 0; i < 3; ++i) list.append(make_row(i));
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.property("count").toInt(), 3);
    // 257 is Qt::UserRole + 1. It is the only role given a name for QML.
    const QHash<int, QByteArray> expected{{257, "value"}};
    EXPECT_EQ(list.roleNames(), expected);
    EXPECT_EQ(row_at(list, 1, 257)->property("n").toInt(), 1);
    // The append made the list the row's parent, which is how the list comes to delete it.
    EXPECT_EQ(list.rows()[2]->parent(), &list);
}

TEST(QtVector, RolesZeroAndValueGiveTheSameRowAndOtherRolesAreRefusedWithADebugLine) {
    qt_vector<row> list;
    list.append(make_row(0));
    list.append(make_row(1));
    // The log starts after the appends, so only messages from the data() calls are counted.
    message_log log;
    EXPECT_EQ(row_at(list, 1, 0), list.rows()[1]);
    EXPECT_EQ(row_at(list, 1, 257), list.rows()[1]);
    EXPECT_TRUE(log.all().isEmpty());

    // 256 is Qt::UserRole itself, which is not published. The list answers with an invalid variant
    // and one debug line naming the role.
    EXPECT_FALSE(list.data(list.index(1, 0), 256).isValid());
    EXPECT_EQ(log.count("data access on qt_vector with unsupported role: 256"), 1);
}

TEST(QtVector, ClearingDeletesTheRowsAndAnEmptyListEmitsNothing) {
    qt_vector<row> list;
    QSignalSpy about(&list, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    // A clear on an empty list must emit nothing, since no first..last range can describe removing
    // zero rows.
    list.clear();
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(removed.count(), 0);

    // QPointer turns null when its object is deleted, so it shows that clear deletes the rows
    // rather than just dropping them.
    QPointer<row> first = make_row(0);
    list.append(first);
    list.append(make_row(1));
    list.clear();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(list.rowCount(), 0);
    ASSERT_EQ(removed.count(), 1);
    // The signal's arguments are parent, first and last, so both rows leave in one signal spanning
    // rows 0 to 1.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 1);
}

TEST(QtVector, DestroyingTheListDeletesItsRows) {
    QPointer<row> kept;
    {
        qt_vector<row> list;
        // Assigned inside the scope so that the list is the only owner when it is destroyed.
        kept = make_row(0);
        list.append(kept);
    }
    EXPECT_TRUE(kept.isNull());
}

namespace {

struct numbers_holder : qt_readonly_vector::cdata_holder {
    const std::vector<int>* numbers = nullptr;
};

// Each read makes a fresh row object, as the recent-file list does.
std::unique_ptr<qt_readonly_vector> view_of(const std::vector<int>& numbers, QObject* rows_parent) {
    auto holder = std::make_shared<numbers_holder>();
    holder->numbers = &numbers;
    return std::make_unique<qt_readonly_vector>(
        holder,
        [](const qt_readonly_vector::cdata_holder& h) {
            return static_cast<int>(static_cast<const numbers_holder&>(h).numbers->size());
        },
        [rows_parent](const qt_readonly_vector::cdata_holder& h, int r, int) {
            auto* made = make_row(static_cast<const numbers_holder&>(h).numbers->at(static_cast<std::size_t>(r)));
            made->setParent(rows_parent);
            return QVariant::fromValue(made);
        });
}

}  // namespace

TEST(QtReadonlyVector, ReadsTheContainerItViewsAsItIsNow) {
    QObject rows_parent;
    std::vector<int> numbers{10, 20};
    auto view = view_of(numbers, &rows_parent);
    message_log log;
    // The tester runs its first checks as it is built, against a view that already has two rows.
    QAbstractItemModelTester tester(view.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(contract_breaches(log), QStringList{}) << log.all().join('\n').toStdString();
    EXPECT_EQ(view->rowCount(), 2);
    EXPECT_EQ(row_at(*view, 1, 257)->property("n").toInt(), 20);
    EXPECT_EQ(row_at(*view, 0, 0)->property("n").toInt(), 10);
    EXPECT_EQ(number_of(view->at(1)), 20);

    // No signal is emitted. The view simply reads the vector again, so the count goes from 2 to 3.
    numbers.push_back(30);
    EXPECT_EQ(view->property("count").toInt(), 3);
    EXPECT_EQ(number_of(view->at(2)), 30);
}

TEST(QtReadonlyVector, RefusesRowsOutsideTheContainerAndOtherRoles) {
    QObject rows_parent;
    std::vector<int> numbers{10};
    auto view = view_of(numbers, &rows_parent);
    // Both an index equal to the size and a negative index give an invalid variant, before the
    // callback's at() could throw.
    EXPECT_FALSE(view->at(1).isValid());
    EXPECT_FALSE(view->at(-1).isValid());
    EXPECT_FALSE(view->data(view->index(0, 0), 256).isValid());
    const QHash<int, QByteArray> expected{{257, "value"}};
    EXPECT_EQ(view->roleNames(), expected);
}

TEST(QtReadonlyVector, WithoutAHolderIsAnEmptyList) {
    // With no holder and no callbacks, count, rowCount and at all report an empty list.
    qt_readonly_vector view;
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_EQ(view.count(), 0);
    EXPECT_FALSE(view.at(0).isValid());
}
