#pragma once

#include "l10n/app_localizations.h"

#include <QString>
#include <QWidget>

#include <functional>

struct InvoiceLineDraft;
class AppFormField;
class QLabel;
namespace ui {
class Checkbox;
class Dropdown;
} // namespace ui

/// One line of the invoice editor: a card of description, item type, quantity, price and
/// taxable on a narrow form, one row under the column header on a wide one. Every edit is
/// written into the line, then reported.
class InvoiceLineCard : public QWidget {
    Q_OBJECT
public:
    /// From this width the line items stand in wide rows under a column header.
    static constexpr int kWideFrom = 720;

    struct Args {
        std::function<InvoiceLineDraft &()> line;
        bool wide = false;
        bool showMoney = true;
        QString currencyCode;
        QString currencySymbol;
        std::function<QString(double)> money;
        /// None while the form holds a single line.
        std::function<void()> onRemove;
        std::function<void()> onChanged;
    };

    InvoiceLineCard(const AppLocalizations &l10n, int index, Args args, QWidget *parent = nullptr);

    /// Runs the checks of the description, the quantity and the price and shows their messages.
    bool validate();
    /// Shows the line's total again after a change.
    void refreshTotal();

private:
    void buildFields(const AppLocalizations &l10n, const QString &suffix);
    void layOutWide(const AppLocalizations &l10n);
    void layOutNarrow(const AppLocalizations &l10n);
    void changed();
    bool eventFilter(QObject *watched, QEvent *event) override;

    Args _args;
    AppFormField *_description = nullptr;
    ui::Dropdown *_type = nullptr;
    AppFormField *_quantity = nullptr;
    AppFormField *_price = nullptr;
    ui::Checkbox *_taxable = nullptr;
    QLabel *_total = nullptr;
    QWidget *_remove = nullptr;
    QLabel *_taxableLabel = nullptr;
};

/// The column names above the wide rows; nothing on a narrow form.
QWidget *invoiceLineItemsHeader(const AppLocalizations &l10n, bool showMoney);

/// Why a line's fields refuse what they hold, or nothing when they take it.
QString invoiceLineQuantityProblem(const QString &text, const AppLocalizations &l10n);
QString invoiceLinePriceProblem(
    const QString &text, const QString &taxCategory, const AppLocalizations &l10n);
