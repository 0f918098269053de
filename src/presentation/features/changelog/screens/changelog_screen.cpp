/*
 * Shows the changelog as a list of cards, headed by a switch for the what's-new popup. The entries
 * come from the service after the first frame; their cards are built at once with whatever
 * summaries the holder has, and the stored reactions and comments are then loaded. User actions go
 * from a card's panel through the screen to the holder, and return through its `changed` signal,
 * which refreshes the panels. Width, menu button and texts are kept up to date from the resize and
 * locale events.
 */
#include "presentation/features/changelog/screens/changelog_screen.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/shell_navigation.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/changelog/providers/changelog_interactions_holder.h"
#include "presentation/features/changelog/widgets/changelog_entry_card.h"
#include "presentation/features/changelog/widgets/changelog_interaction_panel.h"

#include "state/widgets.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values double as page indexes in the stacked widget, so their order must match the order of
// insertion.
enum ChangelogPage { changelogLoadingPage, changelogEmptyPage, changelogListPage };

const QColor kSparkleBlue = argb(fixedcolors::kBlue500);
// From this window width on the list has wider margins, and from the second the cards stop
// growing.
constexpr int kWideWindow = 600;
constexpr int kCardLimitWindow = 900;
constexpr int kWidestCard = 800;

} // namespace

