#pragma once

#include <QStringList>
#include <QTextDocument>

#include <functional>

/// A text document that loads no resource at all: no picture, style sheet or page, whether local,
/// remote or inline (data:). A plain document, and its layout when given no picture, would read
/// local files and data addresses themselves even when the view refuses them; the pictures this
/// one shows are the ones its owner adds, any other is a transparent point.
class SafeTextDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit SafeTextDocument(QObject *parent = nullptr);

    /// Takes out every picture whose address `kept` refuses; the addresses of those left, each
    /// once, in their order.
    QStringList keepImagesWhere(const std::function<bool(const QString &address)> &kept);
    /// A copy of the text, its look and its layout settings that loads nothing either; the
    /// pictures added to this one are not copied.
    [[nodiscard]] SafeTextDocument *safeClone(QObject *parent = nullptr) const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
