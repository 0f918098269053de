/*
 * Holds four conversation lists, one for each tab, and shows them either in a single column or
 * beside a chat pane, depending on the width. The header, the lists and the search are built once;
 * a change of layout only moves them into a new frame. The tab index and the selected conversation
 * are the shared state: whatever changes them calls the method that redraws the selection, the
 * header or both. Counts come from providers watched for the screen's whole life, and marking a
 * tab read lowers them locally before the backend has answered.
 */
#include "presentation/features/messages/conversations/conversations_screen.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/related_settings_registry.h"
#include "presentation/common/shell/app_bar_avatar.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/messages/conversations/archived_conversations_sheet.h"
#include "presentation/features/messages/conversations/conversations_tab.h"
#include "presentation/features/messages/conversations/conversations_tab_row.h"
#include "presentation/features/messages/list/conversation_display.h"
#include "presentation/features/messages/list/conversations_list.h"
#include "presentation/features/messages/new_conversation/new_team_conversation_sheet.h"
#include "presentation/features/messages/shared/conversation_chat_request.h"
#include "presentation/features/messages/shared/open_conversation.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>

#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The team list's place in the label, kind, tab and list arrays; it must change with their order.
constexpr int kTeamTab = 2;
constexpr int kDetailIconSize = 64;

// A count that is still loading or has failed is shown as 0. A value kept beside an error counts
// as failed too.
qint64 settledCount(const state::AsyncValue<qint64> &value)
{
    return value.hasValue() && !value.hasError() ? value.value() : 0;
}

} // namespace

// The order matters: the frame is laid out last, because that step moves the tab row, the search
// and the pages, adds to this widget's layout, and refreshes the header with its buttons.
ConversationsScreen::ConversationsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _search(nullptr)
    , _pages(new QStackedWidget)
{
    setObjectName(u"conversationsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"conversations"_s, texts::notifGroupMessages(l10n));
    header->setLeading(AppBarAvatar::forScope(scope));
    _markAll
        = header->addAction(u"done_all"_s, u"conversationsMarkAll"_s, texts::markAllAsRead(l10n));
    connect(_markAll, &ui::IconButton::clicked, this, [this] { markAllVisibleAsRead(); });
    ui::IconButton *archived = header->addAction(
        u"archive"_s, u"conversationsArchived"_s, texts::archivedConversations(l10n));
    connect(archived, &ui::IconButton::clicked, this,
        [this] { ArchivedConversationsSheet::show(_scope, this); });
    header->addWidget(new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::messages));

    const std::array<QString, kTabs> labels { texts::all(l10n), texts::clients(l10n),
        texts::manageTeam(l10n), texts::liveChat(l10n) };
    // These kinds run parallel to the labels above: the index ties a label, its kind, its list and
    // its page together. Three tabs ask for project conversations and differ only in their flags.
    const std::array<ConversationsListKind, kTabs> kinds { {
        { .type = ConversationType::Project, .showRoleBadge = true, .showAll = true },
        { .type = ConversationType::Project },
        { .type = ConversationType::Internal, .showRoleBadge = true },
        { .type = ConversationType::Project, .liveChatOnly = true },
    } };
    for (int index = 0; index < kTabs; ++index) {
        auto *tab = new ConversationsTab(labels.at(index), index);
        connect(tab, &ConversationsTab::clicked, this, [this, index] { selectTab(index); });
        _tabs.at(index) = tab;
        auto *list = new ConversationsList(scope, kinds.at(index));
        connect(list, &ConversationsList::openRequested, this,
            [this](const Conversation &conversation, bool useClient) {
                openConversation(_scope, this, conversation, useClient);
            });
        connect(list, &ConversationsList::newConversationRequested, this,
            [this] { openNewConversation(); });
        _lists.at(index) = list;
        // Pages are added in tab order, so a tab's index is also its page's index in the stack.
        _pages->addWidget(list);
    }
    _tabRow = new ConversationsTabRow({ _tabs.begin(), _tabs.end() });

    auto *search = new SearchField(texts::searchConversations(l10n));
    search->setObjectName(u"conversationsSearch"_s);
    connect(search, &SearchField::changed, this, [this](const QString &text) {
        // The query goes to all the lists, not just the one in view, so it still holds after a
        // change of tab. Outer spaces are cut: " ann " searches for "ann".
        for (ConversationsList *list : _lists)
            list->setSearchQuery(text.trimmed());
    });
    _search = search;

    // Only the header is placed here. The frame joins this same column later, which is why the
    // layout can be cast to a QVBoxLayout there.
    ui::column(this, theme.spacing.sm, { header }, theme.spacing.page);
    _newConversation = new FloatingPageButton(
        *this, u"edit"_s, texts::newConversation(l10n), u"conversationsNewConversation"_s);
    connect(_newConversation->button(), &ui::FloatingActionButton::clicked, this,
        [this] { openNewConversation(); });

    // One handler serves the counts and the lists, since the mark-all and new-conversation buttons
    // depend on the loaded lists and not on the counts. The values passed are ignored and read
    // again.
    const auto refresh = [this](const auto &) { refreshHeader(); };
    _watches.push_back(state::watch(scope, allUnreadCountProvider, this, refresh));
    _watches.push_back(state::watch(scope, clientUnreadCountProvider, this, refresh));
    _watches.push_back(state::watch(scope, teamUnreadCountProvider, this, refresh));
    _watches.push_back(state::watch(scope, liveChatUnreadCountProvider, this, refresh));
    _watches.push_back(state::watch(scope, teamConversationsProvider, this, refresh));
    _watches.push_back(state::watch(scope, allConversationsProvider, this, refresh));
    _watches.push_back(state::watch(scope, clientConversationsProvider, this, refresh));
    _watches.push_back(state::watch(scope, liveChatConversationsProvider, this, refresh));
    // The screen starts narrow. No layout has been recorded yet, so this call does build a frame;
    // a resize to 900 or more then swaps it.
    layOut(false);
}

