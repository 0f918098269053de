#include "core/utils/email_address.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool looksLikeEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern.match(text).hasMatch();
}
