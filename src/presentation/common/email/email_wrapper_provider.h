#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QString> loadEmailWrapper(state::Ref &ref);

/// The signed-in company's e-mail design as one HTML page with a marker where the body goes;
/// empty text for a user without a company.
inline const auto emailWrapperProvider = state::futureProvider(loadEmailWrapper);
