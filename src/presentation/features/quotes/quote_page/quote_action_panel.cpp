#include "presentation/features/quotes/quote_page/quote_action_panel.h"

#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kAcceptGreen(fixedcolors::kGreen600);
const QColor kApprovalOrange(fixedcolors::kOrange700);

/// The colour of what a card that cannot be used shows.
QColor disabledContent()
{
    return ui::withAlpha(ui::theme().colors.onSurface, ui::kDisabledContentOpacity);
}
// The share sheet's answers by the row chosen.
constexpr int kExportPdfChosen = 100;
constexpr int kShareLinkChosen = 101;
constexpr int kSendEmailChosen = 102;

struct ActionLook {
    QString icon;
    QColor color;
    QString title;
    QString description;
};

/// `depositDue`: the deposit rule holds the order back until the user goes on without it.
ActionLook quoteActionLook(
    const AppLocalizations &l10n, QuoteAction action, const Quote &quote, bool depositDue)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    switch (action) {
    case QuoteAction::MarkAccepted:
        return { u"thumb_up"_s, kAcceptGreen, texts::quoteApprovedInternallyLabel(l10n),
            texts::quoteAcceptedActionDescription(l10n) };
    case QuoteAction::SendToClient:
        return { u"send"_s, colors.primary, texts::sendToClient(l10n),
            quote.status == QuoteStatus::Superseded ? texts::sendSupersededQuoteDescription(l10n)
                                                    : texts::sendToClientDescription(l10n) };
    case QuoteAction::SubmitForApproval:
        return { u"approval"_s, kApprovalOrange, texts::sendToInternalApproval(l10n),
            texts::internalApprovalDescription(l10n) };
    case QuoteAction::Approve:
        return { u"check_circle"_s, kAcceptGreen, texts::approveCommission(l10n),
            texts::approveQuoteDescription(l10n) };
    case QuoteAction::Reject:
        return { u"cancel"_s, colors.error, texts::reject(l10n),
            texts::rejectQuoteDescription(l10n) };
    case QuoteAction::Delete:
        return { u"delete_outline"_s, colors.error, texts::delete_(l10n),
            texts::deleteQuoteActionDescription(l10n) };
    case QuoteAction::CreateOrder:
        return { u"receipt"_s, colors.tertiary, texts::createOrder(l10n),
            !quote.orders.isEmpty() ? texts::createOrderAlreadyExistsDescription(l10n)
                : depositDue && quote.depositDue && *quote.depositDue > 0
                    && *quote.depositDue < resolveDepositAmount(quote)
                ? texts::createOrderDepositPartlyRecorded(l10n)
                : depositDue ? texts::createOrderDepositPendingNote(l10n)
                             : texts::createOrderDescription(l10n) };
    case QuoteAction::CancelAcceptance:
        return { u"undo"_s, colors.error, texts::cancelAcceptance(l10n),
            texts::cancelAcceptanceDescription(l10n) };
    case QuoteAction::Share:
        return { u"share"_s, colors.primary, texts::shareQuoteTitle(l10n),
            texts::shareQuoteSummary(l10n) };
    }
    return {};
}

QString actionName(QuoteAction action)
{
    static const QStringList kNames
        = { u"markAccepted"_s, u"sendToClient"_s, u"submitForApproval"_s, u"approve"_s, u"reject"_s,
              u"delete"_s, u"createOrder"_s, u"cancelAcceptance"_s, u"share"_s };
    return u"quoteAction_"_s + kNames.at(int(action));
}

} // namespace

