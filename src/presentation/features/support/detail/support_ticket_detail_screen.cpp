/*
 * Shows one support ticket as a page or inside a dialog: a header, the request and its files, the
 * messages, a bar to resolve or reopen, and a reply area. State flows one way: the ticket's
 * provider is watched, render() handles each new state, and rebuildThread() makes the thread and
 * bars anew when the ticket differs from the one last shown. User actions go the other way, to the
 * provider's notifier, as coroutines that may outlive the screen. They therefore hold the notifier
 * by shared pointer and the screen by QPointer, and test the latter after waiting. The reply area
 * is built once and kept through rebuilds, since it holds the draft.
 */
#include "presentation/features/support/detail/support_ticket_detail_screen.h"

#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/support/tickets/ticket_detail_notifier.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/support/detail/attachment_image_viewer.h"
#include "presentation/features/support/detail/ticket_labels.h"
#include "presentation/features/support/detail/ticket_message_bubble.h"
#include "presentation/features/support/detail/ticket_message_texts.h"
#include "presentation/features/support/replies/ticket_reply_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and a subject or message field
// containing tags would be rendered as rich text.
QLabel *threadLabel(const QString &text, const ui::TextStyle &style, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

void paintText(QLabel *label, const QColor &color)
{
    setTextColor(label, color);
}

// A small badge: the icon and the label in its colour on the colour at 10 %, made readable.
QWidget *infoBadge(const QString &iconName, const QString &label, const QColor &color)
{
    return new StatusBadge(StatusBadgeOptions { .label = label,
        .variant = BadgeVariant::neutral,
        .size = BadgeSize::small,
        .icon = iconName,
        .backgroundColor = ui::withAlpha(color, 0.1),
        .foregroundColor = color });
}

// Puts the content in a bordered, rounded card. The content's object name must be set before the
// call, because the card's own name and its style selector are derived from it:
// "ticketDetailHeader" gives "ticketDetailHeaderCard".
QWidget *sectionCardOf(QWidget *content, const QColor &fill, const QColor &border)
{
    auto *frame = new QWidget;
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setObjectName(content->objectName() + u"Card"_s);
    // The id selector keeps the border and fill on the frame itself; without it they would cascade
    // to the widgets inside. The three-argument arg() fills %1 to %3, then the integer one takes
    // the lowest marker left, %4. HexArgb keeps the alpha of translucent colours.
    frame->setStyleSheet(
        u"#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }"_s
            .arg(frame->objectName(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb))
            .arg(int(scaledRadius(CornerRadii::circular(12)).topLeft.width())));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.md);
    layout->addWidget(content);
    return frame;
}

// Decides which bar the screen shows and whether a reply can be written: these four statuses get
// the resolve bar and the reply area, any other status gets the reopen bar and no reply area.
bool isActive(TicketStatus status)
{
    return status == TicketStatus::Open || status == TicketStatus::InProgress
        || status == TicketStatus::WaitingCustomer || status == TicketStatus::WaitingInternal;
}

/// The card shown while an attachment downloads: only the end of the download closes it, neither
/// a click outside nor Escape.
class DownloadProgressDialog : public ui::Dialog {
public:
    // The dialog is given no title, so the title label is hidden if there is one, leaving the
    // loader with its text as the content.
    DownloadProgressDialog(const QString &text, QWidget *parent)
        : ui::Dialog({}, parent)
    {
        setObjectName(u"ticketDownloadProgress"_s);
        setDismissible(false);
        if (auto *title = findChild<QLabel *>(u"dialogTitle"_s))
            title->hide();
        contentLayout()->addWidget(new AppLoader(40, text), 0, Qt::AlignCenter);
    }

    // QDialog turns Escape into reject(), so doing nothing here keeps the card up. done() does not
    // pass through reject(), which is why the download closes the card with done() and why any
    // other code that wants it gone must do the same.
    void reject() override { }
};

} // namespace

