/*
 * Builds one row of a conversation list as a tree of widgets, once, in the constructor. The
 * conversation itself is not kept, so a changed conversation or selection needs a new tile. The
 * constructor sets the avatar beside a column of lines: the title and preview are always there,
 * while the project, visitor and piece lines depend on type, source and data. Painting fills only
 * the background and the selection tint, and a left click goes either to the onTap callback or to
 * the opened signal.
 */
#include "presentation/features/messages/list/conversation_tile.h"

#include "core/theme/argb.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/input/role_badge.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/messages/list/conversation_display.h"

#include "ui/box_layouts.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opacity of the whole tile once its project is deleted.
constexpr qreal kDeletedProjectOpacity = 0.6;
// Alpha of the primary colour laid over a selected tile's surface.
constexpr qreal kSelectedTint = 0.08;
// A visitor's detail is cut at this width.
constexpr int kVisitorChipWidth = 220;
constexpr int kConversationTileIconSize = 14;
// Every avatar uses this radius. An icon avatar is 2 × 22 = 44 pixels across, with its icon drawn
// at 22, half of that.
constexpr int kConversationAvatarRadius = 22;

QLabel *tilePlainLabel(const QString &text, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = styledLabel(text, style);
    // Names and messages are typed by people. QLabel's default format guesses, and would render a
    // text such as "<b>hi</b>" as markup instead of showing its characters.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

// A one-line label that gives up its width to its neighbours and cuts its text.
QLabel *tileElidedLabel(const QString &text, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = tilePlainLabel(text, style, name);
    // With Ignored the layout disregards the label's size hint, so a long title or message cannot
    // force a minimum width on the tile.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The tooltip keeps the full text within reach when the label has no room for it.
    label->setToolTip(text);
    return label;
}

QLabel *conversationTileIcon(const QString &icon, const QColor &color)
{
    auto *label = new QLabel;
    keepAccentIcon(label, icon, kConversationTileIconSize, color);
    return label;
}

// A round avatar that holds an icon in place of a picture.
QLabel *tileIconAvatar(const QString &icon, const QColor &colour)
{
    auto *label = new QLabel;
    label->setObjectName(u"conversationTileIconAvatar"_s);
    label->setFixedSize(2 * kConversationAvatarRadius, 2 * kConversationAvatarRadius);
    label->setAlignment(Qt::AlignCenter);
    keepAccentIcon(label, icon, kConversationAvatarRadius, colour);
    return label;
}

// The avatar argument counts only for the last case. A group takes its picture from the
// conversation and a project from its client, because conversationDisplayInfo() gives no avatar
// for a group or for a chat titled by its project.
QWidget *tileAvatar(
    const Conversation &conversation, const QString &title, const std::optional<QString> &avatar)
{
    const ui::Theme &theme = ui::theme();
    if (conversation.type == ConversationType::Group) {
        if (conversation.avatarUrl && !conversation.avatarUrl->isEmpty())
            return new UserAvatar({ .avatarUrl = *conversation.avatarUrl,
                .name = title,
                .radius = kConversationAvatarRadius });
        return tileIconAvatar(u"group"_s, theme.colors.primary);
    }
    if (conversation.type == ConversationType::Project) {
        // This check comes before the client is read, so a deleted project shows the folder icon
        // even when its client has a picture.
        if (conversation.projectDeleted)
            return tileIconAvatar(u"folder_off"_s, theme.colors.outline);
        // The two branches differ in type, so the conditional yields a temporary optional; binding
        // it to a const reference keeps it alive until the end of the block.
        const auto &client = conversation.project ? conversation.project->client : std::nullopt;
        return new UserAvatar(
            { .avatarUrl = client ? client->avatarUrl.value_or(QString()) : QString(),
                .name = conversationClientName(conversation.project).value_or(title),
                .radius = kConversationAvatarRadius });
    }
    return new CompanyAvatar({ .logoUrl = avatar.value_or(QString()),
        .name = title,
        .radius = kConversationAvatarRadius });
}

} // namespace

