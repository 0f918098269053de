/*
 * Shows one task's comments above an input field and keeps them in step with the user's own posts
 * and deletions. _comments and _loading decide what is shown; code that changes them calls
 * render(), which rebuilds the body as a loader, an empty notice or the list. Loading, posting and
 * deleting go through taskWritesProvider, and their results come back later in callbacks.
 * showTaskDiscussionSheet() puts the widget into a bottom sheet, which closes on closeRequested.
 */
#include "presentation/common/tasks/task_discussion_sheet.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/utils/time/app_clock.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/tasks/task_comment_bubble.h"
#include "presentation/common/tasks/task_priority_bar.h"
#include "presentation/common/tasks/task_writes_holder.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDiscussionHeight = 0.6;

// Comments name the people they mention by their ids as text.
std::optional<QStringList> idTexts(const std::optional<QList<qint64>> &ids)
{
    // No list and an empty list stay two different things on the way through.
    if (!ids)
        return std::nullopt;
    QStringList texts;
    for (const qint64 id : *ids)
        texts.append(QString::number(id));
    return texts;
}

// The way back from idTexts(), used to refill the input after a failed post: 42 became "42" and is
// 42 again.
std::optional<QList<qint64>> idNumbers(const std::optional<QStringList> &ids)
{
    if (!ids)
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString &id : *ids)
        numbers.append(id.toLongLong());
    return numbers;
}

} // namespace

// The scope is kept by reference and must outlive the sheet. The user id is read once. The options
// of _input use _userId and _l10n, which therefore have to stay declared before it.
TaskDiscussionSheet::TaskDiscussionSheet(state::Scope &scope, Task task, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _task(std::move(task))
    , _l10n(AppLocalizations::of(parent))
    , _userId(scope.read(signedInUserIdProvider).value_or(QString()))
    , _body(new QStackedLayout)
    , _scroll(new QScrollArea(this))
    , _list(new QWidget)
    , _input(new ChatInput(
          { .onSendText
              = [this](const QString &text,
                    const std::optional<QList<qint64>> &ids) { sendComment(text, idTexts(ids)); },
              .enableMentions = true,
              .currentUserId = _userId,
              .hintText = texts::writeAComment(_l10n) },
          _l10n, {}, this))
{
    setObjectName(u"taskDiscussionSheet"_s);
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildHeader());
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of _list, which was created without a parent.
    _scroll->setWidget(_list);
    // Passing _list installs the layout on it; render() relies on finding a QVBoxLayout there.
    new QVBoxLayout(_list);
    column->addLayout(_body, 1);
    column->addWidget(_input);
    // Loading starts only now because the callbacks use _body, the list's layout and _input. Until
    // the comments arrive, render() shows the loader.
    loadComments();
    loadMembers();
    render();
}

QWidget *TaskDiscussionSheet::buildHeader()
{
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(new IconView(u"chat_bubble_outline"_s, 20, ui::theme().colors.primary, header));
    auto *title = new QLabel(texts::discussion(_l10n), header);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    top->addWidget(title, 1);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, header);
    close->setObjectName(u"taskDiscussionClose"_s);
    close->setToolTip(texts::close(_l10n));
    connect(close, &ui::IconButton::clicked, this, &TaskDiscussionSheet::closeRequested);
    top->addWidget(close);
    column->addLayout(top);
    auto *line = new QHBoxLayout;
    line->addWidget(taskPriorityBar(_task.priority, 20, header));
    auto *name = new QLabel(header);
    name->setObjectName(u"taskDiscussionTitle"_s);
    name->setTextFormat(Qt::PlainText);
    // The title is shortened once, to 480 pixels by the label's font metrics, and does not follow
    // later changes of size.
    name->setText(name->fontMetrics().elidedText(_task.title, Qt::ElideRight, 480));
    line->addWidget(name, 1);
    column->addLayout(line);
    return header;
}

// The sheet can be closed while the request runs, so the coroutine and the error handler hold a
// QPointer and check it before they touch a member. Success and failure both clear _loading;
// otherwise the loader would stay.
void TaskDiscussionSheet::loadComments()
{
    const auto writes = _scope.notifier(taskWritesProvider);
    QPointer<TaskDiscussionSheet> self(this);
    runForOwner(
        this,
        [self, writes, id = _task.id]() -> QCoro::Task<void> {
            auto loading = writes->comments(id);
            const QList<TaskComment> comments = co_await std::move(loading);
            if (!self)
                co_return;
            self->_comments = comments;
            self->_loading = false;
            self->render();
        },
        // A thread that does not load shows as empty, without a message.
        [self](std::exception_ptr) {
            if (!self)
                return;
            self->_loading = false;
            self->render();
        });
}

