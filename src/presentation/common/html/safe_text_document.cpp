#include "presentation/common/html/safe_text_document.h"

#include <QUrl>
#include <QVariant>

SafeTextDocument::SafeTextDocument(QObject *parent)
    : QTextDocument(parent)
{ }

QVariant SafeTextDocument::loadResource(int, const QUrl &)
{
    return {};
}