ChangelogScreen::ChangelogScreen(
    state::Scope &scope, std::unique_ptr<ChangelogService> service, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _service(std::move(service))
    , _interactions(new ChangelogInteractionsHolder(scope, this))
    , _title(new QLabel(this))
    , _titleRow(new QHBoxLayout)
    , _pages(new QStackedWidget(this))
    , _loader(new ui::CircularProgress(this))
    , _empty(new EmptyState({ .icon = u"auto_awesome"_s, .iconColor = kSparkleBlue }, this))
    , _list(new QWidget)
    , _listLayout(new QVBoxLayout(_list))
{
    setObjectName(u"changelogScreen"_s);
    _title->setObjectName(u"changelogTitle"_s);
    _empty->setObjectName(u"changelogEmpty"_s);
    _list->setObjectName(u"changelogList"_s);
    const ui::Theme &theme = ui::theme();
    _title->setFont(theme.font(theme.text.titleLarge));

    auto *loaderPage = new QWidget(_pages);
    auto *loaderLayout = new QVBoxLayout(loaderPage);
    loaderLayout->addWidget(_loader, 0, Qt::AlignCenter);
    auto *scroll = new QScrollArea(_pages);
    scroll->setObjectName(u"changelogScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // `_list` was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(_list);
    _listLayout->setSpacing(theme.spacing.lg);
    // Inserted in ascending order, since an index beyond the current count would just append the
    // page.
    _pages->insertWidget(changelogLoadingPage, loaderPage);
    _pages->insertWidget(changelogEmptyPage, _empty);
    _pages->insertWidget(changelogListPage, scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    _titleRow->setSpacing(theme.spacing.xs);
    _titleRow->addWidget(_title, 1);
    layout->addLayout(_titleRow);
    layout->addWidget(_pages, 1);

    connect(_interactions, &ChangelogInteractionsHolder::changed, this,
        &ChangelogScreen::refreshSummaries);
    // The popup card does not exist yet, so this sets only the title and the empty state.
    retranslate();
    loadEntries();
}

ChangelogScreen::~ChangelogScreen() = default;

void ChangelogScreen::loadEntries()
{
    _pages->setCurrentIndex(changelogLoadingPage);
    // Shown after the first frame, so that the loader is what the page opens with.
    QTimer::singleShot(0, this, [this] {
        showEntries(_service->loadEntries());
        // Taken from the cards, so without entries the list is empty and the holder sends no
        // request.
        QStringList versions;
        for (const ChangelogEntryCard *card : std::as_const(_cards))
            versions.append(card->entry().version);
        // The load may outlast the screen and its holder, hence the guarded pointer instead of a
        // member access.
        QPointer<ChangelogInteractionsHolder> interactions = _interactions;
        runForOwner(this, [interactions, versions]() -> QCoro::Task<> {
            if (interactions)
                co_await interactions->loadSummaries(versions);
        });
    });
}

// Cards are appended and earlier ones are not removed, so this is meant to run once for a screen;
// a second call would add a second set.
void ChangelogScreen::showEntries(const QList<ChangelogEntry> &entries)
{
    if (entries.isEmpty()) {
        _pages->setCurrentIndex(changelogEmptyPage);
        return;
    }
    _popupCard = popupSettingCard();
    addCentred(_popupCard);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto *card = new ChangelogEntryCard(entries.at(i), i == 0, _list);
        _cards.append(card);
        addCentred(card);
        connect(card->panel(), &ChangelogInteractionPanel::reactionRequested, this,
            [this, card](const QString &reaction) { react(card, reaction); });
        connect(card->panel(), &ChangelogInteractionPanel::commentRequested, this,
            [this, card](const QString &text) { comment(card, text); });
    }
    _listLayout->addStretch();
    // Gives the panels a first summary before the load has answered. The widths follow because
    // earlier resize events found no cards to limit.
    refreshSummaries();
    updateWidths();
    _pages->setCurrentIndex(changelogListPage);
}

// The card takes the whole row until it reaches its maximum width, and the stretches then share
// the rest evenly: with 936 pixels and a limit of 800, about 68 fall on each side.
void ChangelogScreen::addCentred(QWidget *card)
{
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(card, 100);
    centred->addStretch();
    _listLayout->addLayout(centred);
}

// Builds the card and ties its switch to the user settings and the session. It fills the popup
// members that `retranslate` and `updateWidths` test for.
QWidget *ChangelogScreen::popupSettingCard()
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined, _list);
    card->setObjectName(u"whatsNewPopupCard"_s);
    auto *icon = new QLabel(card);
    icon->setPixmap(ui::icon(u"campaign"_s, theme.colors.primary, 24).pixmap(24, 24));
    _popupTitle = new QLabel(card);
    _popupTitle->setWordWrap(true);
    _popupHint = new QLabel(card);
    _popupHint->setWordWrap(true);
    keepMutedText(_popupHint);
    _popupHint->setFont(theme.font(theme.text.bodySmall));
    _popupSwitch = new ui::Switch(QString(), card);
    _popupSwitch->setObjectName(u"whatsNewPopupSwitch"_s);
    auto *texts = new QVBoxLayout;
    texts->addWidget(_popupTitle);
    texts->addWidget(_popupHint);
    auto *row = new QHBoxLayout;
    card->contentLayout()->addLayout(row);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(_popupSwitch, 0, Qt::AlignVCenter);
    // Called again now that both labels exist, as the call in the constructor came too early for
    // them.
    retranslate();

    const auto showSetting = [this] {
        const auto settings = _scope.read(userSettingsProvider);
        // Until the settings have a value the switch shows as on.
        const bool enabled = settings.hasValue() ? settings.value().whatsNewEnabled : true;
        // Without the blocker, showing a stored value would count as a toggle and be saved again.
        const QSignalBlocker quiet(_popupSwitch);
        _popupSwitch->setChecked(enabled);
        // While impersonating, the setting can be seen but not changed.
        _popupSwitch->setEnabled(!_scope.read(authProvider).isImpersonating);
    };
    // Both providers lead to the same redraw, because the checked state comes from the settings
    // and the enabled state from the session.
    _settings = state::watch(
        _scope, userSettingsProvider, this, [showSetting](const auto &) { showSetting(); });
    _session
        = state::watch(_scope, authProvider, this, [showSetting](const auto &) { showSetting(); });
    connect(_popupSwitch, &ui::Switch::toggled, this, [this, showSetting](bool enabled) {
        const auto settings = _scope.notifier(userSettingsProvider);
        // A refused change leaves the settings as they were: the switch shows them again.
        runAction(this, [settings, enabled] { return settings->updateWhatsNewEnabled(enabled); },
            { .failed = [showSetting](std::exception_ptr) { showSetting(); } });
    });
    return card;
}

