#pragma once

#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/tax_rate.h"

#include <QDate>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

struct Client;
struct Invoice;
struct Project;

/// One line while it is edited: its texts as typed and its plain values.
struct InvoiceLineDraft {
    /// Told apart from its neighbours so that a removed line's card goes, not another's.
    int key = 0;
    QString description;
    QString quantityText = QStringLiteral("1");
    QString priceText;
    QString taxCategory = QStringLiteral("other");
    bool taxable = false;
    std::optional<QString> areaName;
    /// What the quantity counts, as the line came; the form does not change it.
    std::optional<QString> unit;
    /// The rate the line is taxed at, as it came or as the user picked it for the invoice.
    std::optional<double> taxRate;

    /// A blank line in `currency`: quantity 1, price 0 in that currency's writing.
    static InvoiceLineDraft blank(const QString &currency, int key);
    static InvoiceLineDraft fromModel(
        const InvoiceLineItem &line, const QString &currency, int key);

    [[nodiscard]] double quantity() const;
    [[nodiscard]] double price() const;
    /// Quantity times price, not rounded.
    [[nodiscard]] double total() const;
    /// No description but white space and nothing to bill.
    [[nodiscard]] bool isBlank() const;
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

/// Where the notes came from: what fills them on arrival may replace only what a reply put
/// there, never what the user typed.
enum class InvoiceNotesOrigin { None, Defaults, Project, Typed };

/// Everything the invoice editor holds between its loads and its save. The functions below
/// apply each reply whatever order they arrive in.
struct InvoiceEditorDraft {
    bool editing = false;
    /// The currency the amounts are written in: the invoice's own when one is edited.
    QString currency = QStringLiteral("USD");
    QString invoiceNumber;
    QString poNumber;
    QString notes;
    InvoiceNotesOrigin notesOrigin = InvoiceNotesOrigin::None;
    QString terms;
    QString taxText = QStringLiteral("0.00");
    QString discountText = QStringLiteral("0.00");
    QList<nlohmann::ordered_json> attachments;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    bool projectFixed = false;
    std::optional<QString> orderId;
    QDate issueDate;
    QDate dueDate;
    QList<InvoiceLineDraft> lines;
    int nextLineKey = 1;
    bool taxEnabled = false;
    std::optional<TaxRate> rate;
    bool taxRatesSeen = false;
    /// The tax loaded with the invoice matched none of the rates: it stays until one is picked.
    bool keepLoadedTax = false;
    /// The prices hold the tax, as the order the invoice was made from had them.
    bool taxInclusive = false;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    bool billToShown = false;
    /// The chosen client's own account, which choosing "account" again bills.
    std::optional<QString> clientAccountId;
    std::optional<QString> clientAccountName;

    void addLine();
    void removeLine(qsizetype index);
    [[nodiscard]] double subtotal() const;
    [[nodiscard]] double taxableSubtotal() const;
    [[nodiscard]] double tax() const;
    [[nodiscard]] double discount() const;
    [[nodiscard]] double total() const;
};

/// A new invoice's form: one blank line, issued `today` and due 30 days later.
InvoiceEditorDraft newInvoiceDraft(const QString &currency, const QDate &today,
    std::optional<QString> clientId, std::optional<QString> projectId,
    std::optional<QString> orderId);
/// The form of an invoice opened for editing, in the invoice's own currency.
InvoiceEditorDraft editedInvoiceDraft(const Invoice &invoice, const QDate &today);

/// The company's invoice defaults: notes while nothing filled them, terms while empty, the due
/// days, the project's files.
void applyInvoiceDefaults(InvoiceEditorDraft &draft, const nlohmann::ordered_json &defaults);
/// The project of a new invoice: its client and name, its title as the notes unless the user
/// typed some, and whom to bill.
void applyInvoiceProject(InvoiceEditorDraft &draft, const Project &project, const QString &title);
/// One line of the order an invoice is made from, and the discount it has of its own.
struct OrderInvoiceLine {
    InvoiceLineItem line;
    double discount = 0;
    bool operator==(const OrderInvoiceLine &) const = default;
};

/// The order's lines as the invoice bills them, as its Generate Invoice writes them: each at its
/// quantity and price, followed by its own discount as a discount line, taxed as the line is and
/// described by `discountOn` of the line's description.
QList<InvoiceLineItem> invoiceLinesOfOrder(const QList<OrderInvoiceLine> &lines,
    const std::function<QString(const QString &)> &discountOn);
/// The order's lines come first; blank lines give way to them.
void applyOrderLines(InvoiceEditorDraft &draft, const QList<InvoiceLineItem> &lines);

/// A client picked in the field: its project goes unless fixed, and its account is offered.
void chooseInvoiceClient(InvoiceEditorDraft &draft, const std::optional<Client> &client);
/// Whom to bill from the client: its account when it has one (in a new invoice without an
/// account chosen yet), else the client.
void billInvoiceFromClient(InvoiceEditorDraft &draft, const Client &client);
/// "client" or "account" chosen: "account" takes the client's account again.
void chooseInvoiceBillTo(InvoiceEditorDraft &draft, const QString &kind);

/// The tax switch, the rate choice, and a change of the lines.
void switchInvoiceTax(InvoiceEditorDraft &draft, bool enabled);
void chooseInvoiceTaxRate(InvoiceEditorDraft &draft, const std::optional<TaxRate> &rate);
void recalculateInvoiceTax(InvoiceEditorDraft &draft);
/// The company's active rates, the first time they are known: a new invoice starts taxed at
/// the first rate above 0 %; an edited one takes the rate its tax was worked out with.
void applyInvoiceTaxRates(InvoiceEditorDraft &draft, const QList<TaxRate> &activeRates);

/// Why the form may not be saved yet, if it may not.
enum class InvoiceDraftProblem { NoLines, NoClient, NoBillToAccount };
std::optional<InvoiceDraftProblem> invoiceDraftProblem(const InvoiceEditorDraft &draft);

/// The whole request body of the form.
nlohmann::ordered_json invoiceBodyOf(const InvoiceEditorDraft &draft);
/// The members of `current` that differ from `loaded`; a change of the lines or the amounts
/// sends the lines and every amount, since the server works the totals out from them.
nlohmann::ordered_json invoiceChangesOf(
    const nlohmann::ordered_json &loaded, const nlohmann::ordered_json &current);
