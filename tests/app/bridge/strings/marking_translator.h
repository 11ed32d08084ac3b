#pragma once

#include <atomic>

#include <QString>
#include <QTranslator>

namespace vyk::testing {

/// Translates every text into "<language>|<context>|<text>", so a test sees
/// which text was translated in which context, and when.
class marking_translator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QString::fromLatin1(language.load()) + QLatin1Char('|') + QString::fromLatin1(context) +
               QLatin1Char('|') + QString::fromLatin1(source);
    }
    bool isEmpty() const override { return false; }

    /// The language the translations are marked with; a test that changes it
    /// puts it back.
    static inline std::atomic<const char*> language{"xx"};
};

}  // namespace vyk::testing
