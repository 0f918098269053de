/*
 * Builds a card that shows who pays an invoice and what belongs to it, and offers to bill the
 * other party of the project. The constructor fills the card once, top to bottom, from its own
 * copy of the invoice; the switch button is the one part that changes later, redrawn whenever the
 * watched project reports. Clicks leave through the callbacks the owner passed in, so the card
 * itself neither navigates nor writes.
 */
#include "presentation/features/billing/invoice_page/invoice_client_card.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const ui::TextTheme &clientText()
{
    return ui::theme().text;
}

// Picks by the start of the type, then by exact match: "image/png" gives the picture icon,
// "application/pdf" the PDF icon, and "text/csv" the plain file. An attachment with no type gets
// the paper clip.
QString attachmentIcon(const QString &mimeType)
{
    if (mimeType.isEmpty())
        return u"attach_file"_s;
    if (mimeType.startsWith(u"image/"))
        return u"image"_s;
    if (mimeType == u"application/pdf")
        return u"picture_as_pdf"_s;
    return u"insert_drive_file"_s;
}

// Takes the first of the two keys that holds a string. An empty string counts as found, so `other`
// is then not looked at; a value of another type under `key` is passed over.
QString attachmentEntry(const OpaqueJson &map, std::string_view key, std::string_view other)
{
    for (std::string_view each : { key, other }) {
        const auto &value = map.at(each);
        if (value.is_string())
            return QString::fromStdString(value.get<std::string>());
    }
    return {};
}

// Treats a missing value and an empty one alike. Callers rely on it before they dereference the
// optional.
bool invoiceHasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

