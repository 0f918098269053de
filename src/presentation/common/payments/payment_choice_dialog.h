#pragma once

#include "ui/dialog.h"

#include <QList>

#include <optional>

/// One option of a payment choice: an icon, a title and up to two lines under it.
struct PaymentChoice {
    QString iconName;
    QString title;
    QString detail;
    QString note;
};

/// A dialog that offers payments to choose from, under a hint; choosing one closes it.
class PaymentChoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    PaymentChoiceDialog(const QString &title, const QString &hint,
        const QList<PaymentChoice> &choices, QWidget *parent);

    /// The index of the option chosen; none when dismissed.
    [[nodiscard]] std::optional<int> chosen() const { return _chosen; }
    /// Opens the dialog and waits for the choice.
    static std::optional<int> choose(QWidget *context, const QString &title, const QString &hint,
        const QList<PaymentChoice> &choices);

private:
    std::optional<int> _chosen;
};