// The index is always within the array: it starts at 0, and a change of tab refuses numbers
// outside 0 to 3.
ConversationsList *ConversationsScreen::currentList() const
{
    return _lists.at(_tabIndex);
}

// Adds up the loaded conversations of the current tab, so 2, 0 and 3 unread give 5. A list that
// has not loaded gives 0, which hides the mark-all button.
qint64 ConversationsScreen::currentTabUnread() const
{
    qint64 sum = 0;
    if (const auto conversations = currentList()->conversations()) {
        for (const Conversation &conversation : *conversations)
            sum += conversation.unreadCount;
    }
    return sum;
}

void ConversationsScreen::refreshHeader()
{
    // The counts must stand in the order of the tabs, as they are handed out by index below.
    const std::array<qint64, kTabs> counts { settledCount(_scope.read(allUnreadCountProvider)),
        settledCount(_scope.read(clientUnreadCountProvider)),
        settledCount(_scope.read(teamUnreadCountProvider)),
        settledCount(_scope.read(liveChatUnreadCountProvider)) };
    for (int index = 0; index < kTabs; ++index) {
        _tabs.at(index)->setCount(int(counts.at(index)));
        _tabs.at(index)->setSelected(index == _tabIndex);
    }
    _tabRow->fit();
    _markAll->setVisible(currentTabUnread() > 0);
    const auto team = _lists.at(kTeamTab)->conversations();
    // The button belongs to the Team tab and is hidden there once the list is known to be empty.
    // While that list has not loaded it is unknown, not empty, and the button stays.
    _newConversation->button()->setVisible(_tabIndex == kTeamTab && !(team && team->isEmpty()));
    _newConversation->place();
}

void ConversationsScreen::selectTab(int index)
{
    // A click on the current tab ends here, so it does not drop the selection.
    if (index == _tabIndex || index < 0 || index >= kTabs)
        return;
    _tabIndex = index;
    // The selection is cleared before it is redrawn, so the new tab starts with no selected row
    // and, in the wide layout, with the placeholder in the pane.
    _selected.reset();
    _selectedUsesClientChannel = false;
    _pages->setCurrentIndex(index);
    showSelection();
    refreshHeader();
}

void ConversationsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width of exactly 900 is wide, 899 is narrow.
    layOut(event->size().width() >= kWideFrom);
}