// The routed form of the screen: it takes the ticket id from the path's "id" and leaves the other
// arguments at their defaults, so there is no draft to restore, no navigator and no leave
// callback.
SupportTicketDetailScreen::SupportTicketDetailScreen(
    state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : SupportTicketDetailScreen(
        scope, Args { .ticketId = route.pathParameters.value(u"id"_s) }, parent)
{ }

// Builds the fixed frame from top to bottom: title row, thread with its drop zone, bars, reply
// area. The subscription comes after these because render() uses the title, rate button, area,
// scroll, bars and reply; starting it earlier could reach members not yet set.
SupportTicketDetailScreen::SupportTicketDetailScreen(
    state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{
    setObjectName(u"supportTicketDetailScreen"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    _title = threadLabel(texts::ticketDetail(l10n), theme.text.titleLarge);
    _title->setObjectName(u"ticketDetailTitle"_s);
    top->addWidget(_title, 1);
    auto *capture = new ui::IconButton(u"screenshot_monitor"_s);
    capture->setObjectName(u"ticketDetailCapture"_s);
    capture->setToolTip(texts::captureScreen(l10n));
    // The reply area is created further down. The lambda captures the screen and reads _reply at
    // the click, by which time it is set.
    connect(capture, &QAbstractButton::clicked, this, [this] { _reply->minimizeForScreenshots(); });
    top->addWidget(capture);
    _rate = new ui::IconButton(u"star"_s);
    _rate->setObjectName(u"ticketDetailRate"_s);
    _rate->setToolTip(texts::rateSupport(l10n));
    // Stays hidden until render() sees a ticket that can be rated.
    _rate->hide();
    connect(_rate, &QAbstractButton::clicked, this, [this] { rate(); });
    top->addWidget(_rate);
    column->addLayout(top);

    auto *stackHost = new QWidget(this);
    auto *stackColumn = new QVBoxLayout(stackHost);
    stackColumn->setContentsMargins(0, 0, 0, 0);
    _area = new HolderArea(u"ticketDetail"_s, stackHost);
    stackColumn->addWidget(_area);
    // The thread is the area's content from the first ticket on: a ticket once read stays
    // shown through every reload, so the loader and the failure only ever stand before it.
    _scroll = new QScrollArea(_area);
    // Hidden until render() hands it to the area as content, so that an empty thread does not lie
    // over the loader or the failure.
    _scroll->hide();
    _scroll->setObjectName(u"ticketDetailThread"_s);
    // Lets the thread take the width of the viewport, so that the word-wrapped labels break there
    // instead of making the page scroll sideways.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto *threadHost = new QWidget;
    _thread = new QVBoxLayout(threadHost);
    _thread->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    _thread->setSpacing(theme.spacing.md);
    _scroll->setWidget(threadHost);
    // Files dropped anywhere on the thread join the reply, also while its area is hidden.
    auto *drops = new FileDropZone(
        { .child = stackHost,
            .onFilesDropped = [this](QList<DroppedFile> files) { _reply->addDroppedFiles(files); },
            .enabled = true,
            .overlayLabel = texts::dropFilesHere(l10n) },
        this);
    drops->setObjectName(u"ticketDetailDrops"_s);
    column->addWidget(drops, 1);

    // The bars sit outside the scroll area, so resolving or reopening stays within reach however
    // far the thread is scrolled. rebuildThread() fills and empties this layout.
    _bars = new QVBoxLayout;
    _bars->setContentsMargins(0, 0, 0, 0);
    _bars->setSpacing(0);
    column->addLayout(_bars);

    // The reply area lives as long as the screen, so its draft outlasts every reload.
    const QString ticketId = _args.ticketId;
    // The send and reopen callbacks capture the scope's address and the ticket id, not this
    // screen, so they do not depend on the screen still being there. The scope itself must outlive
    // them. The navigator is tested when reopen runs: if it is gone, the active window takes its
    // place, and with no active window either showDetailDialog() does nothing.
    _reply = new TicketReplyArea(scope,
        TicketReplyArea::Args { .ticketId = ticketId,
            .initialMessage = _args.initialMessage,
            .initialAttachments = _args.initialAttachments,
            .send =
                [scope = &scope, ticketId](std::optional<QList<PendingAttachment>> attachments,
                    QString message, std::optional<QString> status) {
                    return scope->notifier(ticketDetailProvider(ticketId))
                        ->sendMessage(
                            std::move(attachments), std::move(message), std::move(status));
                },
            .reopen =
                [scope = &scope, ticketId, navigator = _args.navigator](
                    QList<PendingAttachment> attachments, QString text) {
                    QWidget *over = navigator ? navigator.data() : QApplication::activeWindow();
                    showDetailDialog(
                        *scope, over, ticketId, std::move(attachments), std::move(text));
                },
            .navigator = _args.navigator,
            .leave = _args.leave },
        this);
    _reply->setObjectName(u"ticketReplyArea"_s);
    _reply->hide();
    connect(_reply, &TicketReplyArea::sent, this, [this] {
        _scroll->verticalScrollBar()->setValue(_scroll->verticalScrollBar()->maximum());
    });
    column->addWidget(_reply);

    // Colours are taken when the thread is built: a new theme builds it again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // The ticket itself has not changed, so render() would find it equal to _shown and keep
        // the old colours. Forgetting _shown forces the rebuild.
        _shown.reset();
        render(_scope.read(ticketDetailProvider(_args.ticketId)));
    });
    _detail = state::watch(scope, ticketDetailProvider(ticketId), this,
        [this](const TicketDetailState &detail) { render(detail); });
    // Kept: a reply from support comes with no notice of ours, so a thread read before is read
    // again each time its page opens; one read for the first time is loading already.
    if (!_scope.read(ticketDetailProvider(ticketId)).isLoading)
        refreshThread();
}

// Used both when the page opens and as the retry action of the failure view. Nothing is taken from
// the load here: its outcome comes back as a new provider state through the subscription. The
// lambda holds the notifier itself, so it does not reach through the screen.
void SupportTicketDetailScreen::refreshThread()
{
    const auto notifier = _scope.notifier(ticketDetailProvider(_args.ticketId));
    runForOwner(this, [notifier] { return notifier->loadTicket(); });
}

// The name comes from the server and openAttachment() appends it to a local folder path, so it has
// to pass through here first and must not be joined to a path as received.
QString SupportTicketDetailScreen::attachmentFileName(const QString &serverName)
{
    return FileDownloadHelper::plainFileName(serverName);
}

// Tells whether a message starts a run by one side, which is when its avatar is shown. A message
// without a user counts as the customer's. For customer, customer, support, support, customer the
// results are true, false, true, false, true.
bool SupportTicketDetailScreen::opensRun(const QList<TicketMessage> &messages, qsizetype index)
{
    const auto fromSupport
        = [&](qsizetype i) { return messages.at(i).user && messages.at(i).user->isAdmin; };
    // The test for index 0 must come first: it short-circuits the comparison, which would
    // otherwise read the message at -1.
    return index == 0 || fromSupport(index) != fromSupport(index - 1);
}

// Applies a provider state to the widgets and may run many times for the same ticket. Title, rate
// button and sending flag are updated for each state, before the early return, so they stay right
// without a ticket too. The costly part, the thread, is rebuilt only when the ticket differs.
void SupportTicketDetailScreen::render(const TicketDetailState &detail)
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<SupportTicket> &ticket = detail.ticket;
    _title->setText(ticket ? ticket->ticketNumber : texts::ticketDetail(l10n));
    _rate->setVisible(ticket && ticket->canRate());
    _reply->setSendingMessage(detail.isSendingMessage);
    if (ticket)
        _reply->setTicketStatus(ticket->status);
    // With no ticket there is nothing to reply to, so the reply area is hidden. Loading wins over
    // a failure when both are set, so a retry shows the loader again. With neither, the area is
    // left as it is.
    if (!ticket) {
        if (detail.isLoading)
            _area->showLoading();
        else if (detail.failure)
            _area->showError(detail.failure, [this] { refreshThread(); });
        _reply->hide();
        return;
    }
    // A reload keeps the thread shown; it is rebuilt once the new ticket arrives.
    if (_area->content() != _scroll)
        _area->showContent(_scroll);
    // States that differ only in flags, such as a message being sent or a reload starting, carry
    // an equal ticket and stop here. The thread then keeps its widgets and is not built again for
    // nothing.
    if (_shown != ticket) {
        _shown = ticket;
        rebuildThread(*ticket);
    }
}

