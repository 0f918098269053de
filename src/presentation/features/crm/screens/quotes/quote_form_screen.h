/*
 * Combines a widget with a closable router page, keeping the form's values in one QuoteEditorState
 * beside pointers to the controls. The optional _quote decides between creating and editing, and
 * _dirty and _saved together decide whether there are changes to lose. The loaders and submit()
 * are coroutines, so other events can run while one is suspended, and members read before a
 * suspension may have changed after it.
 */
#pragma once

#include "presentation/features/crm/quote_form/quote_editor_state.h"

#include "router/route.h"
#include "state/container.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

// Forward declarations suffice because the class holds only pointers to these types; code that
// calls into them needs the full headers.
class AppFormField;
class ClientSelectorField;
class PickerOpeningField;
class ProjectSelectorField;
class QLabel;
class QuoteAreaChips;
class QuoteDiscountCard;
class QuoteOptionalItemsCard;
class QuoteTotalsBar;
class QuoteFormTotalsCard;
class QVBoxLayout;
class QuoteLineRow;
class SaveButtonBar;
namespace ui {
class Button;
class Dropdown;
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// Creates a quote, or edits the one given: its project and client, its lines, the general
/// discount, the deposit and payment terms, notes and the totals they make. Saving closes the
/// page; leaving it otherwise asks first while there are edits not saved.
class QuoteFormScreen : public QWidget, public router::ClosablePage {
    Q_OBJECT
public:
    QuoteFormScreen(state::Scope &scope, std::optional<QString> projectId,
        std::optional<Quote> quote, QWidget *parent = nullptr);

    [[nodiscard]] bool isEditing() const { return _quote.has_value(); }
    // Returns a reference to the live state, so later edits show through it and it must not
    // outlive the screen. Copy it to keep a snapshot.
    [[nodiscard]] const QuoteEditorState &editorState() const { return _state; }
    /// Changes made since the screen opened or last saved.
    [[nodiscard]] bool hasUnsavedChanges() const { return _dirty && !_saved; }
    /// True without edits not saved; else true only when the user chooses to drop them.
    bool mayClose() override;

private:
    void buildPage();
    QWidget *buildPartiesCard();
    QWidget *buildTeamPair(const QString &companyId);
    QWidget *buildValidUntilField();
    void showValidUntil();
    void pickValidUntil();
    QWidget *buildStatusCard();
    QWidget *buildNotesCard();
    QWidget *buildLinesCard();
    QWidget *buildOptionalItemsCard();
    QWidget *buildTermsCard();
    QWidget *buildDepositRow();
    QWidget *buildDepositFigures();
    QWidget *buildDiscountCard();
    QWidget *buildTotalsCard();
    void rebuildLines();
    void lineChanged();
    void refreshTotals();
    void termsChanged();
    void refreshInstallments();
    QWidget *buildInvoiceSchedule();
    void refreshInvoiceSchedule();
    void editInstallment(int number);
    void pickFirstInstallmentDate();
    void onProjectChanged(const std::optional<QString> &projectId);
    // The id is taken by value because a coroutine keeps its own copy of such a parameter, whereas
    // a reference could dangle once the caller's string is gone.
    QCoro::Task<> loadProjectBillTo(QString projectId);
    QCoro::Task<> loadProjectDefaults(QString projectId);
    QCoro::Task<> loadCompanyTaxes();
    QCoro::Task<> submit();
    bool validate();
    bool checkDepositPercentage();
    bool checkInstallmentsCount();

    // Held by reference, so the scope must outlive this screen.
    state::Scope &_scope;
    std::optional<Quote> _quote;
    // Members initialise in declaration order, so this comes after _scope and _quote.
    QuoteEditorState _state;
    bool _submitting = false;
    bool _dirty = false;
    bool _saved = false;

    // These pointers start null and the class declares no destructor to delete them, so their
    // lifetime rests on Qt parent ownership.
    ProjectSelectorField *_project = nullptr;
    ClientSelectorField *_client = nullptr;
    QLabel *_clientError = nullptr;
    AppFormField *_name = nullptr;
    PickerOpeningField *_validUntil = nullptr;
    QuoteAreaChips *_areaChips = nullptr;
    QVBoxLayout *_linesLayout = nullptr;
    QuoteOptionalItemsCard *_optionalItems = nullptr;
    // Holds plain pointers: clearing the list deletes no row.
    QList<QuoteLineRow *> _rows;
    QWidget *_depositRow = nullptr;
    ui::Switch *_depositSwitch = nullptr;
    ui::TextField *_depositPercentage = nullptr;
    QWidget *_depositFigures = nullptr;
    ui::TextArea *_description = nullptr;
    ui::TextField *_installments = nullptr;
    ui::Dropdown *_frequency = nullptr;
    ui::Button *_startDate = nullptr;
    QWidget *_installmentList = nullptr;
    QVBoxLayout *_installmentRows = nullptr;
    QWidget *_invoicePreview = nullptr;
    QVBoxLayout *_invoicePreviewRows = nullptr;
    QuoteDiscountCard *_discountCard = nullptr;
    QuoteFormTotalsCard *_totalsCard = nullptr;
    QuoteTotalsBar *_totalsBar = nullptr;
    QLabel *_deposit = nullptr;
    QLabel *_balance = nullptr;
    SaveButtonBar *_saveBar = nullptr;
    ui::Button *_save = nullptr;
};
