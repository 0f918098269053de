/*
 * Shows one comment with its author, age and text on a tinted bubble, and a delete button if it is
 * marked as own. The constructor builds the child widgets once and keeps neither the comment nor
 * the time, so a change in either needs a new bubble. The shape behind the text is painted later
 * by paintEvent, which takes its place from the laid out _bubble widget.
 */
#include "presentation/common/tasks/task_comment_bubble.h"

#include "template_text/qstring_text.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/tasks/task_comment_text.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kBubbleOpacity = 0.5;
constexpr qreal kBubbleRadius = 10;

QString bodyHtml(const TaskComment &comment)
{
    // Tells commentRuns whether the comment lists mentioned users; a missing list and an empty one
    // count the same.
    const bool mentions = comment.mentionedUserIds && !comment.mentionedUserIds->isEmpty();
    QString html;
    for (const CommentRun &run : commentRuns(comment.body, mentions)) {
        // Escaping comes first, since the reverse order would escape the inserted line breaks as
        // well.
        const QString text = templatetext::escapedHtml(run.text).replace(u'\n', u"<br>"_s);
        html += run.mention ? u"<b>"_s + text + u"</b>"_s : text;
    }
    return html;
}

} // namespace

// onDelete is called only through the delete button, which exists when own is true; it must then
// be callable, as an empty std::function throws when called.
TaskCommentBubble::TaskCommentBubble(const TaskComment &comment, bool own, const QDateTime &now,
    const AppLocalizations &l10n, std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent)
    , _own(own)
{
    setObjectName(u"taskCommentBubble"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    const QString name = comment.name().value_or(QString());
    row->addWidget(
        new UserAvatar(
            { .avatarUrl = comment.avatar().value_or(QString()), .name = name, .radius = 14 },
            this),
        0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    auto *author = new QLabel(name.isEmpty() ? u"—"_s : name, this);
    author->setObjectName(u"commentAuthor"_s);
    author->setTextFormat(Qt::PlainText);
    QFont bold = author->font();
    bold.setWeight(QFont::DemiBold);
    author->setFont(bold);
    heading->addWidget(author);
    auto *when = new QLabel(commentTimeAgo(comment.createdAt, now, l10n), this);
    when->setObjectName(u"commentTime"_s);
    keepMutedText(when);
    heading->addWidget(when);
    heading->addStretch();
    column->addLayout(heading);
    _bubble = new QWidget(this);
    auto *inside = new QVBoxLayout(_bubble);
    inside->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm);
    auto *body = new QLabel(bodyHtml(comment), _bubble);
    body->setObjectName(u"commentBody"_s);
    // Rich text is what makes the mentions bold; tags typed in the comment show as text because
    // bodyHtml has escaped them.
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inside->addWidget(body);
    column->addWidget(_bubble);
    row->addLayout(column, 1);
    if (own) {
        auto *remove
            = new ui::IconButton(u"delete_outline"_s, ui::IconButton::Variant::Standard, this);
        remove->setObjectName(u"commentDelete"_s);
        remove->setContentColor(argb(fixedcolors::kGrey500));
        connect(remove, &ui::IconButton::clicked, this, [onDelete] { onDelete(); });
        row->addWidget(remove, 0, Qt::AlignTop);
    }
}

// Paints the bubble on this widget, beneath its children, so the text label lies on top. The
// colours are read at each paint and therefore follow the theme at the next repaint.
void TaskCommentBubble::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const auto &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // _bubble is a direct child, so its geometry is already in the coordinates of this painter.
    path.addRoundedRect(QRectF(_bubble->geometry()), kBubbleRadius, kBubbleRadius);
    painter.fillPath(path,
        ui::withAlpha(
            _own ? colors.primaryContainer : colors.surfaceContainerHighest, kBubbleOpacity));
}