// Drops the old widgets and builds the thread in reading order: header, bug details, request,
// files, messages. Then it chooses the bars and whether the reply area shows. The reply area is
// neither in _thread nor in _bars, so clearing them leaves the draft alone.
void SupportTicketDetailScreen::rebuildThread(const SupportTicket &ticket)
{
    // takeAt() hands over the layout item but does not destroy the widget it manages, so both are
    // deleted, the widget first because it is reached through the item. The stretch at the end has
    // no widget; deleting the null pointer is harmless.
    while (QLayoutItem *item = _thread->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    while (QLayoutItem *item = _bars->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _thread->addWidget(buildHeader(ticket));
    // The details are tried only for a bug report that carries metadata, and buildBugDetails()
    // relies on that when it dereferences the metadata. It can still return null when no field is
    // filled in, hence the second test.
    if (ticket.category == TicketCategory::BugReport && ticket.metadata)
        if (QWidget *bug = buildBugDetails(ticket))
            _thread->addWidget(bug);
    if (ticket.description && !ticket.description->isEmpty())
        _thread->addWidget(buildRequestBubble(ticket));
    if (ticket.attachments && !ticket.attachments->isEmpty())
        _thread->addWidget(buildAttachments(ticket));
    const QList<TicketMessage> messages = ticket.messages.value_or(QList<TicketMessage> {});
    // The clock is read once, so the bubbles made in this loop are measured against the same
    // moment.
    const QDateTime now = _scope.read(appClockProvider)->now();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const TicketMessage &message = messages.at(i);
        const bool fromSupport = message.user && message.user->isAdmin;
        TicketMessageBubble::Args args { .message = message,
            .isFromSupport = fromSupport,
            .showAvatar = opensRun(messages, i),
            .onAttachmentTap = [this](const TicketAttachment &a) { openAttachment(a); },
            .onDelete = {},
            .now = now };
        // Deleting is offered on messages that are not from support; on support's the callback
        // stays empty. The id is copied because the click comes long after this loop has ended.
        if (!fromSupport)
            args.onDelete = [this, id = message.id] { deleteMessage(id); };
        _thread->addWidget(new TicketMessageBubble(std::move(args)));
    }
    // Takes up the spare height, so a short thread stays at the top instead of being spread over
    // the page.
    _thread->addStretch(1);

    if (isActive(ticket.status))
        _bars->addWidget(buildStatusBar(true));
    else
        _bars->addWidget(buildStatusBar(false));
    if (ticket.satisfactionRating)
        _bars->addWidget(buildRatingBanner(*ticket.satisfactionRating));
    // For a closed ticket the reply area is hidden, not destroyed, so a draft is still there if
    // the ticket is reopened.
    _reply->setVisible(isActive(ticket.status));
}

// Builds the card at the top of the thread: subject, a row of badges and the creation time in the
// system's time zone. A ticket without a creation time gets no such line.
QWidget *SupportTicketDetailScreen::buildHeader(const SupportTicket &ticket)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setObjectName(u"ticketDetailHeader"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    auto *subject = threadLabel(ticket.subject, theme.text.titleMedium);
    subject->setObjectName(u"ticketDetailSubject"_s);
    QFont bold = subject->font();
    bold.setBold(true);
    subject->setFont(bold);
    column->addWidget(subject);
    auto *badges = new QWidget;
    auto *flow = new ui::FlowLayout(badges, theme.spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    const TicketLook priority = ticketlabels::priority(ticket.priority, l10n);
    const TicketLook status = ticketlabels::status(ticket.status, l10n);
    QWidget *categoryBadge = infoBadge(
        u"category"_s, ticketlabels::category(ticket.category, l10n), theme.colors.secondary);
    categoryBadge->setObjectName(u"ticketDetailCategory"_s);
    QWidget *priorityBadge = infoBadge(priority.iconName, priority.label, priority.color);
    priorityBadge->setObjectName(u"ticketDetailPriority"_s);
    QWidget *statusBadge = infoBadge(u"circle"_s, status.label, status.color);
    statusBadge->setObjectName(u"ticketDetailStatus"_s);
    flow->addWidget(categoryBadge);
    flow->addWidget(priorityBadge);
    flow->addWidget(statusBadge);
    column->addWidget(badges);
    if (ticket.createdAt) {
        auto *when = threadLabel(ticketmessagetexts::fullDate(
                                     ticket.createdAt->toQDateTime(), QTimeZone::systemTimeZone()),
            theme.text.bodySmall);
        when->setObjectName(u"ticketDetailCreated"_s);
        paintText(when, theme.colors.onSurfaceVariant);
        column->addWidget(when);
    }
    return sectionCardOf(
        content, AppGlass::surfaceFill(theme.colors), AppGlass::border(theme.brightness()));
}

// Collects label and value pairs first and builds widgets only if there are any, so a report with
// no known field yields null instead of an empty red card. The caller must have checked that the
// ticket has metadata.
QWidget *SupportTicketDetailScreen::buildBugDetails(const SupportTicket &ticket)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const TicketBugMetadata &metadata = *ticket.metadata;
    QList<std::pair<QString, QString>> entries;
    // The tests ask whether a field is present, not whether it has text. The module goes through
    // moduleName() to become a readable name, while the other three values are shown as written.
    if (metadata.systemModule)
        entries.append(
            { texts::systemModule(l10n), ticketmessagetexts::moduleName(*metadata.systemModule) });
    if (metadata.stepsToReproduce)
        entries.append({ texts::stepsToReproduce(l10n), *metadata.stepsToReproduce });
    if (metadata.expectedBehavior)
        entries.append({ texts::expectedBehavior(l10n), *metadata.expectedBehavior });
    if (metadata.actualBehavior)
        entries.append({ texts::actualBehavior(l10n), *metadata.actualBehavior });
    if (entries.isEmpty())
        return nullptr;
    auto *content = new QWidget;
    content->setObjectName(u"ticketDetailBug"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *heading = threadLabel(texts::bugReportFields(l10n), theme.text.titleSmall);
    paintText(heading, theme.colors.onErrorContainer);
    column->addWidget(heading);
    for (const auto &[label, value] : entries) {
        auto *name = threadLabel(label, theme.text.labelSmall);
        paintText(name, theme.colors.onSurfaceVariant);
        column->addWidget(name);
        column->addWidget(threadLabel(value, theme.text.bodyMedium));
    }
    const QColor red = argb(fixedcolors::kRed500);
    return sectionCardOf(
        content, AppGlass::tintFill(red, theme.brightness()), AppGlass::tintBorder(red));
}

// Shows the ticket's description as if it were the customer's first message, by wrapping it in a
// made-up one. It has no user and no delete action, since it is not a message that could be
// deleted on its own. The files are left out because buildAttachments() shows them below. The
// caller must have checked that a description exists.
QWidget *SupportTicketDetailScreen::buildRequestBubble(const SupportTicket &ticket)
{
    TicketMessage request { .id = u"request"_s,
        .message = *ticket.description,
        .user = std::nullopt,
        .attachments = {},
        .createdAt = ticket.createdAt };
    auto *bubble = new TicketMessageBubble(TicketMessageBubble::Args { .message = request,
        .isFromSupport = false,
        .showAvatar = true,
        .now = _scope.read(appClockProvider)->now() });
    bubble->setObjectName(u"ticketDetailRequest"_s);
    return bubble;
}

QWidget *SupportTicketDetailScreen::buildAttachments(const SupportTicket &ticket)
{
    const ui::Theme &theme = ui::theme();
    auto *holder = new QWidget;
    holder->setObjectName(u"ticketDetailAttachments"_s);
    auto *row = new QHBoxLayout(holder);
    // Lines the files up with the request's text, beside its avatar.
    row->setContentsMargins(0, 0, theme.spacing.xxl + theme.spacing.sm, 0);
    row->addStretch(1);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xs);
    for (const TicketAttachment &attachment : *ticket.attachments) {
        auto *tile = new QToolButton;
        tile->setObjectName(u"ticketAttachment_"_s + attachment.id);
        tile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tile->setIcon(ui::icon(attachment.isImage ? u"image"_s : u"attach_file"_s,
            theme.colors.onPrimaryContainer, 18));
        // The size is optional text, set off from the name by two spaces: "log.txt" with "12 KB"
        // reads "log.txt  12 KB".
        tile->setText(attachment.size ? attachment.filename + u"  "_s + *attachment.size
                                      : attachment.filename);
        tile->setStyleSheet(
            u"QToolButton { background: %1; color: %2; border: none;"
            " border-radius: %3px; padding: %4px; }"_s
                .arg(theme.colors.primaryContainer.name(), theme.colors.onPrimaryContainer.name())
                .arg(int(scaledRadius(CornerRadii::circular(10)).topLeft.width()))
                .arg(theme.spacing.sm));
        // The attachment is captured by copy: the loop variable refers into the ticket passed in,
        // which need not exist any more when the tile is clicked.
        connect(
            tile, &QToolButton::clicked, this, [this, attachment] { openAttachment(attachment); });
        column->addWidget(tile, 0, Qt::AlignRight);
    }
    row->addLayout(column);
    return holder;
}

// One builder for two opposite bars, with the flag choosing object names, colours, icon, texts and
// action together. True gives the green bar whose button calls resolve(), false the orange one
// whose button calls reopen().
QWidget *SupportTicketDetailScreen::buildStatusBar(bool resolve)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const QColor tint = argb(resolve ? fixedcolors::kGreen500 : fixedcolors::kOrange500);
    const QColor ink = argb(resolve ? fixedcolors::kGreen700 : fixedcolors::kOrange700);
    auto *bar = new QWidget;
    bar->setObjectName(resolve ? u"ticketResolveBar"_s : u"ticketReopenBar"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(u"#%1 { background: %2; border-top: 1px solid %3; }"_s.arg(bar->objectName(),
        ui::withAlpha(theme.colors.surface, 0.5).name(QColor::HexArgb),
        theme.colors.outline.name()));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    auto *mark = new QLabel;
    mark->setPixmap(ui::icon(resolve ? u"check_circle"_s : u"replay"_s, tint, 20).pixmap(20, 20));
    row->addWidget(mark);
    row->addWidget(threadLabel(resolve ? texts::markAsResolved(l10n) : texts::stillNeedsHelp(l10n),
                       theme.text.bodyMedium),
        1);
    auto *button = new ui::Button(resolve ? texts::markAsResolved(l10n) : texts::reopenTicket(l10n),
        ui::Button::Variant::Tonal);
    button->setObjectName(resolve ? u"ticketResolve"_s : u"ticketReopen"_s);
    button->setStyleSheet(u"background: %1; color: %2;"_s.arg(
        ui::withAlpha(tint, 0.15).name(QColor::HexArgb), ink.name()));
    connect(button, &QAbstractButton::clicked, this, [this, resolve] {
        // The captured flag has the same name as the method and hides it inside the lambda, so the
        // explicit this-> is needed to call the method.
        if (resolve)
            this->resolve();
        else
            reopen();
    });
    row->addWidget(button);
    return bar;
}

// Draws five stars and fills those up to the rating: a rating of 3 fills stars 1 to 3 and outlines
// 4 and 5. A value below 1 leaves the five outlined and one above 5 fills them, so odd values do
// no harm here.
QWidget *SupportTicketDetailScreen::buildRatingBanner(qint64 rating)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *banner = new QWidget;
    banner->setObjectName(u"ticketRatingBanner"_s);
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(u"#ticketRatingBanner { background: %1; }"_s.arg(
        ui::withAlpha(theme.colors.primaryContainer, 0.3).name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    row->addWidget(threadLabel(texts::yourRating(l10n), theme.text.bodyMedium));
    for (int star = 1; star <= 5; ++star) {
        auto *mark = new QLabel;
        mark->setObjectName(star <= rating ? u"ticketRatingStarFilled"_s : u"ticketRatingStar"_s);
        mark->setPixmap(ui::icon(
            star <= rating ? u"star"_s : u"star_border"_s, argb(fixedcolors::kAmber500), 18)
                            .pixmap(18, 18));
        row->addWidget(mark);
    }
    row->addStretch(1);
    return banner;
}

// Downloads the file into the app's folder, then shows a picture in the viewer or offers another
// file for saving. If the screen goes away during the download, the file stays in the folder and
// neither step nor an error message follows.
void SupportTicketDetailScreen::openAttachment(const TicketAttachment &attachment)
{
    const QString folder = _scope.read(fileCopiesFolderProvider) + u"/support_attachments"_s;
    const QString name = attachmentFileName(attachment.filename);
    // The lambda captures nothing and receives what it needs as parameters. Parameters are kept in
    // the coroutine's frame, whereas captures would live in the temporary lambda, which is gone
    // once the coroutine first suspends. The other coroutines below are written this way for the
    // same reason.
    [](QPointer<SupportTicketDetailScreen> self, std::shared_ptr<TicketDetailNotifier> holder,
        FileDownloadHelper::SaveLocationChooser chooser, bool isImage, QString attachmentId,
        QString folder, QString name) -> QCoro::Task<> {
        // Over the window rather than the screen: it closes when the download ends, also when
        // the screen has gone meanwhile.
        QPointer<ui::Dialog> progress = new DownloadProgressDialog(
            texts::download(pageTexts(self)) + u"..."_s, self->window());
        progress->open();
        // May be called more than once: after the first call the pointer is null and the next
        // returns at once. It is null as well if the window took the dialog down with it.
        const auto closeProgress = [&progress] {
            if (!progress)
                return;
            progress->done(QDialog::Accepted);
            progress->deleteLater();
            progress = nullptr;
        };
        // The failure is only noted in the catch block, so the progress card is closed before the
        // error is shown.
        bool failed = false;
        try {
            // The file lands in the user's own folder first; the user then picks where a copy
            // goes. No file from a ticket is handed to another program: the server's name and
            // its word that it is a picture could make one run.
            FileDownloadHelper helper(folder, chooser);
            // mkpath() also makes missing parent folders and succeeds when the folder is already
            // there, so a second download passes this step.
            if (!QDir().mkpath(folder))
                throw std::runtime_error("the attachments folder cannot be made");
            // Only the owner may read, write or enter the folder. On Unix a directory needs the
            // execute bit to be entered, so leaving it out would make the files inside
            // unreachable.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QString local = folder + u"/"_s + name;
            auto downloading = holder->downloadAttachment(attachmentId, local);
            co_await std::move(downloading);
            // Closed here already, not just at the end, so that the card does not stay up over the
            // viewer or the choice of where to save.
            closeProgress();
            QFile file(local);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("the downloaded attachment cannot be read");
            const QByteArray bytes = file.readAll();
            file.close();
            // The server's picture flag only picks between the viewer and saving. A file wrongly
            // flagged as a picture still reaches the viewer, which shows its broken-image mark and
            // keeps the save action.
            if (self && isImage) {
                QPointer<SupportTicketDetailScreen> screen = self;
                // The save action runs when the user asks for it, after this coroutine may have
                // finished, so it carries its own copies and makes a new helper. Copying the bytes
                // is cheap, as QByteArray shares its data until it is changed.
                AttachmentImageViewer::open(
                    self, bytes, name, [screen, folder, chooser, bytes, name] {
                        // The outer try no longer covers this code when the action is run from the
                        // viewer, and an exception must not escape into Qt's event handling. The
                        // error is shown on the screen if it still exists, otherwise dropped.
                        try {
                            FileDownloadHelper(folder, chooser).deliverBytes(bytes, name);
                        } catch (...) {
                            if (screen)
                                SnackBarHelper::showError(
                                    screen, texts::errorLoadingData(pageTexts(screen)));
                        }
                    });
            } else if (self) {
                helper.deliverBytes(bytes, name);
            }
        } catch (...) {
            // A folder that cannot be made, a failed download, an unreadable file and a failed
            // save end up here alike, so the user gets the same general message for each.
            failed = true;
        }
        closeProgress();
        if (self && failed)
            SnackBarHelper::showError(self, texts::errorLoadingData(pageTexts(self)));
    }(QPointer(this), _scope.notifier(ticketDetailProvider(_args.ticketId)),
                                          _scope.read(fileSaveChooserProvider), attachment.isImage,
                                          attachment.id, folder, name);
}

// Asks first and deletes only after a yes. Just a failure is reported; success brings no message
// of its own.
void SupportTicketDetailScreen::deleteMessage(const QString &messageId)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteMessage(l10n), texts::deleteMessageConfirm(l10n),
        ConfirmationDialog::deleteOptions(this), [this, messageId] {
            [](QPointer<SupportTicketDetailScreen> self,
                std::shared_ptr<TicketDetailNotifier> holder, QString id) -> QCoro::Task<> {
                // The notifier is held by the coroutine, so the deletion can finish although the
                // screen has closed. The screen must be tested again after the wait, before
                // anything is shown on it.
                const bool done = co_await holder->deleteMessage(id);
                if (self && !done)
                    SnackBarHelper::showError(self, texts::errorDeletingMessage(pageTexts(self)));
            }(QPointer(this), _scope.notifier(ticketDetailProvider(_args.ticketId)), messageId);
        });
}

