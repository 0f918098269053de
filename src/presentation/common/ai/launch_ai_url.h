#pragma once

#include "state/providers.h"

#include <QString>

#include <functional>

/// Opens an assistant's link in the external browser; true when the platform opened it. Only
/// https links are opened: anything else, or a text that is no address, is refused (false).
bool launchAiUrl(const QString &link);

/// What opens an assistant's link; tests put their own in its place.
using AiLinkOpener = std::function<bool(const QString &)>;
inline const auto aiLinkOpenerProvider
    = state::provider([](state::Ref &) -> AiLinkOpener { return launchAiUrl; });
