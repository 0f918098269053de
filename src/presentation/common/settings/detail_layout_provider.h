#pragma once

#include "presentation/common/settings/detail_layout.h"

#include "state/state.h"

/// The rule of `detailRowsLayoutFor` applied to the signed-in user's settings and the company's
/// calendar settings, watching both so the caller is built again when either changes.
bool detailRowsLayoutFor(state::Ref &ref, DetailScreen screen);
/// The activity page's layout.
bool detailRowsLayout(state::Ref &ref);

/// Whether a detail page stacks its cards in rows; pages watch it to lay themselves out again.
inline const auto detailRowsLayoutProvider = state::providerFamily<DetailScreen>(
    [](state::Ref &ref, DetailScreen screen) { return detailRowsLayoutFor(ref, screen); });
