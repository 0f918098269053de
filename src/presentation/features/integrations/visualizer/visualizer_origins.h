#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// Why an origin may not be added to the ones that may embed the visualizer.
enum class EmbedOriginRefusal { needsScheme, hasPath, badHost, badPort, listedTwice };

/// Why the trimmed `origin` is no `http(s)://host[:port]`, or is among `listed` already (in any
/// case); none when it may be added.
std::optional<EmbedOriginRefusal> embedOriginRefusal(
    const QString &origin, const QStringList &listed);
QString embedOriginRefusalText(const AppLocalizations &l10n, EmbedOriginRefusal refusal);
