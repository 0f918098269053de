/*
 * Shows the user's calendar feed address, masked until asked for, with buttons to copy, open,
 * replace or turn it off, or a single create button when there is no address. A watch on the feed
 * provider calls render(), and build() and linkRows() make the content anew each time. What must
 * survive such a rebuild, like the revealed address, is kept in the screen and not in the widgets.
 * Creating, replacing and turning off go through the writes notifier and are run by _busy, with
 * which their buttons are registered.
 */
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_screen.h"

#include "core/providers/platform_providers.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/google_calendar_feed.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_link.h"
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_provider.h"
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_writes_holder.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *feedParagraph(const QString &text, const QString &name)
{
    auto *label = new WrappedTextLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

CalendarFeedScreen::CalendarFeedScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"calendarFeed"_s))
    , _busy(this)
{
    setObjectName(u"calendarFeedScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *title = new SettingsScopeTitle(texts::cfTitle, SettingsScope::personal, this);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_body);
    // The title sits outside the scroll area, so it stays in view while the content scrolls in the
    // remaining height.
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    _feed = state::watch(scope, calendarFeedProvider, this, [this](const auto &) { render(); });
    // Fills the page from the provider's present state, without waiting for the watch to report a
    // change.
    render();
}

// Called by the constructor, by the watch and by the reveal button. It reads the provider each
// time, so callers need not pass the feed.
void CalendarFeedScreen::render()
{
    const auto retry = [this] { _scope.invalidate(calendarFeedProvider); };
    _body->show<CalendarFeedLink>(_scope.read(calendarFeedProvider), retry,
        [this](const CalendarFeedLink &feed) { return build(feed); });
}

QWidget *CalendarFeedScreen::build(const CalendarFeedLink &feed)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.lg);
    column->addWidget(feedParagraph(texts::cfIntro(l10n), u"calendarFeedIntro"_s));
    // The presence of an address decides between the two forms of the page; the instructions below
    // are shown in both.
    if (feed.url) {
        column->addWidget(linkRows(*feed.url, feed.webcalUrl));
    } else {
        auto *create = new ui::Button(texts::cfCreate(l10n));
        create->setObjectName(u"calendarFeedCreate"_s);
        create->setIconName(u"link"_s);
        connect(create, &ui::Button::clicked, this, [this] {
            // The first link replaces nothing: it is made without asking.
            const auto writes = _scope.notifier(calendarFeedWritesProvider);
            _busy.run([writes] { return writes->renew(); });
        });
        // Every rebuild makes new buttons, so each new one has to be registered again.
        _busy.add(create);
        column->addWidget(create, 0, Qt::AlignLeft);
    }
    column->addWidget(howTo());
    column->addStretch(1);
    return content;
}

