/*
 * Reads a Qt Linguist catalogue into several sets: the live (context, source) entries, their
 * contexts, the finished translations, a map from each English source to a translation that
 * differs from it, and a pattern for each source of several words. `look` walks a Quick item tree
 * and reports visible texts that match those English sources. `recording_translator`, installed by
 * `start`, notes every (context, source) the program asks for. `findings` merges both kinds of
 * report and drops asked texts the catalogue holds, as well as texts from Qt's own classes in
 * contexts the catalogue lacks. The order of calls is: construct, `start` after the language's
 * translators are installed, `look` for each screen, then `findings`.
 */
#include "language_check.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTranslator>
#include <QVariant>
#include <QXmlStreamReader>

namespace vyk::testing::quick {

namespace {

using key = std::pair<QString, QString>;  // context, source

/// Answers nothing: it only notes what is asked, from any thread.
class recording_translator : public QTranslator {
public:
    // Qt treats an empty result as no translation and moves on to the other installed translators,
    // so this one only records and never hides a real translation. The mutex is there because
    // translations can be asked for from several threads. A null context or an empty source is not
    // recorded.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context != nullptr && source != nullptr && *source != '\0') {
            const std::lock_guard lock(mutex_);
            asked_.emplace(QString::fromUtf8(context), QString::fromUtf8(source));
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    // Returns a copy taken under the lock, so the caller can iterate over it without holding the
    // mutex.
    std::set<key> asked() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::set<key> asked_;
};

/// The text of a catalogue element, with the characters it writes as
/// <byte value="xd"/> elements.
QString whole_text(QXmlStreamReader& reader) {
    QString text;
    const QStringView name = reader.name();
    // The name is copied because the view returned by `name()` stops being valid once the reader
    // advances.
    const QString end = name.toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
            const QString value = reader.attributes().value(QLatin1String("value")).toString();
            // The attribute is a hexadecimal code with an optional leading "x". For example, "xd"
            // becomes "d", which is 13, a carriage return.
            text += QChar(value.mid(value.startsWith(QLatin1Char('x')) ? 1 : 0).toUShort(nullptr, 16));
        } else if (reader.isEndElement() && reader.name() == end) {
            break;
        }
    }
    return text;
}

// Qt's own classes ask for their texts in contexts of their class names.
bool qts_own(const QString& context) {
    // For example, "QDialogButtonBox" gives true, "Quit" gives false because its second letter is
    // lowercase, and "Q" alone gives false.
    return context.size() > 1 && context[0] == QLatin1Char('Q') && context[1].isUpper();
}

}  // namespace

struct language_check::data {
    std::set<key> live;                        // every entry the sources still have
    std::set<QString> contexts;
    std::map<QString, QString> translated;     // English source -> a translation that differs
    std::set<QString> translations;            // every finished translation
    std::vector<std::pair<QString, QRegularExpression>> phrases;  // sources of several words
    QStringList found;
    // Keys made of `where` plus the text, so a text seen again on the same screen is reported
    // once.
    std::set<QString> seen;
    // Null until `start` is called; `findings` checks it before reading from it.
    std::unique_ptr<recording_translator> recorder;
};

// Relies on the catalogue's element order: `name` sets the current context, `source` sets the
// current source, and `translation` closes the entry. If the file cannot be opened, every set
// stays empty and `entries()` returns 0.
language_check::language_check(const QString& catalogue_path) : data_(std::make_unique<data>()) {
    QFile file(catalogue_path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            source = whole_text(reader);
        } else if (reader.name() == QLatin1String("translation")) {
            const QString type = reader.attributes().value(QLatin1String("type")).toString();
            const QString text = whole_text(reader);
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            data_->live.emplace(context, source);
            data_->contexts.insert(context);
            // Entries with a type (for example, unfinished) or with empty text still count as
            // live, but they add no translation.
            if (!type.isEmpty() || text.isEmpty()) continue;
            data_->translations.insert(text.trimmed());
            // Keyed by the trimmed source. `emplace` keeps the first translation when the same
            // source appears in several contexts.
            if (text != source) data_->translated.emplace(source.trimmed(), text);
        }
    }
    for (const auto& [english, text] : data_->translated) {
        // A name of several words, not a pattern with place markers or lines.
        if (english.contains(QLatin1Char(' ')) && !english.contains(QLatin1Char('%')) &&
            !english.contains(QLatin1Char('\n'))) {
            // The pattern is bounded by the text's ends or by non-word characters. For example,
            // "Sound level" matches "Sound level: 3" but not "Sound levels".
            data_->phrases.emplace_back(english, QRegularExpression(QStringLiteral("(^|\\W)") +
                                                                    QRegularExpression::escape(english) +
                                                                    QStringLiteral("($|\\W)")));
        }
    }
}

language_check::~language_check() = default;

void language_check::start() {
    // A second call does nothing, so only one recorder is ever installed.
    if (data_->recorder) return;
    data_->recorder = std::make_unique<recording_translator>();
    // Qt consults the most recently installed translator first, so the recorder sees every request
    // before the language's translators answer it.
    QCoreApplication::installTranslator(data_->recorder.get());
}

void language_check::look(QQuickItem* root, const QString& where) {
    // Returning here also skips the whole subtree, because the recursion at the end is never
    // reached.
    if (root == nullptr || !root->isVisible() || root->opacity() <= 0.0) return;
    const QVariant value = root->property("text");
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // A text that is itself a finished translation is skipped, for example when a word is the
        // same in both languages.
        if (!text.isEmpty() && data_->translations.count(text) == 0) {
            QString english;
            if (data_->translated.count(text) != 0) {
                english = text;
            } else {
                // Phrases are tried in the map's sorted source order, and the first one that
                // matches wins. `translated.at` below cannot throw, because every phrase is a key
                // of `translated`.
                for (const auto& [phrase, pattern] : data_->phrases) {
                    if (text.contains(pattern)) {
                        english = phrase;
                        break;
                    }
                }
            }
            if (!english.isEmpty() && data_->seen.insert(where + text).second) {
                data_->found << QStringLiteral("%1: \"%2\" shows \"%3\" in English (the catalogue has \"%4\")")
                                    .arg(where, text, english, data_->translated.at(english));
            }
        }
    }
    for (QQuickItem* child : root->childItems()) look(child, where);
}

QStringList language_check::findings() const {
    QStringList all = data_->found;
    if (data_->recorder) {
        for (const auto& [context, source] : data_->recorder->asked()) {
            if (data_->live.count({context, source}) != 0) continue;
            if (qts_own(context) && data_->contexts.count(context) == 0) continue;
            // A Qt class context such as "QDialogButtonBox" is skipped only when the catalogue has
            // no entry in that context at all.
            all << QStringLiteral("[%1] \"%2\" is asked for but missing from the catalogue").arg(context, source);
        }
    }
    return all;
}

// Counts only live entries, so vanished or obsolete ones are not included.
int language_check::entries() const { return static_cast<int>(data_->live.size()); }

}  // namespace vyk::testing::quick
