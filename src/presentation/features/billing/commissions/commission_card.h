#pragma once

#include "data/models/accounting/commission_payable.h"

#include <QWidget>

class AppLocalizations;
struct CommissionFormats;

/// One commission of the report in cards mode: the recipient and status, the commission with
/// its creation day, and what is still owed while anything is. A tap opens its details.
class CommissionCard : public QWidget {
    Q_OBJECT
public:
    CommissionCard(const AppLocalizations &l10n, const CommissionPayable &commission,
        const CommissionFormats &formats, QWidget *parent = nullptr);

signals:
    void opened();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
