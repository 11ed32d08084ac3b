/*
 * Registers the program's QML types plus four test fixtures for the Qt Quick tests, and implements
 * those fixtures. prompt_fixture and menu_fixture wrap a real prompt and a real menu list, and
 * append the name or text of each button or entry whose handler ran to a list that QML can read,
 * signalling after each append. row_fixture holds a value and an index. It counts the writes that
 * come from QML through the property setters, but not the model_set_* calls. message_log installs
 * a process-wide message handler for as long as it lives and reaches it through one atomic
 * pointer. It collects warnings and errors under a mutex, then passes every message on to the
 * handler it replaced.
 */
#include "quick_test/quick_fixtures.h"

#include <QQmlEngine>

#include <atomic>

#include "bridge/registration/qml_registration.h"

namespace vyk::testing::quick {

void register_quick_test_types() {
    // The documents under test see the program's own names.
    vyk3_qml_cpp::register_qml_types();
    // These go under the module name VykQuickTest 1.0, so test documents import the fixtures apart
    // from the program's own types.
    qmlRegisterType<prompt_fixture>("VykQuickTest", 1, 0, "PromptFixture");
    qmlRegisterType<menu_fixture>("VykQuickTest", 1, 0, "MenuFixture");
    qmlRegisterType<row_fixture>("VykQuickTest", 1, 0, "RowFixture");
    qmlRegisterType<message_log>("VykQuickTest", 1, 0, "MessageLog");
}

prompt_fixture::prompt_fixture(QObject* parent) : QObject(parent) {}

void prompt_fixture::show(const QString& title, const QString& message, const QString& primary,
                          const QString& secondary, const QString& tertiary) {
    // The three handlers differ only in the name they record, so a test tells which button ran
    // from the strings in clicks.
    prompt_.show(
        title, message, primary, [this] { record(QStringLiteral("primary")); }, secondary,
        [this] { record(QStringLiteral("secondary")); }, tertiary, [this] { record(QStringLiteral("tertiary")); });
}

void prompt_fixture::record(const QString& which) {
    // Repeats are appended too, so two presses of one button show as two entries.
    clicks_.append(which);
    emit clicks_changed();
}

menu_fixture::menu_fixture(QObject* parent) : QObject(parent) {}

void menu_fixture::set_texts(const QStringList& texts) {
    texts_ = texts;
    // The rows are rebuilt from scratch, one per entry of texts and in that order, duplicates
    // included.
    model_.clear();
    for (const QString& text : texts) {
        auto* item = new vyk3_qml_cpp::qmenu_item(nullptr, text);
        // The text is captured by value for each row, so two entries with equal text record the
        // same string and invoked cannot tell them apart.
        connect(item, &vyk3_qml_cpp::qaction::invoked, this, [this, text] {
            invoked_.append(text);
            emit invoked_changed();
        });
        model_.append(item);
    }
    emit texts_changed();
}

row_fixture::row_fixture(QObject* parent) : QObject(parent) {}

// This is the value property's WRITE accessor, so every QML assignment counts, even one equal to
// the current value; value_writes shares value_changed, so it refreshes too.
void row_fixture::write_value(double value) {
    ++value_writes_;
    value_ = value;
    emit value_changed();
}

void row_fixture::write_index(int index) {
    ++index_writes_;
    index_ = index;
    emit index_changed();
}

// Plays the native side: it changes the value and notifies without touching value_writes_, so a
// test can check that a binding does not echo a model change back as a write.
void row_fixture::model_set_value(double value) {
    value_ = value;
    emit value_changed();
}

void row_fixture::model_set_index(int index) {
    index_ = index;
    emit index_changed();
}

namespace {
// The log that records: the handler is one function for the whole program.
std::atomic<message_log*> recording_message_log{nullptr};
}  // namespace

// The log publishes itself before installing the handler, so the first message routed to record
// already finds this log.
message_log::message_log(QObject* parent) : QObject(parent) {
    recording_message_log.store(this);
    previous_ = qInstallMessageHandler(&message_log::record);
}

// Undoes the constructor in reverse order: the previous handler returns first, so later messages
// no longer reach record.
message_log::~message_log() {
    qInstallMessageHandler(previous_);
    recording_message_log.store(nullptr);
}

QStringList message_log::lines() const {
    QMutexLocker lock(&mutex_);
    return lines_;
}

void message_log::clear() {
    QMutexLocker lock(&mutex_);
    lines_.clear();
}

void message_log::record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    message_log* log = recording_message_log.load();
    if (log == nullptr) return;
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&log->mutex_);
        log->lines_.append(QStringLiteral("%1:%2: %3")
                               .arg(QString::fromUtf8(context.file ? context.file : ""))
                               .arg(context.line)
                               .arg(text));
    }
    // Every message, kept or not, is forwarded after the lock is released, so the usual output is
    // unchanged.
    if (log->previous_ != nullptr) log->previous_(type, context, text);
}

}  // namespace vyk::testing::quick

#include "moc_quick_fixtures.cpp"