QuoteActionPanel::QuoteActionPanel(
    state::Scope &scope, const Quote &quote, QuoteActionPanelCallbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _callbacks(std::move(callbacks))
{
    setObjectName(u"quoteActionPanel"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    if (quoteActionsHaveHeading(quote)) {
        auto *heading = new QLabel(texts::chooseAction(pageTexts(this)));
        heading->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
        column->addWidget(heading);
    }
    const QuoteActionRights granted = rights(quote);
    for (QuoteAction action : quoteActionsFor(quote, granted))
        column->addWidget(card(action, quote, granted.depositBlocksOrder));
}

QuoteActionRights QuoteActionPanel::rights(const Quote &quote) const
{
    const auto settings = _scope.read(pricingSettingsProvider).valueOrNull();
    const bool enforced = settings && *settings && (*settings)->enforceDepositBeforeOrder;
    return { .canApprove = signedInMay(_scope, u"crm.approve_quotes"_s),
        .canEdit = signedInMay(_scope, u"crm.edit_quotes"_s),
        .depositBlocksOrder = enforced && isAwaitingDepositPayment(quote) };
}

QWidget *QuoteActionPanel::card(QuoteAction action, const Quote &quote, bool depositDue)
{
    const ActionLook look = quoteActionLook(pageTexts(this), action, quote, depositDue);
    std::function<void()> run = runner(action);
    if (action == QuoteAction::CreateOrder && !quote.orders.isEmpty())
        run = {};
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(actionName(action));
    card->setEnabled(bool(run));
    if (run) {
        card->setClickable(true);
        connect(card, &ui::Card::clicked, this, run);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    // An action that cannot run is greyed out.
    const QColor iconColor = run ? readableAccent(look.color) : disabledContent();
    row->addWidget(new IconView(look.icon, 24, iconColor), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(look.title);
    title->setObjectName(u"quoteActionTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    texts->addWidget(title);
    auto *description = new QLabel(look.description);
    description->setWordWrap(true);
    if (run) {
        keepMutedText(description);
    } else {
        keepTextColor(title, disabledContent);
        keepTextColor(description, disabledContent);
    }
    texts->addWidget(description);
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

std::function<void()> QuoteActionPanel::runner(QuoteAction action)
{
    switch (action) {
    case QuoteAction::SubmitForApproval:
        return _callbacks.onSubmitForApproval;
    case QuoteAction::Approve:
        return _callbacks.onApprove;
    case QuoteAction::Reject:
        return _callbacks.onReject;
    case QuoteAction::Delete:
        return _callbacks.onDelete;
    case QuoteAction::Share:
        return [this] { showShareSheet(); };
    case QuoteAction::SendToClient:
        return _callbacks.onSendToClient;
    case QuoteAction::MarkAccepted:
        return _callbacks.onMarkAccepted;
    case QuoteAction::CancelAcceptance:
        return _callbacks.onCancelAcceptance;
    case QuoteAction::CreateOrder:
        return _callbacks.onCreateOrder;
    }
    return {};
}

void QuoteActionPanel::showShareSheet()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *heading = new QLabel(texts::shareQuoteTitle(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    column->addWidget(heading);
    const auto addRow = [column, content](const QString &name, const QString &icon,
                            const QString &title, const QString &subtitle, int answer) {
        auto *row = new ui::ListTile(title);
        row->setObjectName(name);
        row->setLeadingIcon(icon);
        row->setSubtitle(subtitle);
        column->addWidget(row);
        connect(row, &ui::ListTile::clicked, content, [content, answer] {
            if (auto *sheet = qobject_cast<QDialog *>(content->window()))
                sheet->done(answer);
        });
    };
    addRow(u"quoteShareEmail"_s, u"email"_s, texts::sendEmail(l10n),
        texts::sendEmailQuoteDescription(l10n), kSendEmailChosen);
    addRow(u"quoteShareLink"_s, u"link"_s, texts::shareLink(l10n),
        texts::shareLinkQuoteDescription(l10n), kShareLinkChosen);
    addRow(u"quoteShareExportPdf"_s, u"picture_as_pdf"_s, texts::exportPdf(l10n),
        texts::exportPdfQuoteDescription(l10n), kExportPdfChosen);
    const QPointer<QuoteActionPanel> self(this);
    const int answer = AppBottomSheet::showSimple(this, content);
    if (!self)
        return;
    if (answer == kSendEmailChosen && _callbacks.onSendEmail)
        _callbacks.onSendEmail();
    else if (answer == kShareLinkChosen && _callbacks.onShareLink)
        _callbacks.onShareLink();
    else if (answer == kExportPdfChosen && _callbacks.onExportPdf)
        _callbacks.onExportPdf();
}
