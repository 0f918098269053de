/*
 * Runs the onboarding tour as a stack of pages with back, next and skip around it. Page changes go
 * through showPage, which also updates the counter, the dots and the next button. Picker clicks
 * change the selection here, and the result is handed back to the picker and to the closing page's
 * list. Module switches work on a copy of the session's disabled modules, taken once and compared
 * with its starting state at the end. Next on the last page, skip and a click on a listed pick all
 * end in completeOnboarding, which saves first and navigates afterwards.
 */
#include "presentation/features/onboarding/screens/fabricator_onboarding_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/utils/json/json_qstring.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"
#include "presentation/features/onboarding/onboarding_choices.h"
#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"
#include "presentation/features/onboarding/widgets/feature_picker_page.h"
#include "presentation/features/onboarding/widgets/modules_page.h"
#include "presentation/features/onboarding/widgets/page_dots.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonHeight = 56;
constexpr int kSlideMs = 300;

// Empty when nobody is signed in or the user has no company; completing then skips both saves and
// only stores the flag.
std::optional<QString> membershipCompanyId(const AuthState &session)
{
    if (!session.user || !session.user->company)
        return std::nullopt;
    return session.user->company->id;
}

/// One group of the closing page's list: its heading and a card with a row per entry.
void addPickGroup(QVBoxLayout *column, const QString &name, const QString &heading,
    const QList<FeatureInterest> &entries, const std::function<void(const QString &route)> &open)
{
    // The column must already be installed on its widget, because the heading, the card and the
    // connections below all hang on that parent.
    QWidget *picks = column->parentWidget();
    auto *title = new QLabel(heading, picks);
    title->setObjectName(name + u"Heading"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(title);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, picks);
    card->setObjectName(name);
    for (const FeatureInterest &entry : entries) {
        auto *row = new ui::ListTile(entry.title, {}, card);
        row->setObjectName(u"pick_"_s + entry.key);
        row->setLeadingIcon(entry.icon);
        row->setTrailingIcon(u"chevron_right"_s);
        // The handler copies both the callback and the route, since the references passed in end
        // with this function while the row lives on.
        QObject::connect(
            row, &ui::ListTile::clicked, picks, [open, route = entry.route] { open(route); });
        card->contentLayout()->addWidget(row);
    }
    column->addWidget(card);
}

QWidget *buildPicks(const AppLocalizations &l10n, const QList<FeatureInterest> &picked,
    const QStringList &pickedByHand, const std::function<void(const QString &route)> &open,
    QWidget *parent)
{
    // What the user chose is listed apart from what the tour recommended and the user left on.
    QList<FeatureInterest> chosen;
    QList<FeatureInterest> suggested;
    // Both lists keep the catalogue order of picked; the order in which the user clicked plays no
    // part.
    for (const FeatureInterest &entry : picked)
        (pickedByHand.contains(entry.key) ? chosen : suggested).append(entry);
    auto *picks = new QWidget(parent);
    picks->setObjectName(u"onboardingPicks"_s);
    auto *column = new QVBoxLayout(picks);
    column->setContentsMargins({});
    auto *line = new QLabel(texts::onboardingYourPicksSubtitle(l10n), picks);
    line->setWordWrap(true);
    if (!chosen.isEmpty())
        addPickGroup(
            column, u"onboardingChosenPicks"_s, texts::onboardingYourPicks(l10n), chosen, open);
    if (!suggested.isEmpty())
        addPickGroup(column, u"onboardingSuggestedPicks"_s, texts::onboardingSuggestedPicks(l10n),
            suggested, open);
    // Whichever group was added first has its heading at index 0, so index 1 is right below it:
    // under the chosen heading if there is one, else under the suggested one. This needs at least
    // one group, which renderPicks makes sure of.
    column->insertWidget(1, line); // under the first heading
    return picks;
}

} // namespace

