#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

using namespace Qt::StringLiterals;

SyncLogMark syncTypeMark(QuickBooksSyncType type)
{
    switch (type) {
    case QuickBooksSyncType::Invoice:
        return { u"Invoice"_s, u"receipt"_s };
    case QuickBooksSyncType::Order:
        return { u"Order"_s, u"shopping_cart"_s };
    case QuickBooksSyncType::Customer:
        return { u"Customer"_s, u"person"_s };
    case QuickBooksSyncType::Product:
        return { u"Product"_s, u"inventory"_s };
    case QuickBooksSyncType::Payment:
        return { u"Payment"_s, u"payment"_s };
    case QuickBooksSyncType::Estimate:
        return { u"Estimate"_s, u"description"_s };
    case QuickBooksSyncType::Vendor:
        return { u"Vendor"_s, u"business"_s };
    case QuickBooksSyncType::PaymentMethod:
        return { u"Payment Method"_s, u"credit_card"_s };
    case QuickBooksSyncType::TaxRate:
        return { u"Tax Rate"_s, u"percent"_s };
    }
    return {};
}

SyncLogMark syncDirectionMark(QuickBooksSyncDirection direction)
{
    return direction == QuickBooksSyncDirection::Export
        ? SyncLogMark { u"Export"_s, u"upload"_s }
        : SyncLogMark { u"Import"_s, u"download"_s };
}

QString syncStatusLabel(QuickBooksSyncStatus status)
{
    switch (status) {
    case QuickBooksSyncStatus::Pending:
        return u"Pending"_s;
    case QuickBooksSyncStatus::Success:
        return u"Success"_s;
    case QuickBooksSyncStatus::Failed:
        return u"Failed"_s;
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
    return {};
}

QString shortLocalId(const QString &id)
{
    return id.size() > 8 ? id.left(8) + u"..."_s : id;
}
