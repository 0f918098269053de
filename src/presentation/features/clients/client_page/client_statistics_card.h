#pragma once

#include <QWidget>

struct Client;
struct CurrencyFormatContext;

/// The client's revenue as the page shows it: whole units of the currency, or "***" when money
/// is hidden.
[[nodiscard]] QString clientRevenueText(
    double revenue, bool shown, const CurrencyFormatContext &format);

/// Whether the client has figures worth a statistics card: a job, a quote or some revenue.
[[nodiscard]] bool clientHasStatistics(const Client &client);

/// The client's jobs, quotes and revenue side by side; `revenue` is the amount as shown
/// (or hidden) on this page.
class ClientStatisticsCard : public QWidget {
    Q_OBJECT
public:
    ClientStatisticsCard(const Client &client, const QString &revenue, QWidget *parent = nullptr);
};
