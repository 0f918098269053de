#pragma once

#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class AppFormField;
class BillToSelectorField;
class ClientSelectorField;
class FormSaveFlow;
class HolderArea;
class InvoiceAttachmentsSection;
class InvoiceDateField;
class InvoiceLineCard;
class InvoiceQuickBooksNotice;
class InvoiceTaxSection;
class PairRow;
class PriceRow;
class ProjectSelectorField;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class SaveButtonBar;
struct Client;
struct Invoice;
namespace ui {
class TextArea;
class TextField;
} // namespace ui

/// Where the editor was opened from: an invoice to change, or what a new one is made for.
struct InvoiceEditorRoute {
    std::optional<QString> invoiceId;
    std::optional<QString> orderId;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
};

/// Writes an invoice: a new one (for a client, a project or an order) or a change to one. It
/// gathers the payer, the project, the dates, the lines, the tax and the discount, the notes,
/// terms and files, shows the running totals and saves once; a change sends only what changed.
/// A refused save says so and keeps what was entered.
class InvoiceEditorScreen : public QWidget {
    Q_OBJECT
public:
    InvoiceEditorScreen(state::Scope &scope, InvoiceEditorRoute route, QWidget *parent = nullptr);

    [[nodiscard]] bool isEditing() const { return _route.invoiceId.has_value(); }
    [[nodiscard]] const InvoiceEditorDraft &draft() const { return _draft; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPage();
    QWidget *buildForm();
    QWidget *buildBasicCard();
    QWidget *buildDetailsCard();
    QWidget *buildLinesCard();
    QWidget *buildTaxCard();
    QWidget *buildTotalsCard();
    QWidget *buildNotesCard();
    QWidget *buildAttachmentsCard();
    void startLoads();
    QCoro::Task<> loadInvoice();
    QCoro::Task<> loadDefaults();
    QCoro::Task<> loadProject();
    QCoro::Task<> loadOrderLines();
    QCoro::Task<> pickAndUpload();
    void setBusy(bool busy);
    void showDraft();
    void showClient();
    void showBillTo();
    void showProject();
    void showTexts();
    void rebuildLines();
    void refreshTotals();
    void linesChanged();
    void chooseClient(const std::optional<Client> &client);
    [[nodiscard]] QString moneyText(double amount) const;
    [[nodiscard]] QString dateText(const QDate &date) const;
    [[nodiscard]] bool mayWrite() const;
    [[nodiscard]] bool showsMoney() const;
    bool maySave();
    void submit();

    state::Scope &_scope;
    InvoiceEditorRoute _route;
    InvoiceEditorDraft _draft;
    nlohmann::ordered_json _loadedBody;
    bool _busyLoads = false;
    bool _filling = false;
    bool _uploading = false;
    std::optional<bool> _wide;
    QStackedWidget *_stack = nullptr;
    HolderArea *_status = nullptr;
    QWidget *_form = nullptr;
    QVBoxLayout *_noticeLayout = nullptr;
    InvoiceQuickBooksNotice *_quickBooks = nullptr;
    SaveButtonBar *_bar = nullptr;
    FormSaveFlow *_flow = nullptr;
    ClientSelectorField *_client = nullptr;
    QLabel *_clientError = nullptr;
    BillToSelectorField *_billTo = nullptr;
    QWidget *_projectRow = nullptr;
    ProjectSelectorField *_project = nullptr;
    ui::TextField *_fixedProject = nullptr;
    InvoiceDateField *_issue = nullptr;
    InvoiceDateField *_due = nullptr;
    PairRow *_dates = nullptr;
    AppFormField *_po = nullptr;
    QWidget *_linesHeader = nullptr;
    QVBoxLayout *_linesLayout = nullptr;
    QList<InvoiceLineCard *> _cards;
    InvoiceTaxSection *_tax = nullptr;
    AppFormField *_discount = nullptr;
    PriceRow *_subtotalRow = nullptr;
    PriceRow *_taxRow = nullptr;
    PriceRow *_discountRow = nullptr;
    PriceRow *_totalRow = nullptr;
    ui::TextArea *_notes = nullptr;
    ui::TextArea *_terms = nullptr;
    InvoiceAttachmentsSection *_attachments = nullptr;
    state::Subscription _moneyShown;
};
