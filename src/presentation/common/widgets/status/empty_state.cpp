/*
 * Keeps a set of options and turns it into child widgets, throwing the whole content away and
 * building it anew whenever something changes. Views made by the static factories also carry a
 * function that writes the texts for a given language into the options; it runs at construction,
 * on each show and on a locale change, and ends in a rebuild. Views made from plain options have
 * no such function and keep the texts they were given. Pointers to the inner labels or buttons
 * therefore do not outlast a rebuild.
 */
#include "presentation/common/widgets/status/empty_state.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmptyMessageWidth = 480;

} // namespace

// Delegates with an empty translate function, which is what marks the texts as the caller's own.
EmptyState::EmptyState(EmptyStateOptions options, QWidget *parent)
    : EmptyState(std::move(options), {}, parent)
{ }

EmptyState::EmptyState(EmptyStateOptions options, Localize translate, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _localize(std::move(translate))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Either branch builds the content exactly once, because localizing finishes with a rebuild.
    // The outer layout must exist by then, as the rebuild adds to it.
    if (_localize)
        localize();
    else
        rebuild();
}

// Only the icon is fixed here; title and message stay empty until the constructor runs the
// function, so they are in place before the first build.
EmptyState *EmptyState::notifications(QWidget *parent)
{
    EmptyStateOptions options;
    options.icon = u"notifications_none"_s;
    return new EmptyState(
        std::move(options),
        [](EmptyStateOptions &o, const AppLocalizations &l10n) {
            o.title = texts::noNotifications(l10n);
            o.message = texts::noNotificationsMessage(l10n);
        },
        parent);
}

EmptyState *EmptyState::messages(QWidget *parent)
{
    EmptyStateOptions options;
    options.icon = u"message"_s;
    return new EmptyState(
        std::move(options),
        [](EmptyStateOptions &o, const AppLocalizations &l10n) {
            o.title = texts::noConversations(l10n);
            o.message = texts::noConversationsDescription(l10n);
        },
        parent);
}

void EmptyState::setOptions(EmptyStateOptions options)
{
    _options = std::move(options);
    rebuild();
}

// On a view that has a translate function the new texts last until the next show or locale change,
// when that function writes title and message again.
void EmptyState::setTexts(const QString &title, const QString &message)
{
    _options.title = title;
    _options.message = message;
    rebuild();
}

void EmptyState::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange && _localize)
        localize();
    QWidget::changeEvent(event);
}

// Runs before the base class handles the event, and also when the window system shows the window
// again, for example after it was minimized.
void EmptyState::showEvent(QShowEvent *event)
{
    if (_localize)
        localize();
    QWidget::showEvent(event);
}

// The function changes the stored options in place, so fields it does not touch, such as the icon
// or the callbacks, survive a change of language.
void EmptyState::localize()
{
    _localize(_options, pageTexts(this));
    rebuild();
}

void EmptyState::rebuild()
{
    const ui::Theme &theme = ui::theme();
    if (_content) {
        // A button of the old content may be the one calling in.
        _content->setParent(nullptr);
        // Taking away the parent removes the old content from the layout at once, while the object
        // lives on until control returns to the event loop, so a click still being delivered can
        // finish.
        _content->deleteLater();
    }
    _content = new QWidget(this);
    _content->setObjectName(u"emptyStateContent"_s);
    layout()->addWidget(_content);

    auto *column = new QVBoxLayout(_content);
    column->setSpacing(0);
    const int vertical = 32;
    // Compact narrows the sides only: a view 200 pixels wide leaves 168 for the content instead of
    // 136, and the vertical margin stays 32.
    const int horizontal = _options.compact ? 16 : 32;
    column->setContentsMargins(horizontal, vertical, horizontal, vertical);
    // This stretch and the one at the end share the spare height equally, which centres the
    // content vertically.
    column->addStretch();
    // Without a colour of its own the icon takes the muted colour of the theme in force, also
    // after the theme changes under a page that stays open.
    column->addWidget(_options.iconColor.isValid()
            ? new IconView(_options.icon, _options.iconSize, _options.iconColor)
            : IconView::themed(_options.icon, _options.iconSize,
                [] { return ui::theme().colors.onSurfaceVariant; }),
        0, Qt::AlignHCenter);
    column->addSpacing(ui::theme().spacing.lg);

    auto *title = new QLabel(_options.title);
    title->setObjectName(u"emptyStateTitle"_s);
    title->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    // Plain text keeps Qt from detecting markup, so a title holding "<b>" shows those characters
    // as they are.
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);

    if (!_options.message.isEmpty()) {
        column->addSpacing(ui::theme().spacing.sm);
        auto *message = new QLabel(_options.message);
        message->setObjectName(u"emptyStateMessage"_s);
        message->setFont(theme.font(theme.text.bodyMedium));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        message->setTextFormat(Qt::PlainText);
        message->setMaximumWidth(kEmptyMessageWidth);
        // Centred, the label takes the width of its size hint, while the column asks its height
        // for the column's whole width: it keeps the height of all the lines it wraps into.
        message->setMinimumHeight(message->heightForWidth(message->sizeHint().width()));
        keepMutedText(message);
        column->addWidget(message, 0, Qt::AlignHCenter);
    }

    // The callback is checked along with the label because calling an empty std::function throws
    // std::bad_function_call.
    const bool hasMain = !_options.actionLabel.isEmpty() && _options.onAction;
    const bool hasSecondary
        = !_options.secondaryActionLabel.isEmpty() && _options.onSecondaryAction;
    if (hasMain || hasSecondary) {
        column->addSpacing(ui::theme().spacing.xl);
        column->addWidget(buildActions(hasMain, hasSecondary), 0, Qt::AlignHCenter);
    }
    column->addStretch();
}

QWidget *EmptyState::buildActions(bool hasMain, bool hasSecondary)
{
    auto *actions = new QWidget;
    actions->setObjectName(u"emptyStateActions"_s);
    // Buttons share a row only in compact mode with both present; a single compact button goes
    // into the column layout, where the row's tighter spacing is not used.
    const bool sideBySide = _options.compact && hasMain && hasSecondary;
    QBoxLayout *box = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(actions))
                                 : static_cast<QBoxLayout *>(new QVBoxLayout(actions));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(sideBySide ? ui::theme().spacing.xs : ui::theme().spacing.sm);
    if (hasMain) {
        auto *main = new ui::Button(_options.actionLabel, ui::Button::Variant::Filled);
        main->setObjectName(u"emptyStateAction"_s);
        main->setIconName(_options.actionIcon);
        // The lambda holds its own copy of the callback, so an action that calls setOptions() can
        // replace the stored options without destroying the function that is running.
        connect(main, &QAbstractButton::clicked, this, [action = _options.onAction] { action(); });
        box->addWidget(main, 0, Qt::AlignHCenter);
    }
    if (hasSecondary) {
        auto *secondary = new ui::Button(_options.secondaryActionLabel, ui::Button::Variant::Text);
        secondary->setObjectName(u"emptyStateSecondaryAction"_s);
        connect(secondary, &QAbstractButton::clicked, this,
            [action = _options.onSecondaryAction] { action(); });
        box->addWidget(secondary, 0, Qt::AlignHCenter);
    }
    return actions;
}
