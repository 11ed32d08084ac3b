#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QQuickItem;

namespace vyk::testing::quick {

/// Looks for English on screens shown in another language, against that
/// language's catalogue (app/translations/vyk3_<code>.ts):
/// - a shown text that is the English source of an entry the catalogue
///   translates (whole, or a source of several words inside a longer text),
///   unless the text is itself one of the catalogue's translations;
/// - a text the program asked the translation for that the catalogue does not
///   hold at all (built outside the catalogue tool's sight).
/// The second needs its translator consulted first: `start` installs it after
/// every other, once the language's translators are in.
class language_check {
public:
    /// Reads the catalogue; nothing is installed yet.
    explicit language_check(const QString& catalogue_path);
    ~language_check();
    language_check(const language_check&) = delete;
    language_check& operator=(const language_check&) = delete;

    /// Starts recording which texts the program asks the translation for.
    void start();
    /// Looks at the visible texts under `root`; what is found is kept,
    /// introduced by `where`.
    void look(QQuickItem* root, const QString& where);
    /// Everything found so far, with the asked texts the catalogue lacks.
    QStringList findings() const;
    /// How many entries the catalogue had (none when it could not be read).
    int entries() const;

private:
    struct data;
    std::unique_ptr<data> data_;
};

}  // namespace vyk::testing::quick
