/*
 * Keeps a scroll area of message bubbles in step with a list of entries. `setEntries` makes the
 * newest bubbles at once, then zero-delay timers run `makeOlder` until `_oldest` is 0; `_entries`
 * and `_makeBubble` are kept because those later turns still read them. Changes of height arrive
 * through the scroll bar's range signal, where `onRangeChanged` follows the end or restores the
 * distance in `_keptFromBottom`. `onScroll` decides which of the two applies.
 */
#include "presentation/features/support/chat/support_chat_message_list.h"

#include "presentation/common/support/chat/support_chat_tool_actions.h"
#include "presentation/features/support/chat/support_chat_message_views.h"

#include "ui/theme.h"

#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNearBottom = 96;
constexpr int kGlideToEndMs = 220;
// More bubbles than the tallest window shows; the older ones follow, a batch a turn of the
// event loop.
constexpr qsizetype kMadeAtOnce = 30;
constexpr int kOlderPerTurn = 20;

} // namespace

QList<SupportChatEntry> supportChatEntries(
    const QList<SupportChatMessage> &messages, const QSet<QString> &busyActionIds)
{
    QList<SupportChatEntry> entries;
    entries.reserve(messages.size());
    for (const SupportChatMessage &message : messages) {
        const auto tools = message.toolCall
            ? SupportChatToolActions::fromToolCall(message.toolCall->json())
            : SupportChatToolActions {};
        const bool pending = tools.pendingAction.has_value();
        // `pending` is tested first, so the id is read only when there is an action. A message
        // without a tool call is neither busy nor tied to the clock.
        entries.append({ .message = message,
            .busy = pending && busyActionIds.contains(tools.pendingAction->id),
            .followsClock = pending });
    }
    return entries;
}

