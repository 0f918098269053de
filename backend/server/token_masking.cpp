/*
 * Rebuilds a text piece by piece, putting a fixed mark where a token-like run stood and copying
 * what lies between unchanged.
 */
#include "backend/server/token_masking.h"

#include <QRegularExpression>

#include <algorithm>

namespace backend {

QString maskTokens(const QString &text)
{
    static const QRegularExpression kRun(QStringLiteral("[A-Za-z0-9_-]{20,}"));
    QString masked;
    qsizetype copied = 0;
    for (auto runs = kRun.globalMatch(text); runs.hasNext();) {
        const QRegularExpressionMatch run = runs.next();
        const QStringView word = run.capturedView();
        // `copied` stays put for a run without a digit, so the next masked run or the tail copies
        // it along.
        if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        masked += QStringView(text).mid(copied, run.capturedStart() - copied);
        masked += QStringLiteral("[token]");
        copied = run.capturedEnd();
    }
    if (copied == 0)
        return text;
    masked += QStringView(text).mid(copied);
    return masked;
}

} // namespace backend
