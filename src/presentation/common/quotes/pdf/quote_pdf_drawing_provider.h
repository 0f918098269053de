#pragma once

#include "features/layout/domain/layout_document.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The kitchen drawing stored for a project; none when it has none.
QCoro::Task<std::optional<layout::LayoutDocument>> loadProjectDrawing(
    state::Ref &ref, QString projectId);

/// The drawing a quote document prints, read when a document is made.
inline const auto projectDrawingProvider = state::futureProviderFamily<QString>(loadProjectDrawing);
