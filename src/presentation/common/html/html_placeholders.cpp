#include "presentation/common/html/html_placeholders.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(uR"(\{\{\s*[A-Za-z_][A-Za-z0-9_.]*\s*\}\})"_s);
    return pattern;
}

} // namespace

bool startsWithPlaceholder(QStringView value)
{
    const QRegularExpressionMatch match = placeholderPattern().match(value.trimmed(), 0,
        QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch();
}

bool containsPlaceholder(QStringView value)
{
    return placeholderPattern().match(value).hasMatch();
}