SupportChatMessageList::SupportChatMessageList(QWidget *parent)
    : QScrollArea(parent)
    , _list(new QWidget)
    , _listLayout(new QVBoxLayout(_list))
    , _glide(new QPropertyAnimation(verticalScrollBar(), "value", this))
{
    const ui::Theme &theme = ui::theme();
    _list->setObjectName(u"supportChatMessages"_s);
    _listLayout->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    _listLayout->setSpacing(theme.spacing.sm);
    // The stretch stays at index 0 and pushes a short conversation to the bottom, so bubbles start
    // at index 1.
    _listLayout->addStretch(1);
    setObjectName(u"supportChatScroll"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(_list);
    _glide->setObjectName(u"supportChatGlide"_s);
    _glide->setDuration(kGlideToEndMs);
    _glide->setEasingCurve(QEasingCurve::OutCubic);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScroll(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { onRangeChanged(); });
}

void SupportChatMessageList::setEntries(const QList<SupportChatEntry> &entries,
    MakeBubble makeBubble, bool typing, const AppLocalizations &l10n)
{
    _entries = entries;
    _makeBubble = std::move(makeBubble);
    // As many older bubbles stay as were made already, and at least the newest screenful.
    qsizetype from = std::max<qsizetype>(0, _entries.size() - kMadeAtOnce);
    // With 100 messages all made and one more arriving, the newest 30 would start at 71, but the
    // oldest one made is found at 0, so `from` becomes 0. If that message is gone, only the newest
    // 30 are made now.
    if (_oldestId) {
        const auto oldest = std::find_if(_entries.cbegin(), _entries.cend(),
            [&](const SupportChatEntry &each) { return each.message.id == *_oldestId; });
        if (oldest != _entries.cend())
            from = std::min(from, qsizetype(oldest - _entries.cbegin()));
    }
    // Bubbles about to go above the view keep it at its distance from the bottom; what a poll
    // adds below leaves it where it is.
    const bool growsAbove
        = from > 0 || (_oldestId && _entries.value(from).message.id != *_oldestId);
    if (!growsAbove)
        _keptFromBottom.reset();
    else if (!_followsBottom && !_keptFromBottom)
        _keptFromBottom = verticalScrollBar()->maximum() - verticalScrollBar()->value();

    // Only the layout items are deleted; the widgets stay children of `_list`, to be added again
    // or dropped below.
    while (_listLayout->count() > 1)
        delete _listLayout->takeAt(1);
    QHash<QString, ShownEntry> kept;
    for (qsizetype i = from; i < _entries.size(); ++i) {
        const SupportChatEntry &entry = _entries.at(i);
        auto found = _shown.find(entry.message.id);
        ShownEntry shown;
        if (found != _shown.end() && found->widget && found->entry == entry
            && !entry.followsClock) {
            shown = *found;
            // Entries reused are taken out, so what remains in `_shown` after the loop is exactly
            // what has to be dropped.
            _shown.erase(found);
        } else {
            shown = { entry, _makeBubble(entry.message) };
        }
        _listLayout->addWidget(shown.widget);
        kept.insert(entry.message.id, shown);
    }
    for (const ShownEntry &gone : std::as_const(_shown))
        drop(gone.widget);
    _shown = std::move(kept);
    _oldest = from;
    _oldestId = from < _entries.size() ? std::optional(_entries.at(from).message.id) : std::nullopt;
    drop(_typing);
    if (typing) {
        _typing = new TypingBubble(l10n);
        _listLayout->addWidget(_typing);
    }
    makeOlderLater();
}

void SupportChatMessageList::clear()
{
    for (const ShownEntry &gone : std::as_const(_shown))
        drop(gone.widget);
    _shown.clear();
    // Without an oldest id the next `setEntries` starts from the newest 30 again.
    _oldestId.reset();
}

void SupportChatMessageList::scrollToBottom(bool force, bool animated)
{
    if (!force && !_followsBottom)
        return;
    if (force)
        _followsBottom = true;
    QScrollBar *bar = verticalScrollBar();
    // A glide still running would go on writing its own values over the jump.
    _glide->stop();
    if (!animated) {
        bar->setValue(bar->maximum());
        return;
    }
    _glide->setStartValue(bar->value());
    _glide->setEndValue(bar->maximum());
    _glide->start();
}

void SupportChatMessageList::onScroll()
{
    // The glide's early steps can be far from the end and would switch following off.
    if (_glide->state() == QAbstractAnimation::Running)
        return;
    const QScrollBar *bar = verticalScrollBar();
    // With a maximum of 1000, a value of 904 still follows and 903 does not.
    _followsBottom = bar->maximum() - bar->value() <= kNearBottom;
    if (_followsBottom)
        _keptFromBottom.reset();
    else if (!_keepingView)
        _keptFromBottom = bar->maximum() - bar->value();
}

void SupportChatMessageList::onRangeChanged()
{
    QScrollBar *bar = verticalScrollBar();
    if (_glide->state() == QAbstractAnimation::Running) {
        // What was laid out since the glide began lengthens it rather than cutting it short.
        _glide->setEndValue(bar->maximum());
    } else if (_followsBottom) {
        bar->setValue(bar->maximum());
    } else if (_keptFromBottom) {
        // `setValue` runs `onScroll` at once. If the list is briefly shorter than the kept
        // distance, the value is clamped to 0, and without this flag the smaller distance would
        // replace the kept one.
        _keepingView = true;
        bar->setValue(bar->maximum() - *_keptFromBottom);
        _keepingView = false;
    }
}

void SupportChatMessageList::makeOlderLater()
{
    // At most one turn waits at a time, however often `setEntries` is called.
    if (_makingOlder || _oldest == 0)
        return;
    _makingOlder = true;
    QTimer::singleShot(0, this, [this] { makeOlder(); });
}

void SupportChatMessageList::makeOlder()
{
    _makingOlder = false;
    // `setEntries` may have run since the timer was set and left nothing older to make.
    if (_oldest == 0)
        return;
    // Scrolled up, the user keeps seeing what they saw: the bubbles go above it, and the view
    // keeps its distance from the bottom as the list grows (onRangeChanged).
    for (int made = 0; made < kOlderPerTurn && _oldest > 0; ++made) {
        // Goes from newer to older, each bubble entering at index 1 above the one before. From 70
        // the turns reach 50, 30, 10 and 0.
        --_oldest;
        const SupportChatEntry &entry = _entries.at(_oldest);
        QWidget *bubble = _makeBubble(entry.message);
        _listLayout->insertWidget(1, bubble);
        _shown.insert(entry.message.id, { entry, bubble });
        _oldestId = entry.message.id;
    }
    makeOlderLater();
}

void SupportChatMessageList::drop(QWidget *widget)
{
    if (!widget)
        return;
    // Hidden at once because the deletion waits for the event loop, which also lets a bubble's own
    // handler finish first.
    widget->hide();
    widget->deleteLater();
}
