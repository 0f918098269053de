#pragma once

#include <QTextDocument>

/// A text document that loads no resource at all: no picture, style sheet or page, whether local,
/// remote or inline (data:). A plain document would read local files and data addresses itself
/// even when its view refuses them.
class SafeTextDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit SafeTextDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
