#pragma once

#include <QObject>
#include <QString>

/// The object a card page reports on: the page calls `postMessage` with its result's JSON text.
class CardFormChannel final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void postMessage(const QString &message) { emit posted(message); }

signals:
    void posted(const QString &message);
};