// The tabs, the search and the pages move between the two frames; the lists keep their state.
void ConversationsScreen::layOut(bool wide)
{
    // The recorded layout is empty before the first call and so equals neither value. Afterwards
    // only crossing the limit rebuilds: going from 1000 to 1200 changes nothing.
    if (_wide == wide)
        return;
    _wide = wide;
    // These parts must leave the old frame before it is deleted, because a QWidget deletes its
    // children and the lists would go with it.
    for (QWidget *part :
        { static_cast<QWidget *>(_tabRow), _search, static_cast<QWidget *>(_pages) })
        part->setParent(nullptr);
    // On the first call the frame is null and this does nothing. The pane's guarded pointer turns
    // null once the pane is deleted, while the selection itself is kept and shown again when the
    // window is wide.
    delete _frame;
    const ui::Theme &theme = ui::theme();
    if (wide) {
        auto *master = new QWidget;
        ui::column(master, theme.spacing.sm, { _tabRow, _search, new ui::Divider, _pages })
            ->setStretchFactor(_pages, 1);
        _detail = new QWidget;
        ui::column(_detail, 0)->setContentsMargins({});
        _frame = new GlassMasterDetail(master, _detail);
    } else {
        auto *body = new QWidget;
        ui::column(body, theme.spacing.sm, { _search, _pages })->setStretchFactor(_pages, 1);
        _frame = new TabbedListCard(_tabRow, body);
    }
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addWidget(_frame, 1);
    showSelection();
    refreshHeader();
}

// The channel choice is stored with the conversation, because the pane is built later from these
// two fields alone.
void ConversationsScreen::select(const Conversation &conversation, bool useClientChannel)
{
    _selected = conversation;
    _selectedUsesClientChannel = useClientChannel;
    showSelection();
}

void ConversationsScreen::clearSelection()
{
    _selected.reset();
    showSelection();
}

// The lists of the wide layout select; those of the narrow one open the conversation.
void ConversationsScreen::showSelection()
{
    const bool wide = _wide.value_or(false);
    for (ConversationsList *list : _lists) {
        if (wide)
            list->setSelection(_selected ? std::optional(_selected->id) : std::nullopt,
                [this](const Conversation &conversation, bool useClient) {
                    select(conversation, useClient);
                });
        else
            list->setSelection(std::nullopt, {});
    }
    // In the narrow layout the selection is kept but not drawn.
    if (!wide || !_detail)
        return;
    // The pane is made again for each selection, so that another conversation starts afresh.
    while (QLayoutItem *item = _detail->layout()->takeAt(0)) {
        // Deletion is deferred because the closing chat may be the caller: its close callback
        // clears the selection and leads here, and deleting it at once would destroy it while its
        // own code still runs.
        item->widget()->deleteLater();
        delete item;
    }
    _detail->layout()->addWidget(buildDetailPane());
}

// Every chat here is embedded in the pane and closed by clearing the selection; each is named
// by its kind and conversation, and made afresh for another selection.
QWidget *ConversationsScreen::buildDetailPane()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    if (!_selected) {
        auto *pane = new QWidget;
        pane->setObjectName(u"conversationsDetail"_s);
        auto *icon = new QLabel;
        keepAccentIcon(icon, u"forum"_s, kDetailIconSize, theme.colors.outline);
        icon->setAlignment(Qt::AlignCenter);
        QLabel *text = styledLabel(texts::selectConversationToStart(l10n), theme.text.bodyLarge);
        text->setTextFormat(Qt::PlainText);
        text->setObjectName(u"conversationsDetailEmpty"_s);
        text->setAlignment(Qt::AlignCenter);
        keepMutedText(text);
        QVBoxLayout *column = ui::column(pane, theme.spacing.sm);
        // The stretches above and below hold the icon and the text in the middle of the pane.
        column->addStretch(1);
        column->addWidget(icon);
        column->addWidget(text);
        column->addStretch(1);
        return pane;
    }
    const ConversationDisplayInfo display = conversationDisplayInfo(*_selected, l10n);
    const ConversationChat chat = conversationChatOf(
        *_selected, _selectedUsesClientChannel, display.title, display.avatarUrl);
    const ChatSheetHost host { .embedded = true, .onClose = [this] { clearSelection(); } };
    const QString id = _selected->id;
    QWidget *view = nullptr;
    // The request is a variant whose held type picks the view: get_if gives null for a type it
    // does not hold. The last branch uses std::get, which throws for anything but a conversation
    // request, so a new kind of request needs a branch of its own before it.
    if (const auto *project = std::get_if<ProjectChatRequest>(&chat)) {
        view = new ProjectChatSheet(_scope, *project, host);
        view->setObjectName(u"detail_project_"_s + id);
    } else if (const auto *client = std::get_if<ClientChatRequest>(&chat)) {
        view = new ClientChatSheet(_scope, *client, host);
        view->setObjectName(u"detail_client_"_s + id);
    } else {
        const auto &conversation = std::get<ConversationChatRequest>(chat);
        view = new ConversationChatSheet(_scope, conversation, host);
        view->setObjectName((conversation.isGroup ? u"detail_group_"_s : u"detail_direct_"_s) + id);
    }
    return view;
}

