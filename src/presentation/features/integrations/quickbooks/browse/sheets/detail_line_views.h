#pragma once

#include "presentation/features/integrations/quickbooks/browse/browse_values.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_rows.h"

#include <QWidget>

class AppLocalizations;

/// One line of an invoice or estimate: its item (or description) and amount, the description
/// under an item's name, and the quantity at the unit price.
class LineItemRow : public QWidget {
    Q_OBJECT
public:
    LineItemRow(const browsevalues::Json &line, const browsevalues::Formats &formats,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The title of a section of the detail sheet.
QWidget *detailSectionHeader(const QString &title);

/// The lines one under another, 16 from the edges, in a column as tall as they need.
QWidget *detailLinesView(const QList<DetailLine> &lines, const browsevalues::Formats &formats,
    const AppLocalizations &l10n);
