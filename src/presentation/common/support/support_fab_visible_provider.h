#pragma once

#include "state/state.h"

#include <QString>

/// Whether the support panel's tab shows at the right edge of the window while the panel is
/// closed; the user may hide it, and the machine remembers the choice.
inline const QString kSupportFabVisibleKey = QStringLiteral("support_fab_visible");

class SupportFabVisibleNotifier final : public state::Notifier<bool> {
public:
    /// The stored choice; visible when nothing is stored or the store cannot be read.
    bool build() override;
    /// Flips and stores the choice; the view changes before the write is done.
    void toggle();
};

inline const auto supportFabVisibleProvider
    = state::notifierProvider<SupportFabVisibleNotifier>(state::Lifetime::KeepAlive);
