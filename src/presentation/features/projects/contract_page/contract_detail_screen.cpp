/*
 * Shows one contract, read through a watched provider, as a document preview beside or below its
 * status, actions and signature. Each provider change renders the whole content again from the
 * current value, and so does crossing the width limit or a palette change, because layout and
 * colours are fixed when the widgets are built. Sending and deleting run as coroutines that first
 * ask the user, then check that the screen still exists before starting the action.
 */
#include "presentation/features/projects/contract_page/contract_detail_screen.h"

#include "core/errors/app_exception.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/projects/contract.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/detail_row.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/projects/contract_page/contract_document.h"
#include "presentation/features/projects/contract_page/contract_send_dialog.h"
#include "presentation/features/projects/contract_page/contract_status_badge.h"
#include "presentation/features/projects/contract_page/signed_contract_pdf.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Shared by the status and signature rows, so their values line up in one column.
constexpr int kContractLabelWidth = 100;
constexpr int kNarrowPreviewHeight = 500;
constexpr int kContractGap = 16;

// Returns an empty string both when there is no map and when the value is not a string, such as a
// JSON null. Callers therefore have one case to handle: addTextRow() drops the row, and the send
// dialog receives an empty name or address.
QString optionalText(const std::optional<OpaqueJson> &map, const char *key)
{
    if (!map)
        return {};
    const nlohmann::ordered_json &value = map->at(key);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QVBoxLayout *contractColumn(QWidget *holder, int spacing = 8)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A time that is not set adds no row at all, so the status card lists only the steps that have
// happened or are dated.
void addInstantRow(QVBoxLayout *rows, const QString &label, const std::optional<DateTime> &at)
{
    if (at)
        rows->addWidget(new DetailRow(label, contractInstantText(*at), kContractLabelWidth));
}

// Unset and empty are treated alike, so a label never stands beside a blank value.
void addTextRow(QVBoxLayout *rows, const QString &label, const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        rows->addWidget(new DetailRow(label, *value, kContractLabelWidth));
}

ui::Button *fullWidthButton(
    const QString &label, const QString &icon, ui::Button::Variant variant, const QString &name)
{
    auto *button = new ui::Button(label, variant);
    button->setIconName(icon);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

ContractDetailScreen::ContractDetailScreen(state::Scope &scope, QString contractId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _contractId(std::move(contractId))
    , _area(new HolderArea(u"contractLoad"_s))
{
    setObjectName(u"contractDetailScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    layout->addWidget(_area, 1);
    if (_contractId.isEmpty()) {
        // No contract is named: nothing to read, nor to read again.
        _area->showError(
            std::make_exception_ptr(AppException(texts::errorOccurred(pageTexts(parent)))), {});
        // Returning here also leaves _shownWide unset, so later resizes and palette changes do not
        // reach render(), which would read the provider with an empty id.
        return;
    }
    // The callback ignores the value it is given, because render() reads the provider itself. That
    // lets the first call below, a resize and a palette change share the same path.
    _contract = state::watch(
        scope, contractByIdProvider(_contractId), this, [this](const auto &) { render(); });
    render();
}

QWidget *ContractDetailScreen::titleBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(u"contractDetailBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        kContractGap, ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::contractDetails(pageTexts(parentWidget())));
    title->setObjectName(u"contractDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    return bar;
}

void ContractDetailScreen::render()
{
    // Invalidating the provider drops the failed result so the contract is read again; the
    // subscription then brings the new state to render().
    const auto retry = [this] { _scope.invalidate(contractByIdProvider(_contractId)); };
    _area->show<Contract>(
        _scope.read(contractByIdProvider(_contractId)), retry, [this](const Contract &contract) {
            // The width is taken when the content is built and recorded in _shownWide, so the flag
            // describes the layout really on screen and not the one last wished for.
            const bool wide = width() >= kSideBySideFrom;
            _shownWide = wide;
            return loadedView(contract, wide);
        });
    // While loading or after an error there is no layout to compare with, and clearing the flag
    // keeps resizeEvent() and changeEvent() from rendering for nothing.
    if (!_area->content())
        _shownWide.reset();
}

void ContractDetailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only crossing the limit rebuilds the content. Resizing within one layout is left to the Qt
    // layouts, which keeps the scroll position and the loaded preview.
    if (_shownWide && *_shownWide != (width() >= kSideBySideFrom))
        render();
}

void ContractDetailScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Colours are written into the preview's style sheet, its HTML and the signature card when
    // they are built, so a new palette needs new widgets. The pending flag folds several palette
    // events into one rebuild.
    if (event->type() != QEvent::PaletteChange || !_shownWide || _restylePending)
        return;
    _restylePending = true;
    // Queued, so the old content is not replaced while Qt is still delivering the palette change
    // through the widget tree. With this object as the context, the call is dropped if the screen
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before rendering, so a palette change that arrives during render() can queue
            // another rebuild and is not lost.
            _restylePending = false;
            render();
        },
        Qt::QueuedConnection);
}

// The narrow form puts everything in one scrolling page, information first. The wide form gives
// the preview its own side and scrolls only the information panel, so the document stays in view.
QWidget *ContractDetailScreen::loadedView(const Contract &contract, bool wide)
{
    if (!wide) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"contractDetailNarrow"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *page = new QWidget;
        QVBoxLayout *rows = contractColumn(page, kContractGap);
        rows->setContentsMargins(kContractGap, 0, kContractGap, kContractGap);
        rows->addWidget(infoPanel(contract));
        QWidget *document = preview(contract);
        // A scrolling page has no window height for the preview to fill, so it gets a fixed one.
        // The height covers the margins preview() adds: 500 - 2 * 16 leaves 468 pixels for the
        // bordered frame.
        document->setFixedHeight(kNarrowPreviewHeight);
        rows->addWidget(document);
        rows->addStretch(1);
        ui::setScrolledPage(scroll, page);
        return scroll;
    }
    auto *sides = new QWidget;
    sides->setObjectName(u"contractDetailWide"_s);
    auto *row = new QHBoxLayout(sides);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch factors 3 and 2 share the width: of 1000 pixels the preview gets about 600 and the
    // panel about 400, less the divider and as far as minimum sizes allow.
    row->addWidget(preview(contract), 3);
    row->addWidget(new ui::Divider(Qt::Vertical));
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *panel = new QWidget;
    QVBoxLayout *panelRows = contractColumn(panel, 0);
    panelRows->setContentsMargins(kContractGap, kContractGap, kContractGap, kContractGap);
    panelRows->addWidget(infoPanel(contract));
    panelRows->addStretch(1);
    ui::setScrolledPage(scroll, panel);
    row->addWidget(scroll, 2);
    return sides;
}

