/*
 * Shows the history of messages around an invoice as a card with a refresh button. Two logs feed
 * it, e-mails by invoice and text messages by project; both are watched, and a change in either
 * rebuilds the whole list from what the container holds at that moment. Refresh just invalidates
 * the two logs and leaves the drawing to the watchers. Resending asks for confirmation first and
 * then goes through the e-mail log's notifier.
 */
#include "presentation/features/billing/invoice_page/invoice_communication_card.h"

#include "core/services/timezone_service.h"
#include "data/labels/mail_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const ui::TextTheme &communicationText()
{
    return ui::theme().text;
}

// The match is exact and case-sensitive. Any status not named here, such as "pending", turns
// amber, so a new status still gets a colour. The result tints both the icon and the status text
// of a row.
QColor statusColour(const QString &status)
{
    if (status == u"sent" || status == u"queued" || status == u"opened")
        return invoiceGreen();
    if (status == u"failed")
        return invoiceRed();
    return invoiceAmber();
}

QString kindIcon(InvoiceCommunication::Kind kind)
{
    switch (kind) {
    case InvoiceCommunication::Kind::email:
        return u"mail"_s;
    case InvoiceCommunication::Kind::sms:
        return u"sms"_s;
    case InvoiceCommunication::Kind::viewed:
        return u"visibility"_s;
    }
    return u"mail"_s;
}

} // namespace