ConversationTile::ConversationTile(const Conversation &conversation, const AppLocalizations &l10n,
    Options options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    setObjectName(u"conversationTile_"_s + conversation.id);
    setCursor(Qt::PointingHandCursor);
    // paintEvent() fills the background itself, so none is asked of the style sheet.
    setAttribute(Qt::WA_StyledBackground, false);
    const ui::Theme &theme = ui::theme();
    const ConversationDisplayInfo info = conversationDisplayInfo(conversation, l10n);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    row->setSpacing(theme.spacing.md);
    // Top alignment keeps the avatar level with the title when further lines make the tile taller.
    row->addWidget(tileAvatar(conversation, info.title, info.avatarUrl), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xxs);
    lines->addWidget(buildTitleLine(conversation, l10n, info.title));
    const bool project = conversation.type == ConversationType::Project;
    if (project && !conversation.projectDeleted && conversation.project)
        lines->addWidget(buildProjectLine(*conversation.project, l10n));
    // This test looks at the source and not the type, so a widget chat that belongs to a project
    // gets both the project line and the visitor line.
    if (conversation.source == ConversationSource::WidgetChat)
        lines->addWidget(buildVisitorLine(conversation));
    // The piece is shown only outside project chats, so it never stands together with the project
    // line.
    if (!project && conversation.piece) {
        auto *piece = new QWidget;
        ui::row(piece, theme.spacing.xs,
            { conversationTileIcon(u"view_in_ar"_s, theme.colors.onSurfaceVariant),
                tileElidedLabel(
                    conversation.piece->title, theme.text.bodySmall, u"conversationTilePiece"_s) })
            ->setContentsMargins({});
        lines->addWidget(piece);
    }
    lines->addWidget(buildPreviewLine(conversation, l10n));
    row->addLayout(lines, 1);
    if (conversation.projectDeleted) {
        // An effect on the tile also covers its children, so avatar, texts and chips fade together
        // without each needing a paler colour. The tile takes ownership of the effect.
        auto *faded = new QGraphicsOpacityEffect(this);
        faded->setOpacity(kDeletedProjectOpacity);
        setGraphicsEffect(faded);
    }
}

QWidget *ConversationTile::buildTitleLine(
    const Conversation &conversation, const AppLocalizations &l10n, const QString &title)
{
    const ui::Theme &theme = ui::theme();
    const bool unread = conversation.unreadCount > 0;
    auto *line = new QWidget;
    QHBoxLayout *layout = ui::row(line, theme.spacing.xs);
    layout->setContentsMargins({});
    QLabel *name = tileElidedLabel(title,
        unread ? theme.text.titleSmall.withWeight(QFont::Bold) : theme.text.titleSmall,
        u"conversationTileTitle"_s);
    // The title is the only stretching item, and its label may shrink freely, so a narrow tile
    // cuts the title first while badges and time keep their width.
    layout->addWidget(name, 1);
    const bool project = conversation.type == ConversationType::Project;
    if (project && conversation.project && conversation.project->code)
        layout->addWidget(new StatusBadge({ .label = *conversation.project->code }));
    if (conversation.source == ConversationSource::WidgetChat)
        layout->addWidget(new StatusBadge({ .label = texts::liveChat(l10n),
            .variant = BadgeVariant::info,
            .icon = u"chat_bubble_outline"_s,
            .color = theme.colors.tertiary }));
    // The deleted badge takes the place of the role badge, even when showRoleBadge is set and a
    // role is known.
    if (project && conversation.projectDeleted) {
        auto *deleted = new StatusBadge(
            { .label = texts::projectDeleted(l10n), .variant = BadgeVariant::error });
        deleted->setObjectName(u"conversationTileDeleted"_s);
        layout->addWidget(deleted);
    } else if (_options.showRoleBadge && conversation.otherUserRole) {
        layout->addWidget(new RoleBadge(*conversation.otherUserRole, l10n));
    }
    const std::optional<Message> last = liveChatLatestMessage(conversation);
    // Without a message, or with one that has no creation time, the line simply ends without a
    // stamp.
    if (last && last->createdAt) {
        // The zone is applied before formatting, so that day and hour agree: 23:30 UTC on 1 May is
        // 01:30 on 2 May for a user two hours ahead.
        const QDateTime at = last->createdAt->toQDateTime().toTimeZone(_options.timeZone);
        const QString language = l10n.languageCode();
        QLabel *stamp = tilePlainLabel(icutext::formatSkeleton(language, u"Md"_s, at) + u' '
                + icutext::formatSkeleton(language, u"Hm"_s, at),
            theme.text.labelSmall, u"conversationTileTime"_s);
        if (unread)
            keepTextColor(stamp, [] { return ui::theme().colors.primary; });
        else
            keepMutedText(stamp);
        layout->addWidget(stamp);
    }
    return line;
}

