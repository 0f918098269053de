#pragma once

#include "presentation/features/integrations/quickbooks/browse/browse_values.h"

#include <QList>
#include <QString>

class AppLocalizations;
struct Client;

/// One line of the detail sheet: a labelled value, a divider, a section's title or an invoice's
/// or estimate's line item.
struct DetailLine {
    enum class Kind { Row, Divider, Section, LineItem };

    Kind kind = Kind::Row;
    /// A row's label, a section's title.
    QString label;
    QString value;
    browsevalues::Json lineItem;

    bool operator==(const DetailLine &) const = default;
};

/// The lines of a QuickBooks row of the browse tab `entity`, in the order shown: amounts and
/// dates written by `formats`. A kind the sheet does not know lists every value the row holds,
/// labelled by its key.
QList<DetailLine> entityDetailLines(const QString &entity, const browsevalues::Json &item,
    const browsevalues::Formats &formats, const AppLocalizations &l10n);

/// The lines of the client a QuickBooks customer is linked to, as the shop holds it; its moments
/// on their day in `timeZone`.
QList<DetailLine> localClientDetailLines(const Client &client, const browsevalues::Formats &formats,
    const QString &timeZone, const AppLocalizations &l10n);

/// The sheet's title: the row's name, its number or its customer, by kind.
QString entityTitle(
    const QString &entity, const browsevalues::Json &item, const AppLocalizations &l10n);
