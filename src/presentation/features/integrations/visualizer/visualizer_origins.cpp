#include "presentation/features/integrations/visualizer/visualizer_origins.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/visualizer_settings.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<EmbedOriginRefusal> embedOriginRefusal(
    const QString &origin, const QStringList &listed)
{
    static const QRegularExpression scheme(
        u"^https?://"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch schemeMatch = scheme.match(origin);
    if (!schemeMatch.hasMatch())
        return EmbedOriginRefusal::needsScheme;
    const QString rest = origin.mid(schemeMatch.capturedLength());
    if (rest.contains(u'/') || rest.contains(u'?') || rest.contains(u'#'))
        return EmbedOriginRefusal::hasPath;
    static const QRegularExpression hostAndPort(
        u"^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*"
        "(?::([0-9]{1,5}))?$"_s);
    const QRegularExpressionMatch match = hostAndPort.match(rest);
    if (!match.hasMatch())
        return EmbedOriginRefusal::badHost;
    if (match.hasCaptured(1)) {
        const int port = match.captured(1).toInt();
        if (port < 1 || port > 65535)
            return EmbedOriginRefusal::badPort;
    }
    if (listed.contains(origin, Qt::CaseInsensitive))
        return EmbedOriginRefusal::listedTwice;
    return std::nullopt;
}

QString embedOriginRefusalText(const AppLocalizations &l10n, EmbedOriginRefusal refusal)
{
    switch (refusal) {
    case EmbedOriginRefusal::needsScheme:
        return texts::visualizerOriginNeedsScheme(l10n);
    case EmbedOriginRefusal::hasPath:
        return texts::visualizerOriginHasPath(l10n);
    case EmbedOriginRefusal::badHost:
        return texts::visualizerOriginBadHost(l10n);
    case EmbedOriginRefusal::badPort:
        return texts::visualizerOriginBadPort(l10n);
    case EmbedOriginRefusal::listedTwice:
        return texts::visualizerOriginListedTwice(l10n);
    }
    return {};
}
