/*
 * Builds one row of the import history: icon, title and subtitle first, then a chip or a button
 * chosen by the batch's status. Type and status are compared as plain strings, so a value not
 * listed here falls through to a default instead of failing. The tile does no undoing itself: it
 * emits undoRequested, which carries no id, so whoever connects to it has to know the batch.
 */
#include "presentation/features/imports/history/import_batch_tile.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/calendar/calendar_date_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString importTypeIcon(const QString &type)
{
    if (type == u"quotes")
        return u"request_quote"_s;
    if (type == u"projects")
        return u"folder"_s;
    if (type == u"contacts")
        return u"contacts"_s;
    // Clients and types not known above share this icon.
    return u"people"_s;
}

} // namespace

QString importTypeLabel(const AppLocalizations &l10n, const QString &type)
{
    if (type == u"clients")
        return texts::clients(l10n);
    if (type == u"quotes")
        return texts::quotes(l10n);
    if (type == u"projects")
        return texts::projects(l10n);
    if (type == u"contacts")
        return texts::contacts(l10n);
    return type;
}

QString importBatchSubtitle(
    const AppLocalizations &l10n, const ImportBatch &batch, const QTimeZone &zone)
{
    QStringList parts { importTypeLabel(l10n, batch.type) };
    if (batch.source == u"phone_import")
        parts.append(texts::importFromPhone(l10n));
    parts.append(texts::importHistoryCounts(l10n, batch.summary.created, batch.summary.updated));
    // The moment is moved into `zone` before the date is taken: 23:30 UTC on 4 May reads as 5 May
    // in a zone two hours ahead.
    if (batch.createdAt)
        parts.append(calendarDateText(
            l10n, batch.createdAt->toQDateTime().toTimeZone(zone).date(), u"yMMMd"_s));
    if (batch.userName)
        parts.append(*batch.userName);
    // Reverted has its own chip and completed goes unsaid; another status, say "failed", is added
    // as it came, untranslated.
    if (batch.status != u"reverted" && batch.status != u"completed")
        parts.append(batch.status);
    return parts.join(u" · "_s);
}

ImportBatchTile::ImportBatchTile(
    const AppLocalizations &l10n, const ImportBatch &batch, const QTimeZone &zone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"importBatch_"_s + batch.id);
    // A label that is missing or empty gives way to the type's name, which the subtitle then
    // repeats.
    const QString title
        = batch.label && !batch.label->isEmpty() ? *batch.label : importTypeLabel(l10n, batch.type);
    auto *tile = new ui::ListTile(title, importBatchSubtitle(l10n, batch, zone));
    tile->setObjectName(u"importBatchText_"_s + batch.id);
    tile->setLeadingIcon(importTypeIcon(batch.type));
    tile->setSubtitleLines(2);
    QWidget *trailing = nullptr;
    if (batch.status == u"reverted") {
        auto *undone = new ui::Chip(texts::importHistoryReverted(l10n));
        undone->setObjectName(u"importBatchUndone_"_s + batch.id);
        trailing = undone;
    } else {
        auto *undo = new ui::Button(texts::undo(l10n), ui::Button::Variant::Text);
        undo->setObjectName(u"importBatchUndo_"_s + batch.id);
        connect(undo, &ui::Button::clicked, this, &ImportBatchTile::undoRequested);
        trailing = undo;
    }
    // The text takes the spare width, which leaves the chip or button at the end of the row.
    ui::row(this, ui::theme().spacing.sm, { tile, trailing }, QMargins())
        ->setStretchFactor(tile, 1);
}
