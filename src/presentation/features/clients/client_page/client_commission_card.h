#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class AppLocalizations;
struct CurrencyFormatContext;
struct Client;

/// One figure of a client's commission: its icon, label and value as shown.
struct ClientCommissionFigure {
    QString icon;
    QString label;
    QString value;
    /// The value's colour in the current theme; none: the text colour.
    QColor (*valueColor)() = nullptr;
    bool operator==(const ClientCommissionFigure &) const = default;
};

/// The figures of an enabled commission, each only when the client has it: the type, the rate
/// type, the percentage with one decimal ("7.5%") and the fixed amount as money; the money
/// figures read "***" while money is hidden.
[[nodiscard]] QList<ClientCommissionFigure> clientCommissionFigures(const AppLocalizations &l10n,
    const Client &client, bool showMoney, const CurrencyFormatContext &money);

/// A small rounded box: an icon beside a label and, under it, the value in bold; the figures of
/// the commission and credit limit cards.
class ClientCommissionInfoChip : public QWidget {
    Q_OBJECT
public:
    ClientCommissionInfoChip(const ClientCommissionFigure &figure, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The client's commission: enabled or disabled, its figures, whether the customer sees it, and
/// its notes.
class ClientCommissionCard : public QWidget {
    Q_OBJECT
public:
    ClientCommissionCard(const Client &client, bool showMoney, const CurrencyFormatContext &money,
        QWidget *parent = nullptr);
};
