#pragma once

#include "state/state.h"

#include <QSet>
#include <QString>

#include <memory>

/// The quotes whose page, opened to be accepted, has already opened its mark-as-accepted dialog
/// in this run: a page rebuilt later does not open it again.
class AutoAcceptGuard {
public:
    /// True the first time for a quote, then false until it is cleared.
    bool fire(const QString &quoteId);
    void clear(const QString &quoteId);

private:
    QSet<QString> _fired;
};

/// Kept for the whole run.
inline const auto autoAcceptGuardProvider = state::provider(
    [](state::Ref &) { return std::make_shared<AutoAcceptGuard>(); }, state::Lifetime::KeepAlive);

/// A new guided accept of the quote: its page opens the dialog once again.
void clearAutoAcceptGuard(state::Scope &scope, const QString &quoteId);
