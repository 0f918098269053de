#pragma once

#include "data/models/billing/payment_method.h"
#include "l10n/app_localizations.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class SearchField;

/// The methods a query leaves, online ones (carried by a processor) apart from manual ones,
/// each in the list's order.
struct PaymentMethodGroups {
    QList<PaymentMethod> online;
    QList<PaymentMethod> manual;
};

/// The search text as the picker compares it: trimmed, in lower case.
QString paymentMethodQueryOf(const QString &searchText);
/// An empty query matches every method; else the method's name or processor name contains it.
bool matchesPaymentMethodQuery(const PaymentMethod &method, const QString &query);
PaymentMethodGroups groupPaymentMethods(const QList<PaymentMethod> &methods, const QString &query);

/// The content of the searchable sheet in which a payment method is picked.
class PaymentMethodPickerSheet : public QWidget {
    Q_OBJECT
public:
    PaymentMethodPickerSheet(const AppLocalizations &l10n, QList<PaymentMethod> methods,
        std::optional<PaymentMethod> selected,
        std::function<void(const PaymentMethod &)> onSelected, std::function<void()> onClose,
        QWidget *parent = nullptr);

    [[nodiscard]] SearchField *searchField() const { return _search; }

private:
    void setQuery(const QString &text);
    void rebuildList();
    void addHeader(const QString &text, const QString &iconName);
    void addTiles(const QList<PaymentMethod> &methods);

    AppLocalizations _l10n;
    QList<PaymentMethod> _methods;
    std::optional<PaymentMethod> _selected;
    std::function<void(const PaymentMethod &)> _onSelected;
    SearchField *_search;
    QWidget *_listArea;
    QVBoxLayout *_list;
    QString _query;
};