QWidget *ContractDetailScreen::infoPanel(const Contract &contract)
{
    auto *panel = new QWidget;
    panel->setObjectName(u"contractInfoPanel"_s);
    QVBoxLayout *cards = contractColumn(panel, kContractGap);
    cards->addWidget(statusCard(contract));
    cards->addWidget(actionsCard(contract));
    // The signing time decides, not the status text, so the card appears for any contract that
    // carries one.
    if (contract.signedAt)
        cards->addWidget(signatureCard(contract));
    return panel;
}

QWidget *ContractDetailScreen::statusCard(const Contract &contract)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *rows = contractColumn(content);
    auto *head = new QHBoxLayout;
    // The number is the headline when there is one, and the title moves to the line below. With
    // number "C-7" and title "Roof" both are shown; without a number "Roof" is the headline and
    // the second line is left out, so it is not shown twice.
    const bool numbered = contract.number && !contract.number->isEmpty();
    auto *title = new QLabel(numbered ? *contract.number : contract.title);
    title->setObjectName(u"contractTitle"_s);
    // Plain text keeps a title that contains markup characters from being rendered as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    head->addWidget(title, 1);
    head->addWidget(contractStatusBadge(contract.status, l10n), 0, Qt::AlignTop);
    rows->addLayout(head);
    if (numbered && !contract.title.isEmpty()) {
        auto *subtitle = new QLabel(contract.title);
        subtitle->setObjectName(u"contractSubtitle"_s);
        subtitle->setTextFormat(Qt::PlainText);
        keepMutedText(subtitle);
        rows->addWidget(subtitle);
    }
    rows->addWidget(new ui::Divider);
    addTextRow(rows, texts::sentTo(l10n), optionalText(contract.client, "email"));
    addInstantRow(rows, texts::sentAt(l10n), contract.sentAt);
    addInstantRow(rows, texts::viewedAt(l10n), contract.viewedAt);
    addInstantRow(rows, texts::signedAt(l10n), contract.signedAt);
    addInstantRow(rows, texts::expiresAt(l10n), contract.expiresAt);
    auto *card = new SectionCard({ .child = content });
    card->setObjectName(u"contractStatusCard"_s);
    return card;
}

