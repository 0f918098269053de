/*
 * Keeps a set of quote ids so that fire() passes once per id; clearAutoAcceptGuard() resets one id
 * in the shared guard.
 */
#include "presentation/features/quotes/quote_page/decisions/auto_accept_guard.h"

bool AutoAcceptGuard::fire(const QString &quoteId)
{
    if (_fired.contains(quoteId))
        return false;
    _fired.insert(quoteId);
    return true;
}

void AutoAcceptGuard::clear(const QString &quoteId)
{
    _fired.remove(quoteId);
}

void clearAutoAcceptGuard(state::Scope &scope, const QString &quoteId)
{
    scope.read(autoAcceptGuardProvider)->clear(quoteId);
}
