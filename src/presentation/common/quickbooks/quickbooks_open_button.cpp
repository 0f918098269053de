/*
 * An icon button that settles at construction whether its document can be opened, and keeps only
 * the resulting path. With a path a click opens QuickBooks; without one it shows the tooltip text.
 * The row is not stored, so a changed status needs a new button.
 */
#include "presentation/common/quickbooks/quickbooks_open_button.h"

#include "core/theme/app_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"

#include "ui/theme.h"

#include <QToolTip>

using namespace Qt::StringLiterals;

QbOpenButton::QbOpenButton(state::Scope &scope, QbReconciliationRow row, QWidget *parent)
    : ui::IconButton(u"open_in_new"_s, Variant::Standard, parent)
    , _scope(scope)
{
    setObjectName(u"qbOpenButton"_s);
    const AppLocalizations l10n = pageTexts(this);
    // This status leaves `_path` unset, and `opens()`, the colour, the tooltip and the click all
    // follow from that.
    if (row.status != u"missing_in_quickbooks")
        _path = qbDocPath(row);
    if (_path) {
        setToolTip(texts::viewOnQuickbooks(l10n));
    } else {
        setContentColor(AppColors::accentOn(qbToneColor(QbTone::error), ui::theme().brightness()));
        setToolTip(qbStatusLabel(l10n, row) + u" · "_s + texts::qbRecSendWithSync(l10n));
    }
    connect(this, &ui::IconButton::clicked, this, &QbOpenButton::onClicked);
}

void QbOpenButton::onClicked()
{
    // The tooltip is placed at the button's lower left corner, so the click gives the same
    // explanation as hovering.
    if (_path)
        openInQuickBooks(this, _scope, *_path);
    else
        QToolTip::showText(mapToGlobal(rect().bottomLeft()), toolTip(), this);
}