QWidget *ConversationTile::buildProjectLine(
    const ConversationProject &project, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(u"conversationTileProject"_s);
    QHBoxLayout *layout = ui::row(line, theme.spacing.xs);
    layout->setContentsMargins({});
    const std::optional<ProjectStage> stage = conversationProjectStage(project);
    // The project's own label wins over the word for its stage. A label whose stage is not
    // recognised still shows, with a neutral circle in the outline colour; with neither, icon and
    // text are both left out.
    std::optional<QString> label = project.stageLabel;
    if (!label && stage)
        label = projectStageWord(*stage, l10n);
    const std::optional<QString> client = conversationClientName(project);
    if (label) {
        const QColor colour = stage ? argb(projectStageColor(*stage)) : theme.colors.outline;
        layout->addWidget(
            conversationTileIcon(stage ? projectStageIcon(*stage) : u"circle"_s, colour));
        QLabel *text = tilePlainLabel(*label, theme.text.labelSmall, u"conversationTileStage"_s);
        keepAccentText(text, colour);
        layout->addWidget(text);
    }
    // The dot only separates, so it needs a part on both sides.
    if (label && client)
        layout->addWidget(tilePlainLabel(u"·"_s, theme.text.labelSmall, {}));
    if (client) {
        layout->addWidget(conversationTileIcon(u"person"_s, theme.colors.onSurfaceVariant));
        QLabel *name = tileElidedLabel(*client, theme.text.labelSmall, u"conversationTileClient"_s);
        keepMutedText(name);
        layout->addWidget(name, 1);
    } else {
        // Something has to take up the spare width. With a client the name does; without one this
        // stretch keeps the stage at the start and pushes the overdue icon to the far end.
        layout->addStretch(1);
    }
    if (project.isOverdue)
        layout->addWidget(conversationTileIcon(u"warning"_s, theme.colors.error));
    line->setVisible(label || client);
    return line;
}

QWidget *ConversationTile::buildVisitorLine(const Conversation &conversation)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(u"conversationTileVisitor"_s);
    // The chips wrap onto further rows rather than widen the tile past its list.
    auto *layout = new ui::FlowLayout(line, theme.spacing.sm);
    layout->setContentsMargins({});
    const auto &client = conversation.project ? conversation.project->client : std::nullopt;
    const auto addChip = [&](const QString &icon, const std::optional<QString> &text) {
        // A missing detail and an empty one are treated alike: neither leaves a bare icon behind.
        if (!text || text->isEmpty())
            return;
        QLabel *label = tilePlainLabel(*text, theme.text.labelSmall, u"conversationTileChip"_s);
        // The text is shortened here because the chip's label, unlike the elided ones, keeps its
        // natural width. It is measured with the label's own font, so this has to follow the
        // styling, and the tooltip below holds the whole text.
        label->setText(label->fontMetrics().elidedText(*text, Qt::ElideRight, kVisitorChipWidth));
        label->setToolTip(*text);
        keepMutedText(label);
        auto *chip = new QWidget;
        ui::row(chip, theme.spacing.xxs,
            { conversationTileIcon(icon, theme.colors.onSurfaceVariant), label })
            ->setContentsMargins({});
        layout->addWidget(chip);
    };
    addChip(u"alternate_email"_s, client ? client->email : std::nullopt);
    addChip(u"phone"_s, client ? client->phone : std::nullopt);
    addChip(u"language"_s, pageHostAndPath(visitorMetadataText(conversation, "page_url")));
    const std::optional<QString> locale = visitorMetadataText(conversation, "locale");
    // Shown in capitals, so "de" reads "DE".
    addChip(u"translate"_s, locale ? std::optional(locale->toUpper()) : std::nullopt);
    line->setVisible(layout->count() > 0);
    return line;
}

QWidget *ConversationTile::buildPreviewLine(
    const Conversation &conversation, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const bool unread = conversation.unreadCount > 0;
    auto *line = new QWidget;
    QHBoxLayout *layout = ui::row(line, theme.spacing.sm);
    layout->setContentsMargins({});
    // simplified() turns line breaks and runs of spaces into single spaces, so a message of
    // several lines such as "Hi", a blank line and "there" reads "Hi there" in the one line
    // available.
    QLabel *preview = tileElidedLabel(
        lastMessagePreview(liveChatLatestMessage(conversation), l10n).simplified(),
        unread ? theme.text.bodySmall.withWeight(QFont::Medium) : theme.text.bodySmall,
        u"conversationTilePreview"_s);
    // An unread preview keeps the full text colour and a heavier weight; muting is what marks it
    // as read.
    if (!unread)
        keepMutedText(preview);
    layout->addWidget(preview, 1);
    if (unread) {
        auto *pill = new StatusBadge({ .label = QString::number(conversation.unreadCount),
            .variant = BadgeVariant::primary });
        pill->setObjectName(u"conversationTileUnread"_s);
        layout->addWidget(pill);
    }
    return line;
}

void ConversationTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has since left it.
    // The rect() check lets a user take a press back by dragging off the tile before letting go.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return QWidget::mouseReleaseEvent(event);
    // Callback and signal exclude each other, so a click is never handled twice.
    if (_options.onTap)
        _options.onTap();
    else
        emit opened();
}

void ConversationTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The surface comes first because the tint is only 8% opaque and needs a ground to lie on.
    painter.fillRect(rect(), ui::theme().colors.surface);
    if (_options.isSelected)
        painter.fillRect(rect(), ui::withAlpha(ui::theme().colors.primary, kSelectedTint));
}
