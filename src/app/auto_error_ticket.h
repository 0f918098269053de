#pragma once

#include "core/network/unexpected_error_manager.h"
#include "data/datasources/support_data_source.h"

#include <QDateTime>
#include <QList>
#include <QString>

/// "GET:/projects/42:500": what tells one server failure from another for the 24-hour memory.
[[nodiscard]] QString errorKey(const UnexpectedErrorContext &failure);

/// The bug report that describes `failures` (at least one), written at `now`. Bodies go in
/// without their secrets.
[[nodiscard]] NewTicket autoErrorTicket(
    const QList<UnexpectedErrorContext> &failures, const QDateTime &now);
