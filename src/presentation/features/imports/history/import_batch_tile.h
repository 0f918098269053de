#pragma once

#include "data/models/clients/import_batch.h"

#include <QTimeZone>
#include <QWidget>

class AppLocalizations;

/// What an import's type is called: "Clients", "Quotes", "Projects", "Contacts", or the type
/// itself for one without a name of its own.
QString importTypeLabel(const AppLocalizations &l10n, const QString &type);

/// The line under an import's name: its type, "Import from Phone" for the phone's contacts,
/// what it created and updated, its day in `zone`, who imported, and a status other than
/// completed or undone, joined by " · ".
QString importBatchSubtitle(
    const AppLocalizations &l10n, const ImportBatch &batch, const QTimeZone &zone);

/// One import of the history: its kind, its name and what it did, and "Undo" until it is
/// undone. Named `importBatch_<id>`; its button `importBatchUndo_<id>`.
class ImportBatchTile : public QWidget {
    Q_OBJECT
public:
    ImportBatchTile(const AppLocalizations &l10n, const ImportBatch &batch, const QTimeZone &zone,
        QWidget *parent = nullptr);

signals:
    void undoRequested();
};