QWidget *ContractDetailScreen::actionsCard(const Contract &contract)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    QVBoxLayout *rows = contractColumn(content);
    // A draft can be sent, and a sent or viewed contract can be sent again. Any other status, such
    // as a signed one, gets neither button and keeps only the delete button.
    if (contract.status == u"draft") {
        auto *sendButton = fullWidthButton(
            texts::sendContract(l10n), u"send"_s, ui::Button::Variant::Filled, u"contractSend"_s);
        // The contract is captured by value, since the reference passed in need not live until the
        // click. The button therefore acts on the contract as it was when this card was built.
        connect(
            sendButton, &ui::Button::clicked, this, [this, contract] { send(contract, false); });
        rows->addWidget(sendButton);
    } else if (contract.status == u"sent" || contract.status == u"viewed") {
        auto *resendButton = fullWidthButton(texts::resendContract(l10n), u"refresh"_s,
            ui::Button::Variant::Outlined, u"contractResend"_s);
        connect(
            resendButton, &ui::Button::clicked, this, [this, contract] { send(contract, true); });
        rows->addWidget(resendButton);
    }
    // The gap separates delete from the button above it, so it is added only when there is such a
    // button.
    if (rows->count() > 0)
        rows->addSpacing(ui::theme().spacing.sm);
    auto *deleteButton = fullWidthButton(
        texts::delete_(l10n), u"delete"_s, ui::Button::Variant::Outlined, u"contractDelete"_s);
    deleteButton->setDestructive(true);
    connect(deleteButton, &ui::Button::clicked, this, [this, contract] { remove(contract); });
    rows->addWidget(deleteButton);
    auto *card = new SectionCard({ .child = content, .title = texts::actions(l10n) });
    card->setObjectName(u"contractActionsCard"_s);
    return card;
}

QWidget *ContractDetailScreen::signatureCard(const Contract &contract)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *rows = contractColumn(content);
    addTextRow(rows, texts::signedBy(l10n), contract.signedByName);
    addTextRow(rows, texts::emailLabel(l10n), contract.signedByEmail);
    addInstantRow(rows, texts::date(l10n), contract.signedAt);
    // Falls back to the primary colour when the theme defines no container colour. The alpha is
    // set on this local copy, so the theme's own colour stays as it is.
    QColor background = theme.colors.primaryContainer.isValid() ? theme.colors.primaryContainer
                                                                : theme.colors.primary;
    background.setAlphaF(0.3);
    auto *card = new SectionCard({ .child = content,
        .title = texts::signatureInfo(l10n),
        .icon = u"verified"_s,
        .backgroundColor = background,
        .titleColor = theme.colors.primary });
    card->setObjectName(u"contractSignatureCard"_s);
    return card;
}

