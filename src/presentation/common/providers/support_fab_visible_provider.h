#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// Whether the support panel's tab shows at the right edge of the window while the panel is
/// closed; the user may hide it.
inline const QString kSupportFabVisibleKey = QStringLiteral("support_fab_visible");

class SupportFabVisibleNotifier final : public state::Notifier<bool> {
public:
    /// The stored choice; visible when nothing is stored or the store cannot be read.
    bool build() override;

    /// Flips the choice, stores it, then shows it.
    QCoro::Task<> toggle();
};

inline const auto supportFabVisibleProvider
    = state::notifierProvider<SupportFabVisibleNotifier>(state::Lifetime::KeepAlive);
