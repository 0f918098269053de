/*
 * Lets the user pick one approver or all of them, add a comment and load a preview of the e-mail,
 * then hands these choices back; the submission itself is the caller's. The static `ask` opens the
 * dialog and yields a request only on acceptance. Picking someone else hides the preview and
 * advances a counter, by which a reply requested for an earlier choice is recognised and dropped.
 * Whenever the preview is updated, the dialog is placed again, and surfaceGeometry then fits the
 * scrolling content to the window.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_approval_request_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "data/models/quotes/quote_requests.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/decisions/quote_decision_dialogs.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"
#include "presentation/features/quotes/quote_page/send/quote_email_preview_reply.h"
#include "presentation/features/quotes/quote_page/send/quote_send_options.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/divider.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewSpinner = 16;
constexpr int kPreviewIcon = 18;
// Fixed, so that the length of the mail does not change the height of the dialog.
constexpr int kPreviewHtmlHeight = 300;
// The room a dialog leaves above and below it.
constexpr int kDialogMargin = 24;

/// One choice of approver: its radio button named `name`, the title above the detail, and the
/// person's picture at the side when given.
QWidget *approverChoice(const QString &title, const QString &detail, QWidget *picture,
    const QString &name, ui::RadioButton **radio)
{
    // The radio button has no text of its own, since the title and detail beside it have to wrap.
    // It is handed out through `radio` for the caller to group and connect, while the row owns it.
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    *radio = new ui::RadioButton({}, row);
    (*radio)->setObjectName(name);
    line->addWidget(*radio, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    texts->addWidget(heading);
    auto *below = new QLabel(detail);
    below->setWordWrap(true);
    keepMutedText(below);
    texts->addWidget(below);
    line->addLayout(texts, 1);
    // The choice for all approvers passes null here and gets no picture.
    if (picture)
        line->addWidget(picture);
    return row;
}

/// A line of the preview: an icon, the label and ": ", then the value in bold in `value`.
QWidget *previewLine(
    const QString &icon, const QString &label, int maxLines, ElidedLine **value, QWidget *box)
{
    // The value starts empty and is handed out through `value`, because showPreview fills it again
    // for each reply.
    auto *row = new QWidget(box);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.sm);
    line->addWidget(
        new IconView(icon, kPreviewIcon, ui::theme().colors.onSurfaceVariant), 0, Qt::AlignTop);
    auto *name = new QLabel(label + u": "_s);
    keepMutedText(name);
    line->addWidget(name, 0, Qt::AlignTop);
    *value = new ElidedLine({}, maxLines);
    QFont bold = (*value)->font();
    bold.setBold(true);
    (*value)->setFont(bold);
    line->addWidget(*value, 1);
    return row;
}

/// The preview in the backend's reply (its `data`, or the reply itself); none when the reply
/// holds no object.
std::optional<ApprovalEmailPreview> previewOf(const nlohmann::ordered_json &reply)
{
    const nlohmann::ordered_json &body = quoteEmailPreviewBody(reply);
    if (!body.is_object())
        return std::nullopt;
    // Each text can be missing on its own; showPreview then hides only the widget that belongs to
    // it.
    return ApprovalEmailPreview { .recipientEmail = quoteEmailPreviewText(body, "recipient_email"),
        .subject = quoteEmailPreviewText(body, "subject"),
        .html = quoteEmailPreviewText(body, "html") };
}

} // namespace

QuoteApprovalRequestDialog::QuoteApprovalRequestDialog(
    state::Scope &scope, QString quoteId, const QList<TeamMember> &approvers, QWidget *parent)
    : ui::Dialog(texts::submitForApproval(pageTexts(parent)), parent)
    , _scope(scope)
    , _quoteId(std::move(quoteId))
{
    setObjectName(u"submitForApprovalDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new InfoBanner({ .message = texts::submitForApprovalExplanation(l10n),
        .title = texts::whatHappensNext(l10n),
        .type = InfoBannerType::info }));
    auto *choose = new QLabel(texts::selectApproverDescription(l10n));
    choose->setWordWrap(true);
    column->addWidget(choose);
    // Built before the comment field and the preview box, so nothing that runs while the choices
    // are made may touch `_comment` or `_preview`.
    column->addWidget(approverChoices(approvers));
    column->addWidget(new ui::Divider);
    _comment = approvalCommentField(l10n);
    column->addWidget(_comment);
    _previewButton
        = new ui::Button(texts::previewEmailTemplate(l10n), ui::Button::Variant::Outlined);
    _previewButton->setObjectName(u"approvalPreviewEmail"_s);
    _previewButton->setIconName(u"visibility"_s);
    _previewSpinner = new AppLoader(kPreviewSpinner, {}, _previewButton);
    _previewSpinner->hide();
    _previewButton->setIconCover(_previewSpinner);
    connect(_previewButton, &ui::Button::clicked, this, &QuoteApprovalRequestDialog::fetchPreview);
    column->addWidget(_previewButton, 0, Qt::AlignLeft);
    column->addWidget(previewBox());
    _scroll = quoteSendScrolling(content);
    // Only a starting value: surfaceGeometry sets the real height each time the dialog is placed.
    _scroll->setFixedHeight(0);
    // On the dialog's own surface.
    _scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    contentLayout()->addWidget(_scroll, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"submitForApprovalCancel"_s);
    addAction(texts::submit(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"submitForApprovalConfirm"_s);
}

QWidget *QuoteApprovalRequestDialog::approverChoices(const QList<TeamMember> &approvers)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *choices = new QWidget;
    auto *list = new QVBoxLayout(choices);
    list->setContentsMargins(0, 0, 0, 0);
    // Each radio button stands in a row of its own, so a group makes them exclusive.
    auto *group = new QButtonGroup(choices);
    // The id is captured by value because the connection outlives the loop below. Switching from
    // one person to another fires `toggled` on both buttons, and only the one turned on may set
    // the approver.
    const auto add = [&](QWidget *row, ui::RadioButton *radio, std::optional<QString> id) {
        list->addWidget(row);
        group->addButton(radio);
        connect(radio, &ui::RadioButton::toggled, this, [this, id](bool on) {
            if (on)
                chooseApprover(id);
        });
    };
    // The first choice stands for everyone.
    ui::RadioButton *all = nullptr;
    QWidget *everyone = approverChoice(texts::allApprovers(l10n),
        texts::allApproversDescription(l10n), nullptr, u"approverChoice_all"_s, &all);
    add(everyone, all, std::nullopt);
    // This fires `toggled` with an empty id, which equals the initial `_approverId`, so
    // chooseApprover returns before it reaches the preview box, which is not built yet.
    all->setChecked(true);
    // `user` is read unchecked, so the list may hold only members with an account, as
    // quoteApprovers ensures.
    for (const TeamMember &approver : approvers) {
        ui::RadioButton *radio = nullptr;
        QWidget *row = approverChoice(approver.user->name, approver.user->email,
            UserAvatar::small(approver.user->avatar.value_or(QString()), approver.user->name),
            u"approverChoice_"_s + approver.userId, &radio);
        add(row, radio, approver.userId);
    }
    return choices;
}

QWidget *QuoteApprovalRequestDialog::previewBox()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // The look is given as a function, so the colours are taken from the theme when it is called
    // and not fixed at construction.
    _preview = new QuoteRoundedBox([] {
        return QuoteRoundedBox::Look { ui::theme().colors.surfaceContainerLow,
            ui::theme().colors.outlineVariant };
    });
    _preview->setObjectName(u"approvalEmailPreview"_s);
    auto *column = new QVBoxLayout(_preview);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->setSpacing(ui::theme().spacing.sm);
    _recipientLine = previewLine(u"email"_s, texts::recipientLabel(l10n), 1, &_recipient, _preview);
    _recipient->setObjectName(u"approvalPreviewRecipient"_s);
    column->addWidget(_recipientLine);
    _subjectLine = previewLine(u"subject"_s, texts::emailSubject(l10n), 2, &_subject, _preview);
    _subject->setObjectName(u"approvalPreviewSubject"_s);
    column->addWidget(_subjectLine);
    _html = new HtmlPreviewWidget(l10n, std::nullopt);
    _html->setObjectName(u"approvalPreviewHtml"_s);
    _html->setFixedHeight(kPreviewHtmlHeight);
    column->addWidget(_html);
    // A hidden widget takes no room in its layout, so the dialog stays short until a preview has
    // arrived.
    _preview->hide();
    return _preview;
}

// The content takes the height it needs at the dialog's width, and scrolls once the dialog
// would stand taller than the window leaves room for.
QRect QuoteApprovalRequestDialog::surfaceGeometry(const QSize &overlay) const
{
    // The base class decides the horizontal position and the width; only the height and the
    // vertical position are worked out here.
    const QRect natural = ui::Dialog::surfaceGeometry(overlay);
    // heightForWidth gives -1 when the height does not depend on the width, and the size hint is
    // used then.
    const int hinted = surface()->heightForWidth(natural.width());
    // What the surface needs apart from the scroll area. The area's current height is taken off
    // because the hint includes it; otherwise each placement would add the last one's height
    // again. With a hint of 552 and an area of 352, this gives 200.
    const int around = (hinted > 0 ? hinted : surface()->sizeHint().height()) - _scroll->height();
    const QMargins card = contentLayout()->parentWidget()->layout()->contentsMargins();
    QWidget *content = _scroll->widget();
    // The content sits inside the card's margins, so its wrapped texts must be measured at the
    // narrower width.
    const int contentWidth = natural.width() - card.left() - card.right();
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(contentWidth)
                                                    : content->sizeHint().height();
    const int room = overlay.height() - 2 * kDialogMargin - around;
    // With 200 around the area and a window height of 600, room is 600 - 48 - 200 = 352: content
    // needing 500 gets 352 and scrolls, and the dialog is 552 high at y = 24. At a window height
    // of 900 it gets its full 500. In a very low window room turns negative, and the area shrinks
    // to 0. Though the method is const, it resizes the area, as the height below builds on it.
    _scroll->setFixedHeight(qMax(0, qMin(needed, room)));
    const int height = around + _scroll->height();
    return { natural.x(), (overlay.height() - height) / 2, natural.width(), height };
}

// The comment is returned as typed and may be empty; submitQuoteFromPage turns an empty one into
// none.
QuoteApprovalRequest QuoteApprovalRequestDialog::request() const
{
    return { .approverId = _approverId, .comment = _comment->text() };
}

// An unchanged choice returns early, which keeps a preview already shown and also covers the first
// check made during construction.
void QuoteApprovalRequestDialog::chooseApprover(const std::optional<QString> &approverId)
{
    if (approverId == _approverId)
        return;
    _approverId = approverId;
    // Marks the replies still under way as outdated, since they were requested for the previous
    // approver. The preview on show goes for the same reason.
    ++_choice;
    showPreview(std::nullopt);
}

void QuoteApprovalRequestDialog::fetchPreview()
{
    // Disables the button, so that a second click cannot start another fetch before this one has
    // ended.
    setFetching(true);
    QuoteEmailPreviewRequest request;
    request.type = u"approval_request"_s;
    request.approverId = _approverId;
    const QString comment = _comment->text();
    if (!comment.isEmpty())
        request.comment = comment;
    auto notifier = _scope.notifier(quotesProvider);
    const QString quoteId = _quoteId;
    // The counter as it stands at the request. If it is 2 now and the user picks someone else,
    // `_choice` becomes 3 and the reply for 2 is not shown.
    const int choice = _choice;
    // The task works on copies and reaches the dialog only through the QPointer, because the
    // dialog can be closed and destroyed before the reply comes.
    runForOwner(
        this, [self = QPointer(this), notifier, quoteId, request, choice]() -> QCoro::Task<void> {
            std::optional<ApprovalEmailPreview> preview;
            try {
                preview = previewOf(co_await notifier->quoteEmailPreview(quoteId, request));
            } catch (const std::exception &error) {
                // The box hides; submitting does not depend on it.
                debugLog(u"No approval e-mail preview: "_s + QString::fromUtf8(error.what()));
            }
            if (!self)
                co_return;
            // Done before the counters are compared, as the button has to come back even when the
            // reply is outdated.
            self->setFetching(false);
            // After a failed fetch `preview` is still empty, so this also hides a preview left
            // from an earlier one.
            if (choice == self->_choice)
                self->showPreview(preview);
        });
}

void QuoteApprovalRequestDialog::showPreview(const std::optional<ApprovalEmailPreview> &preview)
{
    _preview->setVisible(preview.has_value());
    if (!preview) {
        placeOnceLaidOut();
        return;
    }
    _recipientLine->setVisible(preview->recipientEmail.has_value());
    // A missing text is cleared as well as hidden, so nothing of an earlier preview stays in the
    // line.
    _recipient->setFullText(preview->recipientEmail.value_or(QString()));
    _subjectLine->setVisible(preview->subject.has_value());
    _subject->setFullText(preview->subject.value_or(QString()));
    _html->setVisible(preview->html.has_value());
    _html->setHtml(preview->html);
    placeOnceLaidOut();
}

// Passing `this` as the timer's context drops the call if the dialog is destroyed before the event
// loop gets to it.
void QuoteApprovalRequestDialog::placeOnceLaidOut()
{
    // The content's new height is known once its layouts have heard of the change.
    QTimer::singleShot(0, this, [this] { placeSurface(); });
}

void QuoteApprovalRequestDialog::setFetching(bool fetching)
{
    _previewButton->setEnabled(!fetching);
    _previewSpinner->setVisible(fetching);
}

// The id and the list are taken by value, so they stay valid while the coroutine waits. The scope
// is a reference that the dialog uses for its previews, so it must outlive the dialog.
QCoro::Task<std::optional<QuoteApprovalRequest>> QuoteApprovalRequestDialog::ask(
    QWidget *context, state::Scope &scope, QString quoteId, QList<TeamMember> approvers)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog
        = new QuoteApprovalRequestDialog(scope, std::move(quoteId), approvers, context->window());
    // The choices are read from the dialog at the moment it is accepted; any other way of closing
    // gives nullopt, on which submitQuoteFromPage stops.
    auto answering = answerOf<std::optional<QuoteApprovalRequest>>(
        dialog, whenAccepted([](QuoteApprovalRequestDialog &view) { return view.request(); }));
    co_return co_await std::move(answering);
}
