#include "bridge/first_launch/qlanguage_selection_screen.h"

#include "file_management/app_settings.h"

#include <utility>

#include <QDebug>

namespace vyk3_qml_cpp {
namespace {

struct language_row {
    vyk::language language;
    const char* label;  // the language's own name, never translated
    const char* image_name;
};

// In the settings' index order.
constexpr language_row language_rows[] = {
    {vyk::language::english, "English", "english.png"},   {vyk::language::chinese, "汉语", "chinese.png"},
    {vyk::language::spanish, "Español", "spain.png"},     {vyk::language::german, "Deutsch", "german.png"},
    {vyk::language::french, "Français", "french.png"},    {vyk::language::italian, "Italiano", "italian.png"},
    {vyk::language::japanese, "日本語", "japan.png"},
};

}  // namespace

qlanguage_selection_screen::qlanguage_selection_screen(QObject* parent, std::function<void(int)> selected)
    : QObject(parent), languages_(this), selected_(std::move(selected)) {
    for (const language_row& row : language_rows) {
        // The codes come from the settings, which name the catalogues by them
        // ("jv" for Japanese).
        languages_.append(new qt_language_entry(QString::fromUtf8(row.label), QString::fromLatin1(row.image_name),
                                                QString::fromStdString(vyk::language_code_to_string(row.language))));
    }
}

int qlanguage_selection_screen::language_index(const QString& code) {
    for (const language_row& row : language_rows) {
        if (row.language != vyk::language::english &&
            code == QString::fromStdString(vyk::language_code_to_string(row.language))) {
            return static_cast<int>(row.language);
        }
    }
    return static_cast<int>(vyk::language::english);
}

void qlanguage_selection_screen::on_language_selected(const QString& language_code) {
    qDebug() << "on_language_selected" << language_code;
    const int index = language_index(language_code);
    // Announced even when already hidden: the window must not stay up over
    // the windows the callback brings.
    visible_ = false;
    emit visible_changed();
    if (selected_) selected_(index);
}

}  // namespace vyk3_qml_cpp

#include "moc_qlanguage_selection_screen.cpp"
