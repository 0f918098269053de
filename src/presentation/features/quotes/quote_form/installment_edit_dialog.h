#pragma once

#include "presentation/features/quotes/quote_form/quote_installments.h"

#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <optional>

class PickerOpeningField;

namespace ui {
class TextField;
} // namespace ui

/// One instalment's amount and due date, changed by hand. Saving gives the new pair; an amount
/// that is not above 0 keeps the instalment's own.
class InstallmentEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kSaved = 10;

    /// `showMoney` false starts the amount empty; the date moves from the user's `today` on.
    InstallmentEditDialog(const AppLocalizations &l10n, const InstallmentPreview &installment,
        const QString &currency, bool showMoney, QDate today, QWidget *parent = nullptr);

    /// The amount and date to keep, read when the dialog was saved.
    [[nodiscard]] InstallmentPreview edited() const;
    [[nodiscard]] ui::TextField *amountField() const { return _amount; }

private:
    void pickDate();
    void showDate();

    AppLocalizations _l10n;
    InstallmentPreview _installment;
    QDateTime _dueDate;
    QDate _today;
    ui::TextField *_amount = nullptr;
    PickerOpeningField *_date = nullptr;
};
