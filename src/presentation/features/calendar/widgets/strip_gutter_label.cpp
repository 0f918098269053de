/*
 * Splits at spaces and skips empty parts, so repeated spaces add no empty word.
 */
#include "presentation/features/calendar/widgets/strip_gutter_label.h"

#include <QStringList>

QString stripGutterLabel(const QString &message)
{
    const QStringList words = message.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    return words.first() + u'\n' + words.last();
}
