/*
 * Shows the archived conversations as rows in a bottom sheet and takes one out of the archive when
 * its button is clicked. The constructor builds the fixed title and a body area, then watches the
 * archive's provider; a change there renders the body again from the provider's current value. No
 * list is kept in the sheet: taking a conversation out only starts a write, and the row leaves
 * when the provider brings a new list.
 */
#include "presentation/features/messages/conversations/archived_conversations_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/messages/list/conversation_display.h"
#include "presentation/features/messages/shared/rows_scroll.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kArchivedSheetShare = 0.7;
constexpr int kArchivedIconSize = 20;

QLabel *archivedPlainLabel(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    label->setTextFormat(Qt::PlainText);
    // The Ignored policy leaves the text's own width out of the layout, so a long title or preview
    // cannot widen the row and push the button out of view.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

ArchivedConversationsSheet::ArchivedConversationsSheet(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"archivedConversations"_s))
{
    setObjectName(u"archivedConversationsSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *icon = new QLabel;
    keepAccentIcon(icon, u"archive"_s, kArchivedIconSize, theme.colors.primary);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm,
        { icon, archivedPlainLabel(texts::archivedConversations(l10n), theme.text.titleMedium) })
        ->setContentsMargins(
            theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    ui::column(this, 0, { titleRow, new ui::Divider, _body })->setStretchFactor(_body, 1);
    // The empty text is set before the watch begins, so that a render finds it in place.
    _body->setEmpty({ .icon = u"archive"_s, .title = texts::noArchivedConversations(l10n) });
    // The subscription is a member, so it lasts as long as the sheet. The value it passes is
    // ignored, since the render reads the provider itself.
    _archived = state::watch(
        scope, archivedConversationsProvider, this, [this](const auto &) { render(); });
}

void ArchivedConversationsSheet::show(state::Scope &scope, QWidget *context)
{
    auto *content = new ArchivedConversationsSheet(scope, context);
    AppBottomSheet::build(context, content, kArchivedSheetShare)->open();
}

// The order of the checks decides the title. A conversation that is no group and has both a user
// "Ann" and a company "Acme" is titled "Ann"; with neither, it gets the general word for a
// company. A group without a name gets the general group text, even if it has another user.
QString ArchivedConversationsSheet::rowTitle(
    const Conversation &conversation, const AppLocalizations &l10n)
{
    if (conversation.type == ConversationType::Group)
        return conversation.name.value_or(texts::groupConversation(l10n));
    if (conversation.otherUser)
        return conversation.otherUser->name;
    if (conversation.otherCompany)
        return conversation.otherCompany->name;
    return texts::company(l10n);
}

void ArchivedConversationsSheet::render()
{
    // A retry drops the provider's state, so that the archive is read again.
    const auto retry = [this] { _scope.invalidate(archivedConversationsProvider); };
    _body->show<QList<Conversation>>(
        _scope.read(archivedConversationsProvider), retry,
        [](const QList<Conversation> &conversations) { return conversations.isEmpty(); },
        [this](const QList<Conversation> &conversations) { return buildRows(conversations); });
}

QWidget *ArchivedConversationsSheet::buildRows(const QList<Conversation> &conversations)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const Conversation &conversation : conversations) {
        const QString title = rowTitle(conversation, l10n);
        auto *row = new QWidget;
        row->setObjectName(u"archived_"_s + conversation.id);
        QWidget *avatar = nullptr;
        if (conversation.type == ConversationType::Group) {
            auto *group = new QLabel;
            keepAccentIcon(group, u"group"_s, kArchivedIconSize, theme.colors.primary);
            avatar = group;
        } else {
            // The picture is the other user's avatar, else the company's logo, else an empty
            // string. A user without an avatar can therefore show the company's logo beside the
            // user's own name.
            const QString logo = conversation.otherUser && conversation.otherUser->avatar
                ? *conversation.otherUser->avatar
                : (conversation.otherCompany ? conversation.otherCompany->logo.value_or(QString())
                                             : QString());
            avatar = new CompanyAvatar({ .logoUrl = logo, .name = title });
        }
        auto *lines = new QWidget;
        QLabel *preview = archivedPlainLabel(
            lastMessagePreview(liveChatLatestMessage(conversation), l10n).simplified(),
            theme.text.bodySmall);
        keepMutedText(preview);
        ui::column(
            lines, theme.spacing.xxs, { archivedPlainLabel(title, theme.text.titleSmall), preview })
            ->setContentsMargins({});
        auto *restore = new ui::IconButton(u"unarchive"_s);
        restore->setObjectName(u"unarchive_"_s + conversation.id);
        restore->setToolTip(texts::unarchive(l10n));
        connect(restore, &ui::IconButton::clicked, this,
            [this, id = conversation.id] { unarchive(id); });
        QHBoxLayout *line = ui::row(row, theme.spacing.md, { avatar, lines, restore });
        // Only the text column stretches, so the restore buttons line up at the right edge.
        line->setStretchFactor(lines, 1);
        line->setContentsMargins(
            theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
        column->addWidget(row);
    }
    // Keeps a few rows together at the top instead of spreading them over the height.
    column->addStretch(1);
    return scrolledRows(rows);
}

// The write's change notice reloads the archive and the lists.
void ArchivedConversationsSheet::unarchive(const QString &conversationId)
{
    // The notifier and the id are captured by value, so the action does not lean on the caller's
    // string, which is only passed by reference.
    const auto writes = _scope.notifier(liveChatWritesProvider);
    runAction(this, [writes, conversationId] { return writes->unarchive(conversationId); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::conversationUnarchived(pageTexts(this)));
        } });
}