InvoiceClientCard::InvoiceClientCard(state::Scope &scope, Invoice invoice, bool maySwitch,
    InvoiceClientCardActions actions, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _invoice(std::move(invoice))
    , _actions(std::move(actions))
{
    setObjectName(u"invoiceClientCard"_s);
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    column->addWidget(invoiceText(
        texts::billTo(pageTexts(this)), clientText().titleSmall, "invoiceBillToHeading"));
    addPayer(column);
    // The empty layout goes in now to hold the place between payer and links; the button may
    // arrive much later, when the project has loaded.
    _switchPlace = ui::column(nullptr, 0);
    column->addLayout(_switchPlace);
    addLinks(column);
    addTexts(column);
    addAttachments(column);
    ui::column(this, 0, { new SectionCard({ .child = body }) });

    const bool open
        = _invoice.status != InvoiceStatus::Paid && _invoice.status != InvoiceStatus::Cancelled;
    // The check of `projectId` comes before its dereference, and `showSwitch` depends on it too,
    // since it dereferences the id without asking. For a paid or cancelled invoice the project is
    // not even watched.
    if (maySwitch && open && invoiceHasText(_invoice.projectId)) {
        _project = state::watch(scope, projectDetailProvider(*_invoice.projectId), this,
            [this](const auto &) { showSwitch(); });
        // Draws from what the provider holds already; the callback above covers later changes.
        showSwitch();
    }
}

void InvoiceClientCard::addPayer(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePayer payer = invoicePayer(_invoice);
    const QString name = payer.name.value_or(texts::unknownClient(l10n));
    const QString icon = payer.isAccount ? u"business"_s : u"person"_s;
    // A payer without an id has no page to open, so the name becomes plain accented text instead
    // of a link.
    if (payer.id) {
        const RouteId route = payer.isAccount ? routeids::accountDetail : routeids::clientDetail;
        column->addWidget(invoiceLinkRow(
            icon, name,
            [this, location = locationOf(route, { { u"id", *payer.id } })] {
                _actions.open(location);
            },
            "invoicePayerRow"));
    } else {
        column->addWidget(invoiceAccentText(
            name, clientText().bodyLarge, ui::theme().colors.primary, "invoicePayerName"));
    }
    if (payer.email)
        column->addWidget(
            invoiceMutedText(*payer.email, clientText().bodySmall, "invoicePayerEmail"));
}

void InvoiceClientCard::addLinks(QVBoxLayout *column)
{
    if (!invoiceHasText(_invoice.projectName) && !invoiceHasText(_invoice.orderNumber))
        return;
    const AppLocalizations l10n = pageTexts(this);
    column->addWidget(new ui::Divider);
    // The name is needed for the text and the id for the address, so a row appears when both are
    // there. The order below follows the same rule with its number and id.
    if (invoiceHasText(_invoice.projectName) && invoiceHasText(_invoice.projectId)) {
        QString title = texts::project(l10n) + u": "_s + *_invoice.projectName;
        // With code "P-7", name "Roof" and the label "Project", the row reads "P-7  Project:
        // Roof".
        if (invoiceHasText(_invoice.projectCode))
            title = *_invoice.projectCode + u"  "_s + title;
        column->addWidget(invoiceLinkRow(
            u"folder"_s, title,
            [this,
                location = locationOf(routeids::projectDetail,
                    { { u"id", *_invoice.projectId } })] { _actions.open(location); },
            "invoiceProjectLink"));
    }
    if (invoiceHasText(_invoice.orderNumber) && invoiceHasText(_invoice.orderId)) {
        column->addWidget(invoiceLinkRow(
            u"receipt"_s, texts::order(l10n) + u": #"_s + *_invoice.orderNumber,
            [this, location = locationOf(routeids::orderDetail, { { u"id", *_invoice.orderId } })] {
                _actions.open(location);
            },
            "invoiceOrderLink"));
    }
}

void InvoiceClientCard::addTexts(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    // Captures by reference, which holds because it is called within this method alone. An absent
    // text adds nothing, not even its divider.
    const auto section
        = [&](const std::optional<QString> &value, const QString &heading, const char *name) {
              if (!invoiceHasText(value))
                  return;
              column->addWidget(new ui::Divider);
              column->addWidget(invoiceText(heading, clientText().titleSmall));
              column->addWidget(invoiceText(*value, clientText().bodyMedium, name));
          };
    section(_invoice.notes, texts::notes(l10n), "invoiceNotes");
    section(_invoice.terms, texts::terms(l10n), "invoiceTerms");
}

void InvoiceClientCard::addAttachments(QVBoxLayout *column)
{
    if (_invoice.attachments.isEmpty())
        return;
    column->addWidget(new ui::Divider);
    column->addWidget(invoiceText(texts::attachments(pageTexts(this)), clientText().titleSmall));
    for (const OpaqueJson &attachment : _invoice.attachments) {
        const QString address = attachmentEntry(attachment, "url", "file_url");
        // The type is stored under one key, so that key is passed twice to `attachmentEntry`.
        column->addWidget(invoiceLinkRow(
            attachmentIcon(attachmentEntry(attachment, "mime_type", "mime_type")),
            attachmentEntry(attachment, "name", "file_name"),
            [this, address] {
                // Only a web address reaches the browser; anything else does nothing.
                if (const auto link = webLinkOf(address))
                    _actions.launch(*link);
            },
            "invoiceAttachment"));
    }
}

void InvoiceClientCard::showSwitch()
{
    // The old button goes first, and the pointer is cleared before the early returns; otherwise
    // the next call would delete the same button twice.
    delete _switchButton;
    _switchButton = nullptr;
    const auto project = _scope.read(projectDetailProvider(*_invoice.projectId));
    // While the project is loading or has failed there is no offer, rather than one built on
    // outdated data.
    if (!project.hasValue() || project.hasError())
        return;
    const auto change = payerSwitchOf(_invoice, project.value());
    if (!change)
        return;
    auto *button = new ui::Button(
        texts::billThisInvoiceTo(pageTexts(this), change->targetName), ui::Button::Variant::Text);
    button->setObjectName(u"invoiceSwitchPayer"_s);
    button->setIconName(change->toClient ? u"person_outline"_s : u"business"_s);
    // `change` is a local optional, so the handler holds a copy of its content.
    connect(
        button, &ui::Button::clicked, this, [this, change = *change] { confirmSwitch(change); });
    _switchPlace->addWidget(button, 0, Qt::AlignLeft);
    _switchButton = button;
}

void InvoiceClientCard::confirmSwitch(const PayerSwitch &change)
{
    const AppLocalizations l10n = pageTexts(this);
    // The callback copies `change`, because the reference points into the click handler of the
    // button, and that handler goes when `showSwitch` deletes the button.
    ConfirmationDialog::askThen(this, texts::billTo(l10n),
        texts::billToChangeInvoiceConfirm(l10n, change.targetName),
        { .confirmLabel = texts::confirm(l10n),
            .iconName = change.toClient ? u"person_outline"_s : u"business"_s },
        [this, change] { _actions.switchPayer(change); });
}