// Asks for confirmation, then has the notifier resolve the ticket and reports either outcome. The
// bars are not touched here: they change when the provider delivers the ticket with its new
// status.
void SupportTicketDetailScreen::resolve()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::markAsResolved(l10n),
        texts::confirmResolveTicket(l10n),
        ConfirmationDialogOptions {
            .confirmLabel = texts::markAsResolved(l10n), .iconName = u"check_circle"_s },
        [this] {
            [](QPointer<SupportTicketDetailScreen> self,
                std::shared_ptr<TicketDetailNotifier> holder) -> QCoro::Task<> {
                const bool done = co_await holder->resolveTicket();
                if (!self)
                    co_return;
                const AppLocalizations l10n = pageTexts(self);
                if (done)
                    SnackBarHelper::showSuccess(self, texts::ticketResolvedSuccess(l10n));
                else
                    SnackBarHelper::showError(self, texts::errorGeneric(l10n));
            }(QPointer(this), _scope.notifier(ticketDetailProvider(_args.ticketId)));
        });
}

// Uses a dialog of its own instead of the plain confirmation because it also takes an optional
// reason. As in resolve(), the thread and bars follow from the provider's next state.
void SupportTicketDetailScreen::reopen()
{
    [](QPointer<SupportTicketDetailScreen> self,
        std::shared_ptr<TicketDetailNotifier> holder) -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(self);
        auto *dialog = new ui::Dialog(texts::reopenTicket(l10n), self);
        dialog->setObjectName(u"ticketReopenDialog"_s);
        dialog->setMessage(texts::reopenReason(l10n));
        auto *reason = new ui::TextArea(texts::commentOptional(l10n), 3);
        reason->setObjectName(u"ticketReopenReason"_s);
        dialog->contentLayout()->addWidget(reason);
        dialog->addAction(
            texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
        dialog
            ->addAction(
                texts::reopenTicket(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
            ->setObjectName(u"ticketReopenConfirm"_s);
        // The answer has two layers: no value means the dialog was not accepted, while an empty
        // text means it was accepted without a reason. The field is read through the pointer on
        // acceptance, while the dialog still holds it.
        auto answering = answerOf<std::optional<QString>>(
            dialog, whenAccepted([reason](auto &) { return reason->text().trimmed(); }));
        const std::optional<QString> answer = co_await std::move(answering);
        if (!self || !answer)
            co_return;
        // An empty reason is passed on as no reason. Typing only blanks and confirming gives ""
        // after trimming, so the ticket is reopened with no value; cancelling has already returned
        // above and sends nothing.
        const std::optional<QString> given
            = answer->isEmpty() ? std::nullopt : std::optional<QString>(*answer);
        const bool done = co_await holder->reopenTicket(given);
        if (!self)
            co_return;
        if (done)
            SnackBarHelper::showSuccess(self, texts::ticketReopenedSuccess(l10n));
        else
            SnackBarHelper::showError(self, texts::errorGeneric(l10n));
    }(QPointer(this), _scope.notifier(ticketDetailProvider(_args.ticketId)));
}

// Asks for one to five stars and an optional comment, then sends both. The dialog answers only
// with the comment, so the star count travels separately in a shared value.
void SupportTicketDetailScreen::rate()
{
    [](QPointer<SupportTicketDetailScreen> self,
        std::shared_ptr<TicketDetailNotifier> holder) -> QCoro::Task<> {
        const AppLocalizations l10n = pageTexts(self);
        auto *dialog = new ui::Dialog(texts::rateSupport(l10n), self);
        dialog->setObjectName(u"ticketRatingDialog"_s);
        dialog->setMessage(texts::rateSupportDescription(l10n));
        // Zero stands for no star chosen yet. The click handlers each hold a share of the value,
        // so it stays valid for as long as either they or this coroutine need it.
        auto chosen = std::make_shared<int>(0);
        auto *stars = new QWidget;
        auto *row = new QHBoxLayout(stars);
        row->addStretch(1);
        QList<ui::IconButton *> buttons;
        for (int star = 1; star <= 5; ++star) {
            auto *button = new ui::IconButton(u"star_border"_s);
            button->setObjectName(u"ticketRatingStar_"_s + QString::number(star));
            buttons.append(button);
            row->addWidget(button);
        }
        row->addStretch(1);
        dialog->contentLayout()->addWidget(stars);
        auto *comment = new ui::TextArea(texts::commentOptional(l10n), 3);
        comment->setObjectName(u"ticketRatingComment"_s);
        dialog->contentLayout()->addWidget(comment);
        dialog->addAction(
            texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
        ui::Button *submit = dialog->addAction(
            texts::submit(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
        submit->setObjectName(u"ticketRatingSubmit"_s);
        // Submitting is blocked until a star is clicked, since the comment may be left out but the
        // rating may not.
        submit->setEnabled(false);
        // A second loop is needed because each handler copies the list of buttons and the submit
        // button. Connected in the first loop, the handler of star 1 would have got a list holding
        // just that one button.
        for (int star = 1; star <= 5; ++star)
            QObject::connect(buttons.at(star - 1), &QAbstractButton::clicked, dialog,
                [star, chosen, buttons, submit] {
                    *chosen = star;
                    // Repaints the whole row, so a lower choice also clears stars filled before.
                    // Stars count from 1 and the list from 0: choosing 3 fills indexes 0, 1 and 2
                    // and leaves 3 and 4 outlined.
                    for (int i = 0; i < buttons.size(); ++i)
                        buttons.at(i)->setIconName(i < star ? u"star"_s : u"star_border"_s);
                    submit->setEnabled(true);
                });
        auto answering = answerOf<std::optional<QString>>(
            dialog, whenAccepted([comment](auto &) { return comment->text().trimmed(); }));
        const std::optional<QString> answer = co_await std::move(answering);
        // Stops when the screen is gone, the dialog was cancelled or no star was chosen. The last
        // test backs up the disabled button, so a rating of 0 is not sent even if the dialog is
        // accepted another way.
        if (!self || !answer || *chosen < 1)
            co_return;
        const std::optional<QString> given
            = answer->isEmpty() ? std::nullopt : std::optional<QString>(*answer);
        const bool done = co_await holder->rateTicket(given, *chosen);
        if (!self)
            co_return;
        if (done)
            SnackBarHelper::showSuccess(self, texts::thankYouForFeedback(l10n));
        else
            SnackBarHelper::showError(self, texts::errorSubmittingRating(l10n));
    }(QPointer(this), _scope.notifier(ticketDetailProvider(_args.ticketId)));
}

// Opens the same screen in a dialog with the given draft and files. The reply area's reopen
// callback uses it to bring a reply back up. With no widget to open over, it returns and the
// passed draft is not shown.
void SupportTicketDetailScreen::showDetailDialog(state::Scope &scope, QWidget *over,
    QString ticketId, QList<PendingAttachment> attachments, QString text)
{
    if (!over)
        return;
    auto *dialog = new ui::Dialog(QString(), over->window());
    dialog->setObjectName(u"ticketDetailDialog"_s);
    // A click outside must not throw away the reply being written; the close button and the leave
    // callback are the ways out provided here.
    dialog->setDismissible(false);
    // Nothing else keeps the dialog, so it deletes itself on closing and takes the screen inside,
    // its child, with it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The leave callback may be called after the dialog has been closed and deleted; the guarded
    // pointer then turns it into a no-op.
    const QPointer<ui::Dialog> closing(dialog);
    // The dialog serves as the screen's navigator, so a reply reopened from here appears over this
    // dialog while it exists. The scope is passed on by reference and has to outlive the dialog.
    dialog->contentLayout()->addWidget(new SupportTicketDetailScreen(scope,
        Args { .ticketId = ticketId,
            .initialMessage = std::move(text),
            .initialAttachments = std::move(attachments),
            .navigator = dialog,
            .leave =
                [closing] {
                    if (closing)
                        closing->done(QDialog::Rejected);
                } },
        dialog));
    dialog->addAction(
        texts::close(pageTexts(over)), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    // open() returns at once, so the caller goes on while the dialog is still up.
    dialog->open();
}
