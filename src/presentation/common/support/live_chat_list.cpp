/*
 * Shows a fixed picture of the chats it is given: a header, a divider and below them an area that
 * holds a failure, an empty text or a scrolling column of tiles. The constructor picks one of the
 * three and builds it once, so changed chats take a new list. buildTile makes each row from the
 * rules for name, latest message and last activity, and a click on it comes out as openRequested
 * with the chat's id. Nothing is loaded here; a retry is the caller's own function.
 */
#include "presentation/common/support/live_chat_list.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/constants/localization_constants.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/support/live_chat_header.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {

/// A row that runs its action on a click.
class LiveChatTile final : public QWidget {
public:
    LiveChatTile(std::function<void()> action, QWidget *parent)
        : QWidget(parent)
        , _action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Qt sends the release to the widget that got the press, even when the pointer has left it, so
    // the position is checked: dragging off the tile before letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _action();
    }

private:
    std::function<void()> _action;
};

QLabel *liveChatListPlainLabel(const QString &text)
{
    auto *label = new QLabel;
    // QLabel would otherwise detect markup by itself; names and messages come from people and have
    // to appear as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QFrame *liveChatListDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    // A QFrame without a frame shape draws no line of its own, so the visible line is this
    // background fill, one pixel high.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.outlineVariant);
    line->setPalette(palette);
    return line;
}

} // namespace

LiveChatList::LiveChatList(const QList<Conversation> &chats, const QDateTime &now, QWidget *parent,
    std::optional<LiveChatListFailure> failure)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("liveChatList"));
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    auto *header = new LiveChatHeader(
        { .title = texts::liveChat(l10n), .minimizeTooltip = texts::close(l10n) }, this);
    connect(header, &LiveChatHeader::minimizeRequested, this, &LiveChatList::minimizeRequested);
    column->addWidget(header);
    column->addWidget(liveChatListDivider());
    auto *area = new HolderArea(QStringLiteral("liveChatList"), this);
    area->setCompact(true);
    column->addWidget(area, 1);
    // A failure outranks the chats: even a filled list is not shown beside it. Both early returns
    // leave tiles() empty.
    if (failure) {
        area->showNotYet(failure->error, failure->reading, std::move(failure->retry));
        return;
    }
    if (chats.isEmpty()) {
        auto *empty = liveChatListPlainLabel(texts::noMessagesYet(l10n));
        empty->setObjectName(QStringLiteral("liveChatEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        setTextColor(empty, ui::theme().colors.onSurfaceVariant);
        area->showContent(empty);
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows follow the width of the viewport, and with the horizontal bar switched off the
    // tiles have to fit it, which is why their labels use an Ignored width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins({});
    rowsLayout->setSpacing(0);
    for (qsizetype i = 0; i < chats.size(); ++i) {
        // Dividers go between tiles only, so three chats get two of them.
        if (i > 0)
            rowsLayout->addWidget(liveChatListDivider());
        QWidget *tile = buildTile(chats.at(i), now);
        // These pointers stay in the order of the chats and do not own the tiles, which belong to
        // the rows widget through its layout.
        _tiles.append(tile);
        rowsLayout->addWidget(tile);
    }
    // Takes up the height left over, so a few tiles stay at the top instead of spreading out; it
    // has to come after the last tile.
    rowsLayout->addStretch(1);
    scroll->setWidget(rows);
    area->showContent(scroll);
}

QWidget *LiveChatList::buildTile(const Conversation &chat, const QDateTime &now)
{
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const QString name = liveChatDisplayName(chat, l10n);
    // The id is copied into the action because chat is only a reference to the caller's data,
    // while a click can come long after that is gone. The tile gets its parent when it is added to
    // the rows layout.
    auto *tile = new LiveChatTile([this, id = chat.id] { emit openRequested(id); }, nullptr);
    tile->setObjectName(QStringLiteral("liveChatTile_") + chat.id);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new UserAvatar({ .name = name, .radius = 18 }));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *title = liveChatListPlainLabel(name);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(title);
    const auto latest = liveChatLatestMessage(chat);
    // simplified() turns line breaks and runs of spaces into single spaces, so a message of
    // several lines fits on one. The title's metrics can measure it because both labels are made
    // the same way and keep the same font. A chat without a message gets an empty subtitle.
    auto *subtitle = liveChatListPlainLabel(title->fontMetrics().elidedText(
        latest ? latest->content.simplified() : QString(), Qt::ElideRight, 200));
    subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextColor(subtitle, ui::theme().colors.onSurfaceVariant);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto *trailing = new QVBoxLayout;
    trailing->setSpacing(ui::theme().spacing.xs);
    // This stretch and the one at the end centre the time and the badge vertically, also when only
    // one of them is there.
    trailing->addStretch(1);
    if (const auto last = liveChatLastActivity(chat)) {
        const auto dates
            = DateFormatContext::fromLocaleAndClock(LocaleCode::parse(l10n.languageCode()));
        // All tiles are stamped against the same now, passed in by the caller, so their times
        // agree with each other.
        auto *stamp = liveChatListPlainLabel(dates.formatChatStamp(*last, now));
        keepMutedText(stamp);
        QFont font = stamp->font();
        font.setPixelSize(11);
        stamp->setFont(font);
        trailing->addWidget(stamp, 0, Qt::AlignRight);
    }
    if (chat.unreadCount > 0) {
        auto *badge = liveChatListPlainLabel(QString::number(chat.unreadCount));
        badge->setObjectName(QStringLiteral("liveChatTileBadge"));
        badge->setAlignment(Qt::AlignCenter);
        // A minimum width of 20 with corners of radius 10 keeps a single digit close to round,
        // while a longer number widens the badge into a pill.
        badge->setMinimumWidth(20);
        badge->setStyleSheet(
            QStringLiteral("background:%1;color:%2;border-radius:10px;"
                           "padding:1px 6px;font-weight:bold;font-size:11px;")
                .arg(ui::theme().colors.primary.name(), ui::theme().colors.onPrimary.name()));
        trailing->addWidget(badge, 0, Qt::AlignRight);
    }
    trailing->addStretch(1);
    row->addLayout(trailing);
    return tile;
}
