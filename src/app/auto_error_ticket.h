#pragma once

#include "core/network/unexpected_error_manager.h"
#include "data/datasources/messaging/support_data_source.h"

#include <QDateTime>
#include <QList>
#include <QString>

/// The bug report that describes `failures` (at least one), written at `now`. Bodies go in
/// without their secrets.
[[nodiscard]] NewTicket autoErrorTicket(
    const QList<UnexpectedErrorContext> &failures, const QDateTime &now);
