#pragma once

#include "features/layout/shop/cut_prefs.h"

#include "state/providers.h"

#include <memory>

// The cutting preferences of this device for the run: loaded by the export menu, changed by its
// grain entry and sheet-size dialog, read by every plan.
inline const auto cutPrefsProvider = state::provider(
    [](state::Ref &) { return std::make_shared<layout::CutPrefs>(); }, state::Lifetime::KeepAlive);