// Every panel is refreshed on any change, as the signal does not say which version it concerns.
// Before the cards exist this does nothing.
void ChangelogScreen::refreshSummaries()
{
    for (ChangelogEntryCard *card : std::as_const(_cards)) {
        const QString version = card->entry().version;
        card->panel()->setSummary(_interactions->summaryFor(version),
            _interactions->isSavingReaction(version), _interactions->isSavingComment(version));
    }
}

void ChangelogScreen::react(ChangelogEntryCard *card, const QString &reaction)
{
    QPointer<ChangelogInteractionsHolder> interactions = _interactions;
    // The version is copied out of the card, so the action does not rely on the card while it
    // waits.
    const QString version = card->entry().version;
    // A refused reaction is undone by the holder and told here.
    runAction(this, [interactions, version, reaction]() -> QCoro::Task<> {
        if (interactions)
            co_await interactions->toggleReaction(version, reaction);
    });
}

void ChangelogScreen::comment(ChangelogEntryCard *card, const QString &text)
{
    QPointer<ChangelogInteractionsHolder> interactions = _interactions;
    QPointer<ChangelogInteractionPanel> panel = card->panel();
    const QString version = card->entry().version;
    // The panel is told of either outcome, and may itself be gone by then.
    const auto showResult = [panel](bool saved) {
        if (panel)
            panel->showCommentResult(saved);
    };
    runAction(this,
        [interactions, version, text]() -> QCoro::Task<> {
            if (interactions)
                co_await interactions->saveComment(version, text);
        },
        { .done = [showResult] { showResult(true); },
            .failed = [showResult](std::exception_ptr) { showResult(false); } });
}

// Measures the screen itself, whereas `updateMenuButton` goes by the whole window. A width of 599
// gives margins of 16, 700 gives 32 with no limit on the cards, and 950 gives 32 with cards of at
// most 800.
void ChangelogScreen::updateWidths()
{
    const int margin = width() >= kWideWindow ? 32 : 16;
    _listLayout->setContentsMargins(margin, 0, margin, 0);
    // The largest size Qt allows lifts the limit again when the screen shrinks below the
    // threshold.
    const int widest = width() >= kCardLimitWindow ? kWidestCard : QWIDGETSIZE_MAX;
    for (ChangelogEntryCard *card : std::as_const(_cards))
        card->setMaximumWidth(widest);
    if (_popupCard)
        _popupCard->setMaximumWidth(widest);
}

// A narrow window has no side navigation: the title row then leads with the drawer's button.
void ChangelogScreen::updateMenuButton()
{
    if (window()->width() >= shellnav::kSideNavigationWidth) {
        // Runs on each resize of a wide window; deleting a null pointer does nothing, so having no
        // button is fine.
        delete _menuButton;
        return;
    }
    if (_menuButton)
        return;
    _menuButton = AppScaffold::mobileMenuButton(this);
    // The scaffold may give no button, and the title row then stays as it is.
    if (_menuButton)
        _titleRow->insertWidget(0, _menuButton);
}

void ChangelogScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::changelog(l10n));
    _empty->setTexts(texts::noChangesYet(l10n));
    // The hint is created together with the title, so one test covers both.
    if (_popupTitle) {
        _popupTitle->setText(texts::whatsNewPopupToggle(l10n));
        _popupHint->setText(texts::whatsNewPopupToggleHint(l10n));
    }
}

void ChangelogScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateWidths();
    updateMenuButton();
}

void ChangelogScreen::changeEvent(QEvent *event)
{
    // Only the screen's own texts are set again here; the entry cards are not touched.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