QWidget *ContractDetailScreen::preview(const Contract &contract)
{
    const ui::Theme &theme = ui::theme();
    const QColor border = theme.colors.outlineVariant.isValid() ? theme.colors.outlineVariant
                                                                : theme.colors.onBackground;
    auto *frame = new QFrame;
    frame->setObjectName(u"contractPreview"_s);
    // The selector names the frame's object name, so the border applies to the frame alone and is
    // not inherited by the widgets inside it. Renaming the object without changing the selector
    // would remove the border.
    frame->setStyleSheet(u"#contractPreview { border: 1px solid %1; border-radius: 8px; }"_s.arg(
        border.name(QColor::HexRgb)));
    auto *inside = new QVBoxLayout(frame);
    // One pixel on each side, the width of the border, keeps the content from painting over it.
    inside->setContentsMargins(1, 1, 1, 1);
    // A signed PDF takes the place of the HTML body, and only its contract id is passed on;
    // otherwise the body is shown in the theme's text and border colours.
    if (contract.hasSignedPdf) {
        inside->addWidget(new SignedContractPdf(_scope, contract.id));
    } else {
        auto *html = new HtmlPreviewWidget(pageTexts(this),
            contractPreviewDocument(contract.bodyHtml, theme.colors.onSurface, border));
        html->setObjectName(u"contractHtmlPreview"_s);
        inside->addWidget(html);
    }
    auto *margin = new QWidget;
    auto *outer = new QVBoxLayout(margin);
    outer->setContentsMargins(kContractGap, kContractGap, kContractGap, kContractGap);
    outer->addWidget(frame);
    return margin;
}

// One path serves both sending and sending again: the flag picks the wording, the icon, the
// notifier's method and the final message.
void ContractDetailScreen::send(const Contract &contract, bool again)
{
    runForOwner(this, [this, contract, again]() -> QCoro::Task<void> {
        const QPointer<ContractDetailScreen> self(this);
        const AppLocalizations l10n = pageTexts(this);
        ContractSendQuestion question { .title
            = again ? texts::resendContract(l10n) : texts::sendContract(l10n),
            .confirmation = again ? texts::resendContractConfirmation(l10n)
                                  : texts::sendContractConfirmation(l10n),
            .confirmLabel = again ? texts::resend(l10n) : texts::send(l10n),
            .confirmIcon = again ? u"refresh"_s : u"send"_s,
            .clientName = optionalText(contract.client, "name"),
            .email = optionalText(contract.client, "email") };
        // The screen may be destroyed while the dialog is open. No address means the question was
        // not confirmed, and a null self means no member may be touched, so both end the coroutine
        // before _scope is used.
        const std::optional<QString> email = co_await askContractRecipient(this, question);
        if (!email || !self)
            co_return;
        const auto contracts = _scope.notifier(contractProvider);
        const QString contractId = contract.id;
        const QString recipient = *email;
        // The action captures the notifier and its own copies of the strings, so the request
        // itself does not read the screen's members while it is under way.
        runAction(this,
            [contracts, contractId, recipient, again]() -> QCoro::Task<void> {
                if (again)
                    co_await contracts->resendContract(contractId, recipient);
                else
                    co_await contracts->sendContract(contractId, recipient);
            },
            { .done = [this, again] {
                // The texts are looked up again, because the language may have changed while the
                // request was running.
                const AppLocalizations words = pageTexts(this);
                SnackBarHelper::showSuccess(
                    this, again ? texts::contractResent(words) : texts::contractSent(words));
            } });
    });
}

void ContractDetailScreen::remove(const Contract &contract)
{
    runForOwner(this, [this, contract]() -> QCoro::Task<void> {
        const QPointer<ContractDetailScreen> self(this);
        const AppLocalizations l10n = pageTexts(this);
        const std::optional<bool> confirmed
            = co_await ConfirmationDialog::ask(this, texts::deleteContract(l10n),
                texts::confirmDeleteContract(l10n), ConfirmationDialog::softDeleteOptions(this));
        // The answer has three states: yes, no and none at all. Comparing with true lets only a
        // plain yes go on to the deletion.
        if (confirmed != true || !self)
            co_return;
        const auto contracts = _scope.notifier(contractProvider);
        const QString contractId = contract.id;
        // Taken before the deletion, because the way out of this page still needs the project's id
        // once the contract is gone.
        const QString projectId = contract.projectId;
        runAction(this,
            [contracts, contractId]() -> QCoro::Task<void> {
                co_await contracts->deleteContract(contractId);
            },
            { .done = [this, projectId] {
                SnackBarHelper::showSuccess(this, texts::contractDeleted(pageTexts(this)));
                // The page has nothing left to show after a deletion, so it is left, with the
                // project's page given as the location to go to.
                popOrGo(this, locationOf(routeids::projectDetail, { { u"id", projectId } }));
            } });
    });
}
