/*
 * Arranges a chat sheet from parts its owner supplies and decides what its message area shows. New
 * thread data, search text and the search button each change some members and then call
 * `render()`, the one place that picks the page: loader, failure, empty thread, no results or the
 * list. For the list, `render()` stores the filtered messages in `_shown` and resets the rows,
 * which are then built on demand by index into `_shown`. `scrollChatToBottom` stands apart and
 * works on any scroll area it is given.
 */
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"

#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/chat/sheet/chat_failure_box.h"
#include "presentation/common/chat/sheet/chat_search.h"
#include "presentation/common/widgets/cards/near_view_rows.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kStateIconSize = 64;
constexpr int kChatLoaderSize = 40;
// Where a message row stands until it is built: about one line of text with its time.
constexpr int kEstimatedBubbleHeight = 64;

// Centres the parts between two stretches and makes the box their parent, so callers may pass
// widgets created without one.
QWidget *chatStateBox(QWidget *parent, const QList<QWidget *> &parts)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    const int margin = ui::theme().spacing.xl;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(ui::theme().spacing.lg);
    column->addStretch(1);
    for (QWidget *part : parts) {
        part->setParent(box);
        // A line of text takes the box's width, so that it wraps there rather than being cut.
        if (qobject_cast<QLabel *>(part))
            column->addWidget(part);
        else
            column->addWidget(part, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return box;
}

} // namespace

ChatSheetScaffold::ChatSheetScaffold(Args args, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _l10n(l10n)
    , _searchRow(new QWidget(this))
    , _search(new ui::TextField({}, _searchRow))
    , _area(new QStackedLayout)
    , _scroll(new QScrollArea(this))
{
    setObjectName(u"chatSheetScaffold"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header is built by the owner, who gets the search toggle as a function and can attach it
    // to a button of its own.
    if (_args.header)
        column->addWidget(_args.header(this, [this] { toggleSearch(); }));
    if (_args.visitorStrip) {
        _args.visitorStrip->setParent(this);
        column->addWidget(_args.visitorStrip);
    }

    _searchRow->setObjectName(u"chatSearchField"_s);
    auto *searchLine = new QHBoxLayout(_searchRow);
    searchLine->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.sm);
    _search->setHint(texts::searchMessages(_l10n));
    _search->setPrefixIcon(u"search"_s);
    searchLine->addWidget(_search, 1);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, _searchRow);
    close->setObjectName(u"chatSearchClose"_s);
    close->setToolTip(texts::close(_l10n));
    searchLine->addWidget(close);
    // The search row always has its place in the column but stays hidden until `toggleSearch`
    // shows it.
    _searchRow->setVisible(false);
    column->addWidget(_searchRow);
    connect(close, &ui::IconButton::clicked, this, &ChatSheetScaffold::toggleSearch);
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        // The query is kept trimmed, so typing only spaces leaves the whole thread on show.
        _query = text.trimmed();
        render();
    });
    column->addWidget(new ui::Divider(Qt::Horizontal, this));

    _loader = chatStateBox(this, { new AppLoader(kChatLoaderSize) });
    _failure = new ChatFailureBox(
        _l10n,
        [this] {
            if (_args.onRetry)
                _args.onRetry();
        },
        this);
    _failure->setObjectName(u"chatFailure"_s);
    _empty = chatStateBox(this,
        { new IconView(_args.emptyIcon, kStateIconSize, theme.colors.onSurfaceVariant),
            chatStateLabel(
                texts::sendMessageToStart(_l10n),
                [] { return ui::theme().colors.onSurfaceVariant; }, nullptr) });
    _empty->setObjectName(u"chatEmpty"_s);
    _noResults = chatStateBox(this,
        { chatStateLabel(
            texts::noResults(_l10n), [] { return ui::theme().colors.onSurfaceVariant; },
            nullptr) });
    _noResults->setObjectName(u"chatNoResults"_s);

    _scroll->setObjectName(u"chatMessageList"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    // Only the rows near the view are built: a long thread opens and scrolls at once.
    _rows = new NearViewRows(
        *_scroll,
        [this](int index) -> QWidget * {
            if (!_args.bubble)
                return new QWidget;
            // The index refers to `_shown`, the filtered list, not to `_messages`. Runs are judged
            // on the same list, so a bubble matches the neighbours the reader sees.
            return _args.bubble(_shown.at(index), index, chatsearch::beginsRun(_shown, index));
        },
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg),
        kEstimatedBubbleHeight);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The casts give the braced list a single element type, which the loop needs. All five pages
    // stay in the stack for good; `render()` only changes which one is current.
    for (QWidget *part : { _loader, static_cast<QWidget *>(_failure), _empty,
             static_cast<QWidget *>(_scroll), _noResults })
        _area->addWidget(part);
    column->addLayout(_area, 1);
    if (_args.composer) {
        _args.composer->setParent(this);
        column->addWidget(_args.composer);
    }
    // Picks a page at once, so the area is right before the first `setThread`.
    render();
}