// Takes the unread conversations of the current tab, zeroes them on screen, then sends one write
// for each. With 2, 0 and 3 unread, two ids are sent and the total drops by 5. It does nothing
// when the list has not loaded or nothing is unread.
void ConversationsScreen::markAllVisibleAsRead()
{
    const auto conversations = currentList()->conversations();
    if (!conversations)
        return;
    QStringList ids;
    qint64 sum = 0;
    for (const Conversation &conversation : *conversations) {
        if (conversation.unreadCount > 0) {
            ids.append(conversation.id);
            sum += conversation.unreadCount;
        }
    }
    if (ids.isEmpty())
        return;
    // Picks the lists to zero: All touches the client, team, live chat and external ones, while
    // any other tab touches only its own.
    std::vector<std::shared_ptr<ConversationListNotifier>> zeroed;
    if (_tabIndex == 0 || _tabIndex == 1)
        zeroed.push_back(_scope.notifier(clientConversationsProvider));
    if (_tabIndex == 0 || _tabIndex == kTeamTab)
        zeroed.push_back(_scope.notifier(teamConversationsProvider));
    if (_tabIndex == 0 || _tabIndex == 3)
        zeroed.push_back(_scope.notifier(liveChatConversationsProvider));
    if (_tabIndex == 0)
        zeroed.push_back(_scope.notifier(externalConversationsProvider));
    for (const auto &list : zeroed)
        list->markAllAsRead();
    const auto unread = _scope.notifier(unreadCountProvider);
    // The total drops by the sum gathered above, before any write is sent, so the user sees the
    // effect without waiting.
    unread->decrementBy(sum);
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // Every read is sent at once; the reads' change notice reloads the lists from the backend.
    runForOwner(this, [this, self = QPointer(this), ids, writes, unread]() -> QCoro::Task<> {
        // A QCoro task starts running when it is created, so filling this vector sends the writes
        // side by side. The loop after it only collects the results in order. The ids and
        // notifiers are captured by value and do not need the screen.
        std::vector<QCoro::Task<>> marks;
        marks.reserve(ids.size());
        for (const QString &id : ids)
            marks.push_back(writes->markRead(id));
        int failures = 0;
        for (qsizetype index = 0; index < ids.size(); ++index) {
            // Each wait has its own try, so one failed write does not keep the others from being
            // awaited and counted.
            try {
                co_await std::move(marks.at(index));
            } catch (const std::exception &error) {
                ++failures;
                qDebug().noquote() << u"❌ Failed to mark "_s + ids.at(index) + u" as read: "_s
                        + QString::fromUtf8(error.what());
            }
        }
        try {
            // The backend's count replaces the local guess, which is too low if some writes
            // failed.
            co_await unread->refresh();
        } catch (const std::exception &) {
            // The next poll brings the count.
        }
        // The screen may have been closed during the waits. Up to here the coroutine uses only its
        // captured copies; the lines below need the living widget, so this check must stay after
        // the last wait.
        if (!self)
            co_return;
        const QString text = texts::markAllAsRead(pageTexts(this));
        // With one failure among three writes the message ends in "(1 ❌)"; with none it is the
        // plain text.
        if (failures > 0)
            SnackBarHelper::showWarning(
                this, text + u" ("_s + QString::number(failures) + u" ❌)"_s, 2s);
        else
            SnackBarHelper::showSuccess(this, text, 2s);
    });
}

// Both the floating button and the lists' own request for a new conversation end here.
void ConversationsScreen::openNewConversation()
{
    NewTeamConversationSheet::show(_scope, this);
}