// Without a current company nothing is watched, and the input gets no members to offer.
void TaskDiscussionSheet::loadMembers()
{
    const std::optional<QString> companyId = _scope.read(currentCompanyIdProvider);
    if (!companyId)
        return;
    _members = state::watch(_scope, teamMembersProvider(*companyId), this,
        [this](const state::AsyncValue<QList<TeamMember>> &members) {
            // Read once: a failure leaves the list empty and mentions off.
            if (members.hasValue())
                _input->setMentionMembers(members.value());
        });
}

// Empties the body, then adds exactly one page for the present state.
void TaskDiscussionSheet::render()
{
    while (_body->count() > 0) {
        QWidget *page = _body->widget(0);
        _body->removeWidget(page);
        // _scroll is a member that later calls use again. The loader and the empty notice are made
        // anew each time, and removeWidget() does not delete them.
        if (page != _scroll)
            page->deleteLater();
    }
    if (_loading) {
        _body->addWidget(new AppLoader(40, {}, this));
        return;
    }
    if (_comments.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"forum"_s,
                                         .title = texts::noCommentsYet(_l10n),
                                         .message = texts::startDiscussion(_l10n),
                                         .compact = true },
            this);
        empty->setObjectName(u"taskDiscussionEmpty"_s);
        _body->addWidget(empty);
        return;
    }
    auto *layout = static_cast<QVBoxLayout *>(_list->layout());
    // takeAt() hands over the item but does not delete its widget, so both are deleted here. The
    // closing stretch has no widget, and deleting null does nothing.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // One reading of the clock serves all bubbles, so their ages are measured from the same
    // moment.
    const QDateTime now = _scope.read(appClockProvider)->now();
    // The delete callback copies the id, since _comments can change before the user presses the
    // button.
    for (const TaskComment &comment : _comments) {
        layout->addWidget(new TaskCommentBubble(
            comment, comment.userId == _userId, now, _l10n,
            [this, id = comment.id] { deleteComment(id); }, _list));
    }
    layout->addStretch();
    _body->addWidget(_scroll);
    // The scroll bar's maximum is right only once the new bubbles are laid out, so the jump to the
    // end waits for the event loop. The sheet may be gone by then, hence the QPointer.
    QTimer::singleShot(0, _scroll, [scroll = QPointer(_scroll)] {
        if (scroll)
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    });
}

void TaskDiscussionSheet::sendComment(
    const QString &text, const std::optional<QStringList> &mentionedIds)
{
    // Trimming serves only the test for blank text; the text is posted as typed. _sending is set
    // before the request starts and cleared by both outcomes, so a failed post does not block the
    // next one.
    if (_sending || text.trimmed().isEmpty())
        return;
    _sending = true;
    const auto writes = _scope.notifier(taskWritesProvider);
    runAction<TaskComment>(
        this,
        [writes, id = _task.id, text, mentionedIds] {
            return writes->addComment(id, text, mentionedIds);
        },
        [this](TaskComment comment) {
            _sending = false;
            // Adds the comment that addComment() returned, so the thread needs no reload and the
            // new entry has the id that deletion uses.
            _comments.append(std::move(comment));
            render();
        },
        [this, text, mentionedIds](std::exception_ptr) {
            _sending = false;
            // What the user wrote is not lost: it goes back into the field.
            _input->restore(text, idNumbers(mentionedIds));
        });
}

// Nothing is sent until the user confirms. The comment leaves the list only in the done callback,
// so a failed request leaves the thread as it was. It is found by id rather than by position,
// because the list may have changed in the meantime; if the id is gone already, nothing is
// removed.
void TaskDiscussionSheet::deleteComment(const QString &commentId)
{
    ConfirmationDialog::askThen(this, texts::deleteComment(_l10n),
        texts::confirmDeleteComment(_l10n), ConfirmationDialog::deleteOptions(this),
        [this, commentId] {
            const auto writes = _scope.notifier(taskWritesProvider);
            runAction(this,
                [writes, id = _task.id, commentId] { return writes->deleteComment(id, commentId); },
                { .done = [this, commentId] {
                    _comments.removeIf([&commentId](const TaskComment &comment) {
                        return comment.id == commentId;
                    });
                    render();
                    SnackBarHelper::showSuccess(this, texts::commentDeleted(pageTexts(this)));
                } });
        });
}

// Does nothing without a context. open() returns while the sheet is still shown, so no caller is
// left to delete it; WA_DeleteOnClose takes care of that, also when the close button leads to
// reject().
void showTaskDiscussionSheet(QWidget *context, state::Scope &scope, const Task &task)
{
    if (!context)
        return;
    auto *content = new TaskDiscussionSheet(scope, task, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kDiscussionHeight, true);
    QObject::connect(content, &TaskDiscussionSheet::closeRequested, sheet, &QDialog::reject);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}
