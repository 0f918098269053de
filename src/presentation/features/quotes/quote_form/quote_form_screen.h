#pragma once

#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "router/route.h"
#include "state/container.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AppFormField;
class BillToSelectorField;
class ClientSelectorField;
struct Client;
struct TaxParty;
class FormSaveFlow;
class PickerOpeningField;
class ProjectSelectorField;
class QLabel;
class QuoteAreaChips;
class QuoteDiscountCard;
class QuoteOptionalItemsCard;
class QuoteFormTermsCard;
class QuoteTotalsBar;
class TeamMemberSelectorField;
class QuoteFormTotalsCard;
class QVBoxLayout;
class QuoteLineRow;
namespace ui {
class CircularProgress;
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
    [[nodiscard]] const QuoteEditorState &editorState() const { return _state; }
    /// Changes made since the screen opened or last saved.
    [[nodiscard]] bool hasUnsavedChanges() const;
    /// True without edits not saved; else true only when the user chooses to drop them.
    bool mayClose() override;

private:
    void buildPage();
    QWidget *buildPartiesCard();
    QWidget *buildClientField();
    void refreshClientSelector();
    void chooseClient(const std::optional<Client> &client);
    QCoro::Task<> createNewClient(QString query);
    void refreshClientField();
    QWidget *buildBillTo();
    void refreshBillTo();
    QWidget *buildTeamPair(const QString &companyId);
    void refreshTeamPair();
    QWidget *buildValidUntilField();
    void showValidUntil();
    void pickValidUntil();
    QWidget *buildStatusCard();
    QWidget *buildNotesCard();
    QWidget *buildLinesCard();
    QWidget *buildOptionalItemsCard();
    QWidget *buildTermsCard();
    QWidget *buildDiscountCard();
    QWidget *buildTotalsCard();
    void rebuildLines();
    void lineChanged();
    void refreshTotals();
    [[nodiscard]] QString moneyText(double amount) const;
    void onProjectChanged(const std::optional<QString> &projectId);
    QCoro::Task<> loadProjectBillTo(QString projectId);
    QCoro::Task<> loadProjectDefaults(QString projectId);
    QCoro::Task<> loadClientDefaults(QString clientId);
    QCoro::Task<> loadExpiryDefault();
    QCoro::Task<> loadDefaultTaxRate(QString companyId);
    QCoro::Task<TaxParty> taxParty();
    QCoro::Task<> loadCompanyTaxes();
    void submit();
    bool validate();
    /// The checks of a save: every field's, then that a client or a project is chosen.
    bool maySave();

    state::Scope &_scope;
    std::optional<Quote> _quote;
    QuoteEditorState _state;
    FormSaveFlow *_flow = nullptr;
    state::Subscription _moneyShown;

    ProjectSelectorField *_project = nullptr;
    ClientSelectorField *_client = nullptr;
    QLabel *_clientError = nullptr;
    ui::TextField *_projectClient = nullptr;
    BillToSelectorField *_billTo = nullptr;
    QWidget *_billToBox = nullptr;
    TeamMemberSelectorField *_salesperson = nullptr;
    TeamMemberSelectorField *_manager = nullptr;
    ui::CircularProgress *_projectLoading = nullptr;
    AppFormField *_name = nullptr;
    PickerOpeningField *_validUntil = nullptr;
    QuoteAreaChips *_areaChips = nullptr;
    QVBoxLayout *_linesLayout = nullptr;
    QuoteOptionalItemsCard *_optionalItems = nullptr;
    QList<QuoteLineRow *> _rows;
    QuoteFormTermsCard *_termsCard = nullptr;
    QuoteDiscountCard *_discountCard = nullptr;
    QuoteFormTotalsCard *_totalsCard = nullptr;
    QuoteTotalsBar *_totalsBar = nullptr;
};
