#pragma once

#include <vector>

#include <QObject>
#include <QUrl>

/// Takes the addresses the program asks the desktop to open, and opens nothing.
class url_sink : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> taken;

public slots:
    void take(const QUrl& url) { taken.push_back(url); }
};