void ChatSheetScaffold::setThread(
    QList<Message> messages, bool isLoaded, std::optional<QString> error)
{
    // An unchanged thread stops here, which spares the rows a rebuild when the same data arrives
    // again. The cheap comparisons come before the one that walks the messages.
    if (isLoaded == _isLoaded && error == _error && messages == _messages)
        return;
    _messages = std::move(messages);
    _isLoaded = isLoaded;
    _error = std::move(error);
    render();
}

void ChatSheetScaffold::toggleSearch()
{
    _isSearching = !_isSearching;
    // Closing the search drops its text, so a hidden filter cannot go on leaving messages out.
    // `_query` is cleared here as well, so the final `render()` does not depend on the field's
    // signal.
    if (!_isSearching) {
        _search->setText(QString());
        _query.clear();
    }
    // The row is made visible before its field is given the focus, since a hidden field cannot
    // take keystrokes.
    _searchRow->setVisible(_isSearching);
    if (_isSearching)
        _search->lineEdit()->setFocus();
    render();
}

// Holds only the rows built so far, which can be fewer than the messages shown.
QList<QWidget *> ChatSheetScaffold::rows() const
{
    return _rows->builtRows();
}

QString ChatSheetScaffold::shownState() const
{
    QWidget *current = _area->currentWidget();
    if (current == _loader)
        return u"loader"_s;
    if (current == _failure)
        return u"error"_s;
    if (current == _empty)
        return u"empty"_s;
    if (current == _scroll)
        return u"list"_s;
    return u"noResults"_s;
}

void ChatSheetScaffold::render()
{
    // The order of these tests is the rule for what wins. An unloaded thread shows the loader even
    // when an error is set, and an error hides messages that are already held.
    if (!_isLoaded) {
        _area->setCurrentWidget(_loader);
        return;
    }
    if (_error) {
        _failure->setFailure(*_error);
        // Without a retry action the button is hidden rather than left dead. The result of the
        // lookup is used directly, so the button must keep the name `chatRetry` inside
        // `ChatFailureBox`.
        _failure->findChild<ui::Button *>(u"chatRetry"_s)->setVisible(bool(_args.onRetry));
        _area->setCurrentWidget(_failure);
        return;
    }
    // This asks the unfiltered thread, so an empty chat still invites a first message while a
    // search is open. "No results" is kept for a query that matches none of the messages there
    // are.
    if (_messages.isEmpty()) {
        _area->setCurrentWidget(_empty);
        return;
    }
    const QList<Message> shown = chatsearch::filtered(_messages, _query);
    if (shown.isEmpty()) {
        _area->setCurrentWidget(_noResults);
        return;
    }
    // The rows are built again from the thread; the scroll position stays where the reader left it,
    // and rows met before keep their heights.
    _shown = shown;
    // A key is the message id, with `*` added when the message begins a run, because the bubble is
    // built with that flag. Two messages `a` and `b` from one sender give `a*` and `b`; if a
    // search leaves out `a`, the other becomes `b*` and counts as a different row.
    QStringList keys;
    keys.reserve(_shown.size());
    for (qsizetype i = 0; i < _shown.size(); ++i)
        keys.append(_shown.at(i).id + (chatsearch::beginsRun(_shown, i) ? u"*"_s : QString()));
    _area->setCurrentWidget(_scroll);
    // The list takes its place now, so that the rows built are those its view shows.
    if (_area->geometry().isValid())
        _area->setGeometry(_area->geometry());
    // `_shown` must already hold the new messages at this point, because the row builder reads
    // from it by index. The keys follow the same order.
    _rows->reset(keys);
}

void ChatSheetScaffold::mousePressEvent(QMouseEvent *event)
{
    // A tap that no control takes puts the keyboard away.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}

void scrollChatToBottom(QScrollArea *list)
{
    // The list may be destroyed during the delay. The `QPointer` then turns null and the timer's
    // function returns without touching it; a list hidden by then is left alone too.
    QPointer<QScrollArea> target(list);
    // Once the sent message is in the list, glide to its end.
    QTimer::singleShot(100ms, [target] {
        if (!target || !target->isVisible())
            return;
        QScrollBar *bar = target->verticalScrollBar();
        // The animation belongs to the scroll bar and goes with it. No start value is set, so it
        // starts from wherever the bar stands.
        auto *glide = new QPropertyAnimation(bar, "value", bar);
        glide->setDuration(200);
        glide->setEasingCurve(QEasingCurve::OutCubic);
        glide->setEndValue(bar->maximum());
        // Rows find their heights as they come into view: the end moves, and the glide with it.
        QObject::connect(bar, &QScrollBar::rangeChanged, glide,
            [glide](int, int maximum) { glide->setEndValue(maximum); });
        // The range may still have grown near the end of the glide, so the bar is set once more to
        // the maximum of that moment.
        QObject::connect(
            glide, &QAbstractAnimation::finished, bar, [bar] { bar->setValue(bar->maximum()); });
        // Deleting the animation when it stops also ends its `rangeChanged` connection, so rows
        // that grow later no longer pull the reader down.
        glide->start(QAbstractAnimation::DeleteWhenStopped);
    });
}
