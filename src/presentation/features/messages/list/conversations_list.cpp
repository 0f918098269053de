/*
 * Shows one kind of conversation list, follows its state provider, filters it by a search text and
 * lets rows be opened, selected or archived. A change from the provider or of the selection runs
 * render(), which hands the value to the body area and builds the rows anew through buildRows(). A
 * keystroke normally takes the shorter path through listMatching(), which relists rows that
 * already exist. _listed holds the conversations last built from and _matching those that pass the
 * search; rows are looked up in _matching by index.
 */
#include "presentation/features/messages/list/conversations_list.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_time_zone.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/widgets/cards/near_view_rows.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/swipe_to_delete_row.h"
#include "presentation/features/messages/list/conversation_display.h"
#include "presentation/features/messages/list/conversation_tile.h"
#include "presentation/features/messages/shared/rows_scroll.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Where a tile stands until it is built: a title line and a preview line.
constexpr int kEstimatedTileHeight = 76;

} // namespace

ConversationsList::ConversationsList(
    state::Scope &scope, ConversationsListKind kind, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _kind(kind)
    , _body(new HolderArea(u"conversations"_s))
{
    setObjectName(u"conversationsList"_s);
    ui::column(this, 0, { _body })->setContentsMargins({});
    // The notified value is ignored, as render() reads the provider again through value().
    const auto rerender = [this](const auto &) { render(); };
    // The order of these tests has to match value(): showAll wins over liveChatOnly, and that over
    // the type. If the two differed, the list would follow one provider and show another.
    if (_kind.showAll)
        _watch = state::watch(scope, allConversationsProvider, this, rerender);
    else if (_kind.liveChatOnly)
        _watch = state::watch(scope, liveChatConversationsProvider, this, rerender);
    else if (_kind.type == ConversationType::External)
        _watch = state::watch(scope, externalConversationsProvider, this, rerender);
    else if (_kind.type == ConversationType::Project)
        _watch = state::watch(scope, clientConversationsProvider, this, rerender);
    else
        _watch = state::watch(scope, teamConversationsProvider, this, rerender);
}

state::AsyncValue<QList<Conversation>> ConversationsList::value() const
{
    if (_kind.showAll)
        return _scope.read(allConversationsProvider);
    if (_kind.liveChatOnly)
        return _scope.read(liveChatConversationsProvider);
    if (_kind.type == ConversationType::External)
        return _scope.read(externalConversationsProvider);
    if (_kind.type == ConversationType::Project)
        return _scope.read(clientConversationsProvider);
    return _scope.read(teamConversationsProvider);
}

std::optional<QList<Conversation>> ConversationsList::conversations() const
{
    const auto current = value();
    // An error counts as no list, even if an earlier value is still held beside it. An empty list,
    // by contrast, is returned as a value.
    if (!current.hasValue() || current.hasError())
        return std::nullopt;
    return current.value();
}

void ConversationsList::setSearchQuery(const QString &query)
{
    if (_query == query)
        return;
    _query = query;
    // A keystroke lists the conversations shown again: the tiles that still match stay built.
    if (_content && _body->content() == _content)
        listMatching();
    else
        render();
}

void ConversationsList::setSelection(const std::optional<QString> &selectedId, Selected onSelected)
{
    _selectedId = selectedId;
    _onSelected = std::move(onSelected);
    // Tiles take their selected state and click callback when they are built, so a new selection
    // needs new tiles.
    render();
}

void ConversationsList::retry()
{
    _scope.invalidate(internalConversationsProvider);
    _scope.invalidate(externalConversationsProvider);
}

void ConversationsList::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // showAll and liveChatOnly override the type, so all three are tested: only the plain internal
    // list offers a button that starts a conversation.
    if (_kind.type == ConversationType::Internal && !_kind.showAll && !_kind.liveChatOnly) {
        _body->setEmpty({ .icon = u"forum"_s,
            .title = texts::noConversations(l10n),
            .message = texts::noConversationsTeamDescription(l10n),
            .actionLabel = texts::newConversation(l10n),
            .actionIcon = u"edit"_s,
            .onAction = [this] { emit newConversationRequested(); } });
    } else {
        _body->setEmpty({ .icon = u"chat_bubble_outline"_s,
            .title = texts::noConversations(l10n),
            .message = texts::noConversationsDescription(l10n) });
    }
    // Emptiness is judged on the provider's whole list and not on the search result. A search that
    // matches nothing still counts as a filled list and gets its own notice from listMatching().
    _body->show<QList<Conversation>>(
        value(), [this] { retry(); },
        [](const QList<Conversation> &conversations) { return conversations.isEmpty(); },
        [this](const QList<Conversation> &conversations) { return buildRows(conversations); });
}