QWidget *CalendarFeedScreen::linkRows(const QString &url, const std::optional<QString> &webcalUrl)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Keeping the address itself instead of a flag ties the reveal to one link. If A is shown and
    // a renewal brings B, the two differ, the reveal is cleared and B appears masked; a reload
    // that brings A again leaves it readable.
    if (_revealed != url)
        _revealed.clear();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.sm);

    auto *line = new QWidget;
    QHBoxLayout *lineRow = ui::row(line, theme.spacing.sm);
    auto *link = new QLabel(_revealed.isEmpty() ? maskedFeedLink(url) : url);
    link->setObjectName(u"calendarFeedLink"_s);
    // Plain text keeps the label from reading any part of the address as markup.
    link->setTextFormat(Qt::PlainText);
    link->setWordWrap(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-width font takes its size from the body text, so the address does not stand out
    // from the paragraphs around it.
    mono.setPixelSize(theme.font(theme.text.bodyMedium).pixelSize());
    link->setFont(mono);
    // Only the link shown on the user's click may be selected: the hidden one is no link.
    if (!_revealed.isEmpty())
        link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lineRow->addWidget(link, 1);
    auto *reveal
        = new ui::Button(_revealed.isEmpty() ? texts::cfShowLink(l10n) : texts::cfHideLink(l10n),
            ui::Button::Variant::Text);
    reveal->setObjectName(u"calendarFeedReveal"_s);
    reveal->setIconName(_revealed.isEmpty() ? u"visibility"_s : u"visibility_off"_s);
    reveal->setCompact(true);
    // Flips between the empty string and the full address, then rebuilds. The rebuild also
    // replaces this button, which is how its label and icon change, so render() comes last.
    connect(reveal, &ui::Button::clicked, this, [this, url] {
        _revealed = _revealed.isEmpty() ? url : QString();
        render();
    });
    lineRow->addWidget(reveal, 0, Qt::AlignTop);
    column->addWidget(line);

    QLabel *warning = feedParagraph(texts::cfPrivate(l10n), u"calendarFeedPrivate"_s);
    warning->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(warning);
    column->addWidget(warning);

    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons, theme.spacing.sm);
    flow->setContentsMargins({});
    auto *copy = new ui::Button(texts::cfCopy(l10n));
    copy->setObjectName(u"calendarFeedCopy"_s);
    copy->setIconName(u"content_copy"_s);
    // Copies the full address even while the label shows the masked one; revealing it first is not
    // needed.
    connect(copy, &ui::Button::clicked, this, [this, url] {
        ClipboardHelper::copy(
            this, pageTexts(this), url, { .message = texts::cfCopied(pageTexts(this)) });
    });
    flow->addWidget(copy);
    // Without a webcal address there is nothing to hand to a calendar program, so the button is
    // left out.
    if (webcalUrl) {
        auto *open = new ui::Button(texts::cfApple(l10n), ui::Button::Variant::Outlined);
        open->setObjectName(u"calendarFeedOpen"_s);
        open->setIconName(u"calendar_month"_s);
        connect(open, &ui::Button::clicked, this,
            [this, address = *webcalUrl] { openInCalendar(address); });
        flow->addWidget(open);
    }
    auto *renew = new ui::Button(texts::cfRegenerate(l10n), ui::Button::Variant::Outlined);
    renew->setObjectName(u"calendarFeedRenew"_s);
    renew->setIconName(u"autorenew"_s);
    connect(renew, &ui::Button::clicked, this, [this] {
        // This local shares its name with the texts namespace. The calls below still work, because
        // a name in front of "::" is looked up among namespaces and types, not variables.
        const AppLocalizations texts = pageTexts(this);
        confirmThen(texts::cfRegenerate(texts), texts::cfRegenerateWarning(texts), false);
    });
    _busy.add(renew);
    flow->addWidget(renew);
    auto *turnOff = new ui::Button(texts::cfTurnOff(l10n), ui::Button::Variant::Text);
    turnOff->setObjectName(u"calendarFeedTurnOff"_s);
    turnOff->setIconName(u"link_off"_s);
    // Differs from renewing only in its texts and in the final true, which makes confirmThen()
    // turn the feed off.
    connect(turnOff, &ui::Button::clicked, this, [this] {
        const AppLocalizations texts = pageTexts(this);
        confirmThen(texts::cfTurnOff(texts), texts::cfTurnOffWarning(texts), true);
    });
    _busy.add(turnOff);
    flow->addWidget(turnOff);
    column->addWidget(buttons);
    return rows;
}

QWidget *CalendarFeedScreen::howTo()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    QVBoxLayout *column = ui::column(section, theme.spacing.sm);
    QLabel *heading = feedParagraph(texts::cfHowTo(l10n), u"calendarFeedHowTo"_s);
    heading->setFont(theme.font(theme.text.titleSmall));
    column->addWidget(heading);
    column->addWidget(feedParagraph(texts::cfGoogle(l10n), u"calendarFeedHowToGoogle"_s));
    column->addWidget(feedParagraph(texts::cfOutlook(l10n), u"calendarFeedHowToOutlook"_s));
    column->addWidget(feedParagraph(texts::cfAppleHowTo(l10n), u"calendarFeedHowToApple"_s));
    return section;
}

void CalendarFeedScreen::openInCalendar(const QString &webcalUrl)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    auto *launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    // Only a subscription link goes to the calendar program; whether it opened is its own.
    if (!isCalendarSubscriptionLink(webcalUrl) || !launcher) {
        SnackBarHelper::showError(this, texts::cfCouldNotOpen(pageTexts(this)));
        return;
    }
    // Parsed in the same strict mode as in the check, so the link that was tested is the link that
    // is launched.
    launcher->launch(QUrl(webcalUrl, QUrl::StrictMode));
}

// Asks before replacing or turning off the feed. The title is also the label of the confirm
// button, so that button names the action itself.
void CalendarFeedScreen::confirmThen(const QString &title, const QString &message, bool turnOff)
{
    ConfirmationDialogOptions options;
    options.confirmLabel = title;
    options.type = ConfirmationDialogType::warning;
    ConfirmationDialog::askThen(this, title, message, options, [this, turnOff] {
        // The notifier is fetched once the user has agreed, and the inner function holds it by
        // value, so the write itself does not go through the screen.
        const auto writes = _scope.notifier(calendarFeedWritesProvider);
        _busy.run([writes, turnOff] { return turnOff ? writes->turnOff() : writes->renew(); });
    });
}