// `_projectId` is read from the member `_invoice`, not from the parameter, which has been moved
// from by then. This works because the class declares `_invoice` before `_projectId`, and members
// are initialised in the order of declaration.
InvoiceCommunicationCard::InvoiceCommunicationCard(
    state::Scope &scope, Invoice invoice, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _invoice(std::move(invoice))
    , _projectId(_invoice.projectId.value_or(QString()))
{
    setObjectName(u"invoiceCommunicationCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    _body = ui::column(content, ui::theme().spacing.sm);
    auto *buttons = new QWidget;
    auto *refreshButton = new ui::IconButton(u"refresh"_s);
    refreshButton->setObjectName(u"invoiceCommunicationRefresh"_s);
    refreshButton->setToolTip(texts::refresh(l10n));
    connect(refreshButton, &ui::IconButton::clicked, this, &InvoiceCommunicationCard::refresh);
    ui::row(buttons, ui::theme().spacing.xs, { refreshButton });
    ui::column(this, 0,
        { new SectionCard({ .child = content,
            .title = texts::communicationHistory(l10n),
            .icon = u"history"_s,
            .trailing = buttons }) });
    // The keys used here must match those in `render` and `refresh`; with a different key the card
    // would watch one log and read or invalidate another.
    _emails = state::watch(
        scope, invoiceEmailLogsProvider(_invoice.id), this, [this](const auto &) { render(); });
    _messages = state::watch(
        scope, invoiceSmsLogsProvider(_projectId), this, [this](const auto &) { render(); });
    render();
}

// Rebuilds the body from nothing. It ends in one of four states: loader, error, list of entries,
// or the note that there are none.
void InvoiceCommunicationCard::render()
{
    deleteLayoutItems(_body);
    const AppLocalizations l10n = pageTexts(this);
    const auto emails = _scope.read(invoiceEmailLogsProvider(_invoice.id));
    const auto messages = _scope.read(invoiceSmsLogsProvider(_projectId));
    // One log is enough to show a list. If the e-mails are held and the text messages failed, the
    // e-mails appear without any error; the error needs both to be without a value.
    const bool neitherHeld = !emails.hasValue() && !messages.hasValue();
    // Loading is tested before the error, so one failed log does not raise the error while the
    // other may still deliver.
    if (neitherHeld && (emails.isLoading() || messages.isLoading())) {
        _body->addWidget(new AppLoader(40), 0, Qt::AlignHCenter);
        return;
    }
    if (neitherHeld) {
        _body->addWidget(invoiceAccentText(texts::errorLoadingEmailLogs(l10n),
            communicationText().bodyMedium, ui::theme().colors.error, "invoiceCommunicationError"));
        return;
    }
    // A log that holds no value takes part as an empty list.
    const QList<InvoiceCommunication> entries
        = invoiceCommunications(emails.hasValue() ? emails.value() : QList<EmailLog>(),
            messages.hasValue() ? messages.value() : QList<SmsLog>(), _invoice, l10n);
    for (const InvoiceCommunication &entry : entries)
        _body->addWidget(entryRow(entry));
    if (entries.isEmpty())
        _body->addWidget(invoiceEmptyNote(texts::noEmailsSentYet(l10n),
            communicationText().bodyMedium, "invoiceNoCommunication"));
}

QWidget *InvoiceCommunicationCard::entryRow(const InvoiceCommunication &entry)
{
    const QColor colour = statusColour(entry.status);
    auto *row = new QWidget;
    row->setObjectName(u"invoiceCommunicationRow"_s);
    QHBoxLayout *layout = ui::row(row, ui::theme().spacing.md);
    auto *icon = new QLabel;
    keepAccentIcon(icon, kindIcon(entry.kind), 18, colour);
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *lines = new QWidget;
    QVBoxLayout *column = ui::column(lines, ui::theme().spacing.xxs);
    QHBoxLayout *title = ui::row(nullptr, ui::theme().spacing.sm);
    // The stretch of 1 gives the title the spare width and pushes the status to the right edge.
    title->addWidget(invoiceText(entry.title, communicationText().bodyMedium.withWeight(500),
                         "invoiceCommunicationTitle"),
        1);
    title->addWidget(invoiceAccentText(mailStatusLabel(entry.status, pageTexts(this)).toUpper(),
        communicationText().labelSmall, colour, "invoiceCommunicationStatus"));
    column->addLayout(title);
    if (!entry.subtitle.isEmpty())
        column->addWidget(invoiceMutedText(entry.subtitle, communicationText().bodySmall));
    QHBoxLayout *when = ui::row(nullptr, ui::theme().spacing.sm);
    // The company's mails read in its own zone, as on every other page that lists them.
    InvoicePageFormats formats = invoicePageFormats(_scope);
    // `formats` is a local copy, so the company's zone applies to this row's date and leaves the
    // other cards' formats alone.
    formats.zone = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
    when->addWidget(invoiceMutedText(
        formats.dateTime(entry.date), communicationText().bodySmall, "invoiceCommunicationDate"));
    // Both conditions are needed: an entry marked as resendable that did go out gets no button.
    if (entry.resendable && entry.status == u"failed") {
        auto *resend = new ui::Button(texts::resend(pageTexts(this)), ui::Button::Variant::Text);
        resend->setObjectName(u"invoiceCommunicationResend"_s);
        // The id is copied, since `entry` lives in a list local to `render`. The `this->` is
        // needed because the local button is also called `resend` and would hide the method.
        connect(resend, &ui::Button::clicked, this, [this, id = entry.id] { this->resend(id); });
        when->addWidget(resend);
    }
    when->addStretch(1);
    column->addLayout(when);
    if (!entry.error.isEmpty())
        column->addWidget(invoiceAccentText(entry.error, communicationText().bodySmall,
            ui::theme().colors.error, "invoiceCommunicationFailure"));
    layout->addWidget(lines, 1);
    return row;
}

void InvoiceCommunicationCard::refresh()
{
    // The refresh button asks again for both logs.
    _scope.invalidate(invoiceEmailLogsProvider(_invoice.id));
    _scope.invalidate(invoiceSmsLogsProvider(_projectId));
}

void InvoiceCommunicationCard::resend(const QString &emailLogId)
{
    const AppLocalizations l10n = pageTexts(this);
    // The id is copied into the callback because the row it came from may be rebuilt before the
    // user answers. Nothing is asked of the backend until they confirm.
    ConfirmationDialog::askThen(this, texts::confirmResendEmail(l10n),
        texts::confirmResendEmailMessage(l10n),
        { .confirmLabel = texts::resend(l10n), .iconName = u"replay"_s }, [this, emailLogId] {
            auto logs = _scope.notifier(emailLogProvider);
            // The step captures the notifier and the id, not the card, so the request itself uses
            // none of the card's members; `.done` uses the card for its message.
            runAction(
                this, [logs, emailLogId]() { return logs->resend(emailLogId); }, { .done = [this] {
                    SnackBarHelper::showSuccess(
                        this, texts::emailResentSuccessfully(pageTexts(this)));
                } });
        });
}
