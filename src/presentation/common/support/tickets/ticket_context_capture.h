#pragma once

#include <QString>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Takes the ticket context seen from `context` for the signed-in user and company (each left
/// out when absent) under `captureSource`, as the pending context.
void captureTicketContextFor(
    state::Scope &scope, const QWidget *context, const QString &captureSource);
