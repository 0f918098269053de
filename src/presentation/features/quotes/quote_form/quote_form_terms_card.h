#pragma once

#include "l10n/app_localizations.h"

#include "ui/card.h"

#include <functional>

class PickerOpeningField;
class QuoteInstallmentList;
class QuoteInvoicePreview;
struct QuoteEditorState;
struct QuoteEditorTotals;
namespace ui {
class Dropdown;
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The quote editor's payment terms: cash, instalments or terms in words; the deposit asked up
/// front with what it leaves for the end; the instalments, how often and from when, each one
/// open to a change by hand; and how sales tax spreads over the invoices to come.
class QuoteFormTermsCard : public ui::Card {
    Q_OBJECT
public:
    using Money = std::function<QString(double)>;

    struct Args {
        std::function<QuoteEditorState &()> state;
        /// An amount as the editor shows it: money, or "***" while amounts are hidden.
        Money money;
        /// False while amounts are hidden: an instalment's edit then starts empty.
        std::function<bool()> showMoney;
        /// The user's today, the earliest day an instalment can fall on.
        std::function<QDate()> today;
        /// After an edit that leaves the quote's figures as they were.
        std::function<void()> onEdited;
        /// After the deposit was asked, dropped or changed, which changes the figures.
        std::function<void()> onDepositChanged;
    };

    QuoteFormTermsCard(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// Shows the deposit, the balance and the invoices to come for these totals.
    void refresh(const QuoteEditorTotals &totals);
    /// Shows the checks of the deposit percentage and of the instalment count under their
    /// fields; true when both pass.
    bool validate();
    /// Shows the terms and their description as the state holds them now, as defaults that
    /// arrived later set them; nothing counts as an edit.
    void showState();

private:
    QWidget *buildTermsField();
    QWidget *buildDepositRow();
    QWidget *buildDepositFields();
    QWidget *buildInstallmentFields();
    QWidget *buildDescriptionField();
    QWidget *buildTaxAllocation();
    void termsChanged();
    void refreshInstallments();
    void refreshInvoicePreview();
    void editInstallment(int number);
    void pickFirstInstallmentDate();
    bool checkDepositPercentage();
    bool checkInstallmentsCount();

    AppLocalizations _l10n;
    Args _args;
    ui::Dropdown *_terms = nullptr;
    QWidget *_depositRow = nullptr;
    ui::Switch *_depositSwitch = nullptr;
    QWidget *_depositFields = nullptr;
    ui::TextField *_depositPercentage = nullptr;
    ui::TextField *_deposit = nullptr;
    ui::TextField *_balance = nullptr;
    QWidget *_installmentFields = nullptr;
    ui::TextField *_installments = nullptr;
    ui::Dropdown *_frequency = nullptr;
    PickerOpeningField *_startDate = nullptr;
    QuoteInstallmentList *_installmentList = nullptr;
    QWidget *_descriptionBox = nullptr;
    ui::TextArea *_description = nullptr;
    QWidget *_invoiceFormat = nullptr;
    QuoteInvoicePreview *_invoicePreview = nullptr;
};