QWidget *ConversationsList::buildRows(const QList<Conversation> &conversations)
{
    const AppLocalizations l10n = pageTexts(this);
    // Kept so that later keystrokes can filter without going back to the provider.
    _listed = conversations;
    _content = new QWidget;
    auto *noResults = new QWidget;
    QLabel *none = styledLabel(texts::noResults(l10n), ui::theme().text.bodyMedium);
    none->setTextFormat(Qt::PlainText);
    none->setObjectName(u"conversationsNoResults"_s);
    none->setAlignment(Qt::AlignCenter);
    keepMutedText(none);
    ui::column(noResults, 0, {})->addWidget(none, 1);
    _noResults = scrolledRows(noResults);
    // Only the tiles near the view are built: a long list shows, scrolls and filters at once.
    _scroll = scrolledRows(new QWidget);
    // Rows are built later, as they come near the view, so the texts are captured by value: the
    // local l10n is gone by then. The index refers to _matching as it stands at that moment.
    _rows = new NearViewRows(
        *_scroll, [this, l10n](int index) { return buildRow(_matching.at(index), l10n); }, {},
        kEstimatedTileHeight);
    _scroll->widget()->setObjectName(u"conversationsRows"_s);
    ui::column(_content, 0, { _noResults, _scroll });
    // This comes last because it uses _noResults, _scroll and _rows, all set above.
    listMatching();
    return _content;
}

void ConversationsList::listMatching()
{
    const AppLocalizations l10n = pageTexts(this);
    // conversationMatchesSearch() expects the query in this form: "  Ann " becomes "ann", and a
    // query of spaces alone becomes empty and keeps everything.
    const QString query = _query.trimmed().toLower();
    _matching.clear();
    QStringList keys;
    for (const Conversation &conversation : std::as_const(_listed)) {
        if (conversationMatchesSearch(conversation, query, l10n)) {
            // Both lists grow together, so a key and its conversation share one index.
            _matching.append(conversation);
            keys.append(conversation.id);
        }
    }
    // The opposite conditions leave exactly one of the notice and the rows switched on.
    _noResults->setVisible(_matching.isEmpty());
    _scroll->setVisible(!_matching.isEmpty());
    // Relisting follows the filling of _matching, since building a row reads from it by index. The
    // conversation ids let a row be recognised again when its position changes.
    _rows->relist(keys);
}

QWidget *ConversationsList::buildRow(const Conversation &conversation, const AppLocalizations &l10n)
{
    // Settled once per row, so that the callback and the signal below open the same channel.
    const bool useClient = conversationUsesClientChannel(
        conversation, _kind.showAll, _kind.type == ConversationType::Project);
    ConversationTile::Options options { .showRoleBadge = _kind.showRoleBadge,
        .isSelected = _selectedId == conversation.id,
        .timeZone = userTimeZone(_scope) };
    if (_onSelected)
        options.onTap
            = [select = _onSelected, conversation, useClient] { select(conversation, useClient); };
    auto *tile = new ConversationTile(conversation, l10n, std::move(options));
    // The tile emits this only when it has no onTap, so openRequested is the way out for a list
    // without a selection callback.
    connect(tile, &ConversationTile::opened, this,
        [this, conversation, useClient] { emit openRequested(conversation, useClient); });
    auto *row = new SwipeToDeleteRow(tile);
    row->setObjectName(u"conv_"_s + conversation.id);
    row->setBehind(u"archive"_s, texts::archive(l10n), ui::theme().colors.secondary);
    connect(row, &SwipeToDeleteRow::dismissed, this,
        [this, conversation, row] { archive(conversation, row); });
    return row;
}

// The archive's change notice reloads the lists and the archive; Undo puts it back the same way.
void ConversationsList::archive(const Conversation &conversation, SwipeToDeleteRow *row)
{
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // A re-render may destroy the row while the archive call is still running. The QPointer then
    // turns null, and the failure handler leaves the row alone.
    QPointer<SwipeToDeleteRow> shown(row);
    runAction(this, [writes, id = conversation.id] { return writes->archive(id); },
        { .done =
                [this, writes, id = conversation.id] {
                    // This runs after the call has finished, so the texts are fetched then rather
                    // than carried along from the swipe.
                    const AppLocalizations l10n = pageTexts(this);
                    SnackBarHelper::showSuccess(this, texts::conversationArchived(l10n), {},
                        SnackBarAction { texts::undo(l10n), [this, writes, id] {
                                            runForOwner(
                                                this,
                                                [writes, id] { return writes->unarchive(id); },
                                                [](const std::exception_ptr &) {});
                                        } });
                },
            .failed =
                [shown](const std::exception_ptr &) {
                    if (shown)
                        shown->springBack();
                } });
}