// The members are initialised in the order the class declares them, and some rely on it: the
// selection reads the catalogue, and the dots count the steps. There are two more pages than
// steps, because the picker and the module switches have no step of their own; five steps make
// seven pages.
FabricatorOnboardingScreen::FabricatorOnboardingScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _steps(fabricatorOnboardingSteps(pageTexts(this)))
    , _catalog(featureInterestCatalog(pageTexts(this)))
    , _selectedInterests(recommendedInterests(_catalog))
    , _back(new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this))
    , _position(new QLabel(this))
    , _skip(new ui::Button(texts::skip(pageTexts(this)), ui::Button::Variant::Text, this))
    , _pages(new QStackedWidget(this))
    , _slide(new QPropertyAnimation(this))
    , _dots(new PageDots(int(_steps.size()) + 2, this))
    , _next(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"fabricatorOnboardingScreen"_s);
    // Lets the screen itself take the keyboard focus, so that the arrow and page keys can reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    _back->setObjectName(u"onboardingBack"_s);
    _back->setAccessibleName(texts::back(l10n));
    // The back button is hidden on the first page; keeping its space stops the counter in the
    // middle from jumping sideways when it appears.
    QSizePolicy keepSpace = _back->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    _back->setSizePolicy(keepSpace);
    _position->setObjectName(u"onboardingPosition"_s);
    _skip->setObjectName(u"onboardingSkip"_s);
    _pages->setObjectName(u"onboardingPages"_s);
    _slide->setDuration(kSlideMs);
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    _dots->setObjectName(u"onboardingDots"_s);
    _next->setObjectName(u"onboardingNext"_s);
    _next->setMinimumHeight(kButtonHeight);
    _next->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Stops one short of the end, since the last step becomes the closing page after the picker
    // and the modules. The list of steps must not be empty, or constLast below has nothing to
    // return.
    for (qsizetype index = 0; index + 1 < _steps.size(); ++index)
        _pages->addWidget(new OnboardingStepPage(_steps.at(index), _pages));
    _picker = new FeaturePickerPage(l10n, _catalog, _pages);
    _pages->addWidget(_picker);
    _pages->addWidget(new QWidget(_pages)); // the module switches, built on first visit
    auto *closing = new OnboardingStepPage(_steps.constLast(), _pages);
    closing->setObjectName(u"onboardingClosingPage"_s);
    _pages->addWidget(closing);
    // A lasting holder for the picks: renderPicks replaces what is inside it, while the holder and
    // its layout stay.
    _picks = new QWidget(closing);
    new QVBoxLayout(_picks);
    _picks->layout()->setContentsMargins({});
    closing->extraLayout()->addWidget(_picks);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(theme.spacing.page);
    auto *bar = new QHBoxLayout;
    bar->addWidget(_back);
    bar->addStretch();
    bar->addWidget(_position);
    bar->addStretch();
    bar->addWidget(_skip);
    outer->addLayout(bar);
    outer->addWidget(_pages, 1);
    outer->addWidget(_dots, 0, Qt::AlignHCenter);
    outer->addWidget(_next);

    connect(_back, &ui::IconButton::clicked, this, [this] { previousPage(); });
    connect(_next, &ui::Button::clicked, this, [this] { nextPage(); });
    connect(_skip, &ui::Button::clicked, this, [this] { startCompleting(); });
    connect(_picker, &FeaturePickerPage::toggled, this,
        [this](const QString &key) { toggleInterest(key); });
    // The picker does not know the recommended keys by itself, so it is given the starting
    // selection before the first page shows.
    _picker->showSelection(_selectedInterests);
    renderPicks();
    showPage(0);
}

int FabricatorOnboardingScreen::currentPage() const
{
    return _pages->currentIndex();
}

int FabricatorOnboardingScreen::lastPage() const
{
    return _pages->count() - 1;
}

