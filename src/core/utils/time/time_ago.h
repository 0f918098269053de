#pragma once

#include <QDateTime>
#include <QString>

/// How long ago `moment` was at `now`, in words ("5 minutes ago", "há 5 minutos", "hace 5
/// minutos"), in the language of `localeName` ("pt_BR", "es", else English). A moment still to
/// come reads forward ("in 5 minutes").
QString timeAgo(const QDateTime &moment, const QDateTime &now, const QString &localeName);
