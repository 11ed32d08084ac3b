#pragma once

#include <QAbstractListModel>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include "bridge/models/qmenu_item.h"
#include "bridge/models/qt_vector.h"
#include "bridge/widgets/qprompt.h"

namespace vyk::testing::quick {

/// Registers the native types the documents name ("com.back_end_uri": the
/// prompt, the button, the row kinds) and the fixtures below ("VykQuickTest").
void register_quick_test_types();

/// A real prompt that a test shows from QML; each click is recorded by the
/// name of the button whose handler ran.
class prompt_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qprompt* prompt READ prompt CONSTANT)
    Q_PROPERTY(QStringList clicks READ clicks NOTIFY clicks_changed)

public:
    explicit prompt_fixture(QObject* parent = nullptr);

    vyk3_qml_cpp::qprompt* prompt() { return &prompt_; }
    QStringList clicks() const { return clicks_; }

    Q_INVOKABLE void show(const QString& title, const QString& message, const QString& primary,
                          const QString& secondary, const QString& tertiary);

signals:
    void clicks_changed();

private:
    void record(const QString& which);

    vyk3_qml_cpp::qprompt prompt_{this};
    QStringList clicks_;
};

/// A real menu list (qmenu_item rows) made from `texts`; each press of an
/// entry is recorded by its text.
class menu_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList texts READ texts WRITE set_texts NOTIFY texts_changed)
    Q_PROPERTY(QAbstractListModel* model READ model CONSTANT)
    Q_PROPERTY(QStringList invoked READ invoked NOTIFY invoked_changed)

public:
    explicit menu_fixture(QObject* parent = nullptr);

    QStringList texts() const { return texts_; }
    void set_texts(const QStringList& texts);
    QAbstractListModel* model() { return &model_; }
    QStringList invoked() const { return invoked_; }

signals:
    void texts_changed();
    void invoked_changed();

private:
    QStringList texts_;
    vyk3_qml_cpp::qt_vector<vyk3_qml_cpp::qmenu_item> model_{this};
    QStringList invoked_;
};

/// A settings row as the slider and drop-down see it. Every write from QML is
/// counted, equal or not, so a test can tell an echo from a silent binding;
/// the model_set_* calls play the native side and are not counted.
class row_fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type_ NOTIFY type_changed)
    Q_PROPERTY(QString label MEMBER label_ NOTIFY label_changed)
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY enabled_changed)
    Q_PROPERTY(bool visible MEMBER visible_ NOTIFY visible_changed)
    Q_PROPERTY(double min MEMBER min_ NOTIFY range_changed)
    Q_PROPERTY(double max MEMBER max_ NOTIFY range_changed)
    Q_PROPERTY(double step MEMBER step_ NOTIFY range_changed)
    Q_PROPERTY(double value READ value WRITE write_value NOTIFY value_changed)
    Q_PROPERTY(int index READ index WRITE write_index NOTIFY index_changed)
    Q_PROPERTY(QStringList values MEMBER values_ NOTIFY values_changed)
    Q_PROPERTY(int value_writes READ value_writes NOTIFY value_changed)
    Q_PROPERTY(int index_writes READ index_writes NOTIFY index_changed)

public:
    explicit row_fixture(QObject* parent = nullptr);

    double value() const { return value_; }
    int index() const { return index_; }
    int value_writes() const { return value_writes_; }
    int index_writes() const { return index_writes_; }
    void write_value(double value);
    void write_index(int index);

    Q_INVOKABLE void model_set_value(double value);
    Q_INVOKABLE void model_set_index(int index);

signals:
    void type_changed();
    void label_changed();
    void enabled_changed();
    void visible_changed();
    void range_changed();
    void value_changed();
    void index_changed();
    void values_changed();

private:
    int type_ = 5;
    QString label_;
    bool enabled_ = true;
    bool visible_ = true;
    double min_ = 0;
    double max_ = 10;
    double step_ = 1;
    double value_ = 0;
    int index_ = 0;
    QStringList values_;
    int value_writes_ = 0;
    int index_writes_ = 0;
};

/// While one exists, the warnings and errors of the program's log (a QML
/// error among them), each as "<file>:<line>: <text>"; they still reach the
/// log as before. One at a time.
class message_log : public QObject {
    Q_OBJECT

public:
    explicit message_log(QObject* parent = nullptr);
    ~message_log() override;

    Q_INVOKABLE QStringList lines() const;
    Q_INVOKABLE void clear();

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable QMutex mutex_;
    QStringList lines_;
    QtMessageHandler previous_ = nullptr;
};

}  // namespace vyk::testing::quick