// Moves through the pages by keyboard. Keys that a focused child leaves unhandled arrive here too,
// and those not used here go on to the base class.
void FabricatorOnboardingScreen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        previousPage();
        return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // Unlike the next button, the key does nothing on the last page, so holding it down cannot
        // finish the tour.
        if (currentPage() < lastPage())
            showPage(currentPage() + 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FabricatorOnboardingScreen::showPage(int index)
{
    const AppLocalizations l10n = pageTexts(this);
    const int modulesPage = lastPage() - 1; // the page before the closing step
    // The class test makes this run once: after the swap the page at this index is a ModulesPage,
    // and later visits keep its switches.
    if (index == modulesPage && !_pages->widget(index)->inherits("ModulesPage")) {
        // Has to come before the page is built, as the page receives _disabledModules; before the
        // first call that list is empty whatever the company has disabled.
        ensureModuleSets();
        QWidget *placeholder = _pages->widget(index);
        auto *modules = new ModulesPage(l10n, _disabledModules, _pages);
        connect(modules, &ModulesPage::switched, this,
            [this](const QString &key, bool on) { switchModule(key, on); });
        // The new page takes the placeholder's index and pushes it one further; removing the
        // placeholder then brings the page count back to what lastPage and the counter expect.
        _pages->insertWidget(index, modules);
        _pages->removeWidget(placeholder);
        placeholder->deleteLater();
    }
    const int from = _pages->currentIndex();
    // A slide still running ends where it was going, so that no page is left aside.
    if (_slide->state() == QAbstractAnimation::Running)
        _slide->setCurrentTime(_slide->duration());
    _pages->setCurrentIndex(index);
    // The constructor's call for page 0 fails both tests, so the first page appears without a
    // slide.
    if (index != from && _pages->isVisible()) {
        // The new page comes in from the side it lies on, as a swipe would bring it.
        QWidget *page = _pages->currentWidget();
        // On a stack 800 wide, going from page 1 to 2 starts the new page at x = 800, and going
        // back from 2 to 1 starts it at x = -800; both end at 0.
        const int side = index > from ? 1 : -1;
        _slide->setTargetObject(page);
        _slide->setPropertyName("pos");
        _slide->setStartValue(QPoint(side * _pages->width(), 0));
        _slide->setEndValue(QPoint(0, 0));
        _slide->start();
    }
    _back->setVisible(index > 0);
    // Pages are counted from 0 inside and from 1 for the user: index 2 of seven pages reads 3 / 7.
    _position->setText(u"%1 / %2"_s.arg(index + 1).arg(_pages->count()));
    _dots->setCurrent(index);
    const bool last = index == lastPage();
    _next->setText(last ? texts::getStarted(l10n) : texts::next(l10n));
    _next->setIconName(last ? u"check_circle"_s : u"arrow_forward"_s);
}

void FabricatorOnboardingScreen::previousPage()
{
    if (currentPage() > 0)
        showPage(currentPage() - 1);
}

void FabricatorOnboardingScreen::nextPage()
{
    if (currentPage() < lastPage())
        showPage(currentPage() + 1);
    else
        startCompleting();
}

// Keeps the selection and the hand-picked keys in step, then redraws both views of them. A
// recommended key that is turned off and on again counts as picked by hand, so it moves from the
// suggested group to the chosen one.
void FabricatorOnboardingScreen::toggleInterest(const QString &key)
{
    _selectedInterests = toggledKey(_selectedInterests, key);
    // Removed first in either case, so a key is never listed twice and one turned off does not
    // linger.
    _pickedByHand.removeAll(key);
    if (_selectedInterests.contains(key))
        _pickedByHand.append(key);
    _picker->showSelection(_selectedInterests);
    renderPicks();
}

void FabricatorOnboardingScreen::switchModule(const QString &key, bool on)
{
    ensureModuleSets();
    _disabledModules = switchedModule(_disabledModules, key, on);
}

// Takes the session's disabled modules as both the starting state and the working copy. It runs
// from several places, since the user may skip before ever seeing the modules page; only the first
// call has an effect, so later ones do not undo the user's switches.
void FabricatorOnboardingScreen::ensureModuleSets()
{
    if (_initialDisabled)
        return;
    const AuthState session = _scope.read(authProvider);
    QStringList disabled;
    if (session.user && session.user->company)
        disabled = session.user->company->disabledModules;
    // modulesChanged compares sizes first. With {a, a} stored, switching a on and off again gives
    // {a}, which would count as a change although nothing differs.
    disabled.removeDuplicates();
    _initialDisabled = disabled;
    _disabledModules = disabled;
}

// Rebuilds the closing page's list from the current selection. Only direct child widgets are
// deleted, which takes their rows with them and leaves the holder's layout in place.
void FabricatorOnboardingScreen::renderPicks()
{
    // Only a picker tile changes the picks, so no old row is running a handler here.
    qDeleteAll(_picks->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    const QList<FeatureInterest> picked = pickedEntries(_catalog, _selectedInterests);
    // With nothing selected the closing page shows no list, and buildPicks is never asked to place
    // its line without a heading.
    if (picked.isEmpty())
        return;
    // A listed pick does not open its page directly: it completes the tour like the other ways
    // out, with its route to be opened afterwards.
    _picks->layout()->addWidget(buildPicks(
        pageTexts(this), picked, _pickedByHand,
        [this](const QString &route) { startCompleting(route); }, _picks));
}

void FabricatorOnboardingScreen::startCompleting(std::optional<QString> thenPush)
{
    // A refused save is told; the tour stays so that nothing the user chose is lost, and
    // pressing again retries.
    runAction(this, [this, thenPush] { return completeOnboarding(thenPush); },
        { .failed = [this](std::exception_ptr) { _completing = false; } });
}

// Saves the choices, stores the completed flag and leaves for the session's home, in that order.
// The parameter is taken by value because the coroutine still needs it after it has been
// suspended.
QCoro::Task<> FabricatorOnboardingScreen::completeOnboarding(std::optional<QString> thenPush)
{
    // A second press during a running save ends here. The mark is set before the first co_await,
    // so no other event can slip in between.
    if (_completing)
        co_return;
    _completing = true;
    // The screen may be destroyed while a save is awaited. What the saves need is copied into
    // locals below, and self is checked before a member is touched again.
    QPointer<FabricatorOnboardingScreen> self(this);
    // Guarantees that _initialDisabled holds a value before it is dereferenced below. When the
    // user skips early, both lists are equal and no module save is sent.
    ensureModuleSets();
    const std::optional<QString> companyId = membershipCompanyId(_scope.read(authProvider));
    const QStringList interests = _selectedInterests;
    const QStringList initial = *_initialDisabled;
    const QStringList disabled = _disabledModules;
    const auto session = _scope.notifier(authProvider);
    const auto onboarding = _scope.notifier(fabricatorOnboardingNotifierProvider);
    // Both saves are tried, so that a retry sends only what is still missing; the first
    // refusal is the one told.
    std::exception_ptr failure;
    if (companyId) {
        try {
            co_await onboarding->saveFeatureInterests(*companyId, interests);
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            if (modulesChanged(initial, disabled)) {
                co_await onboarding->saveDisabledModules(*companyId, disabled);
                if (self)
                    _initialDisabled = disabled; // a retry after a later failure skips them
            }
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    // Thrown before the flag is stored, so a refused save never marks the tour as completed. The
    // failed handler in startCompleting then clears _completing to allow another try.
    if (failure)
        std::rethrow_exception(failure);
    co_await onboarding->completeOnboarding();
    if (!self)
        co_return;
    // Cleared so that the screen stays usable if it turns out to have no router to leave through.
    _completing = false;
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    _completing = true; // the page is leaving
    router->go(sessionHome(session->state().user));
    // Pushed after going home, so the picked feature's page lies on top of home. The router was
    // fetched earlier because this screen may already be on its way out.
    if (thenPush)
        pushPage(*router, *thenPush);
}
