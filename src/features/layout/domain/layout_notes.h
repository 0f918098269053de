#pragma once

#include "features/layout/domain/layout_document.h"

#include <QString>

#include <optional>

namespace layout {

// "n" and the current time in microseconds since the epoch.
QString newNoteId();

// The document with one note set, replaced or removed: the note of `noteId`, else the note of
// the box `placementId`, else none is replaced; a blank text removes it, any other text comes
// last in the list under the replaced note's id (else `noteId`, else a new one).
LayoutDocument setLayoutNote(const LayoutDocument &doc, const QString &text,
    const std::optional<QString> &noteId = std::nullopt,
    const std::optional<QString> &placementId = std::nullopt);

} // namespace layout
