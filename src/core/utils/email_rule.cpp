#include "core/utils/email_rule.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern.match(text).hasMatch();
}
