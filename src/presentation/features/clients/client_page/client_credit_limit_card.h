#pragma once

#include "presentation/features/clients/client_page/client_commission_card.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;
struct Client;
struct CurrencyFormatContext;

/// Whether the client has a credit limit: enabled, with an amount.
[[nodiscard]] bool clientHasCreditLimit(const Client &client);

/// How much of the limit the pending amount uses, 0 to 1, and that share as shown ("38%").
struct ClientCreditUsage {
    double fraction = 0;
    QString percent;
    bool operator==(const ClientCreditUsage &) const = default;
};
[[nodiscard]] ClientCreditUsage clientCreditUsage(const Client &client);

/// The limit, the pending amount, the available credit and the revenue, as money or "***"
/// while money is hidden.
[[nodiscard]] QList<ClientCommissionFigure> clientCreditFigures(const AppLocalizations &l10n,
    const Client &client, bool showMoney, const CurrencyFormatContext &money);

/// What the credit limit card's menu asks of its page.
struct ClientCreditLimitActions {
    std::function<void()> set;
    std::function<void()> remove;
};

/// The client's credit limit: its figures and how much of it is used, or that there is none;
/// the title turns to the error colour with an "Over Limit" badge when the client is over it.
class ClientCreditLimitCard : public QWidget {
    Q_OBJECT
public:
    ClientCreditLimitCard(const Client &client, bool showMoney, const CurrencyFormatContext &money,
        ClientCreditLimitActions actions, QWidget *parent = nullptr);

private:
    QWidget *trailing(const AppLocalizations &l10n, bool hasLimit, bool over);
    QWidget *body(const AppLocalizations &l10n, const Client &client, bool showMoney,
        const CurrencyFormatContext &money);

    ClientCreditLimitActions _actions;
};

/// A bar filled to the used share of a credit limit, in the error colour when over the limit.
class ClientCreditUsageBar : public QWidget {
    Q_OBJECT
public:
    ClientCreditUsageBar(double fraction, bool over, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _fraction;
    bool _over;
};
