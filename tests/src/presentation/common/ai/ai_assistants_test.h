#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace aiassistantstest {

/// Takes the links the platform is asked to open, in place of the browser.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void take(const QUrl &url) { urls.append(url); }
};

} // namespace aiassistantstest
