#pragma once

#include "features/layout/domain/layout_document.h"
#include "presentation/features/layout/editor/layout_editor_state.h"

#include <QHash>
#include <QString>

class AppLocalizations;

/// "Island", or "Island 2" once the document holds more than one run of its type.
QString runLabel(const AppLocalizations &l10n, const layout::LayoutDocument &doc,
    const layout::FreestandingRun &run);
/// The name of a wall ("Wall 3") or of a run side ("Island – seating side").
QString areaName(
    const AppLocalizations &l10n, const layout::LayoutDocument &doc, const QString &areaId);
/// What the editor says when an edit changed nothing.
QString refusalText(const AppLocalizations &l10n, EditorRefusal why);
/// An appliance's label, else the SKU of its catalog item, else its kind.
QString boxName(const layout::BoxPlacement &box, const QHash<QString, QString> &skuByItem);
/// The name of a cabinet kind: base, vanity, wall, and tall for every other.
QString kindLabel(const AppLocalizations &l10n, const QString &kind);
