/*
 * Maps the values of a sync log entry to translated words, icon names and colours for the views
 * that show them. The functions hold no state and take the language as an argument, so words
 * already fetched don't follow a language change; they have to be asked for again.
 */
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/payment_methods_settings.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"

using namespace Qt::StringLiterals;

// The switch has no default, so a compiler that checks enums can point out the missing case when a
// type is added. A value outside the named ones gives an empty label and an empty icon.
SyncLogMark syncTypeMark(QuickBooksSyncType type, const AppLocalizations &l10n)
{
    switch (type) {
    case QuickBooksSyncType::Invoice:
        return { texts::invoice(l10n), u"receipt"_s };
    case QuickBooksSyncType::Order:
        return { texts::order(l10n), u"shopping_cart"_s };
    case QuickBooksSyncType::Customer:
        return { texts::customer(l10n), u"person"_s };
    case QuickBooksSyncType::Product:
        return { texts::product(l10n), u"inventory"_s };
    case QuickBooksSyncType::Payment:
        return { texts::qbRecEntityPayment(l10n), u"payment"_s };
    case QuickBooksSyncType::Estimate:
        return { texts::syncTypeEstimate(l10n), u"description"_s };
    case QuickBooksSyncType::Vendor:
        return { texts::syncTypeVendor(l10n), u"business"_s };
    case QuickBooksSyncType::PaymentMethod:
        return { texts::paymentMethod(l10n), u"credit_card"_s };
    case QuickBooksSyncType::TaxRate:
        return { texts::taxRate(l10n), u"percent"_s };
    }
    return {};
}

SyncLogMark syncDirectionMark(QuickBooksSyncDirection direction, const AppLocalizations &l10n)
{
    // Only Export is tested; any other value counts as an import.
    return direction == QuickBooksSyncDirection::Export
        ? SyncLogMark { texts::export_(l10n), u"upload"_s }
        : SyncLogMark { texts::importLabel(l10n), u"download"_s };
}

QString syncStatusLabel(QuickBooksSyncStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case QuickBooksSyncStatus::Pending:
        return texts::pending(l10n);
    case QuickBooksSyncStatus::Success:
        return texts::success(l10n);
    case QuickBooksSyncStatus::Failed:
        return texts::failed(l10n);
    }
    return {};
}

QColor syncStatusColor(QuickBooksSyncStatus status)
{
    switch (status) {
    case QuickBooksSyncStatus::Pending:
        return argb(fixedcolors::kUmber);
    case QuickBooksSyncStatus::Success:
        return argb(fixedcolors::kForest);
    case QuickBooksSyncStatus::Failed:
        return argb(fixedcolors::kBrick);
    }
    // An invalid QColor, which isValid() tells apart from a real one.
    return {};
}

QString shortLocalId(const QString &id)
{
    // Eight characters stay whole; nine or more are cut to the first eight plus three dots, so
    // "123456789" turns into "12345678...".
    return id.size() > 8 ? id.left(8) + u"..."_s : id;
}
