#pragma once

#include "data/models/accounting/commission_payable.h"

#include <QColor>
#include <QList>
#include <QString>

class AppLocalizations;
class QWidget;

/// The actions the details sheet offers, each a button as wide as the sheet.
enum class CommissionSheetButton { approve, markPaid, cancel, deleteFilled, deleteOutlined };

/// What a commission's state allows one who may manage commissions; nothing for one who may
/// not. The backend pays an approved or partly paid one, and cancels one nothing was paid of.
QList<CommissionSheetButton> commissionSheetButtons(CommissionPayableStatus status, bool mayManage);

QColor commissionStatusColor(CommissionPayableStatus status);
/// The backend's own label when it sent one, else the status's word.
QString commissionStatusLabel(const CommissionPayable &commission, const AppLocalizations &l10n);
QString commissionKindLabel(CommissionType type, const AppLocalizations &l10n);
QString commissionRateLabel(CommissionRateType type, const AppLocalizations &l10n);
/// The status as a rounded badge tinted with its colour.
QWidget *commissionStatusBadge(const CommissionPayable &commission, const AppLocalizations &l10n);
/// A shop for a client, a person for a team member.
QString recipientIconName(const CommissionPayable &commission);
