/*
 * Shows whether a company is tied to a Google place and lets the user search for one, pick it,
 * open it in Google Maps or drop it. The widget keeps its state in plain members (linked place,
 * typed text, candidates, searching flag), and render() rebuilds the child widgets from them, so a
 * change to the linked place or the candidates has to be followed by a render. Typing is the
 * exception: it updates the existing field and button through showSearchState(). Picking and
 * removing are only reported through callbacks; the linked place itself changes when the owner
 * calls setLinkedPlace().
 */
#include "presentation/features/reviews/settings/google_place_selector.h"

#include "core/errors/error_messages.h"
#include "core/providers/platform_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/color_blend.h"
#include "core/utils/contact_launcher.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/reviews/settings/place_search_holder.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kPlaceLinkedColor = fixedcolors::kForest;
constexpr QRgb kPlaceRatingColor = fixedcolors::kUmber;
constexpr int kPlaceStatusIconSize = 24;
constexpr int kPlaceRatingIconSize = 14;
constexpr int kPlaceAvatarSize = 40;
constexpr int kPlaceLoaderSize = 20;
// Has to agree with the 1px border written in the card's style sheet and with the radius - 1 of
// the strip in render(); changing one alone leaves a gap or covers the border.
constexpr int kPlaceBorderWidth = 1;

// Returned without a parent; the layout it is added to takes ownership. A corner radius of half
// the size, 40 / 2 = 20, turns the square into a circle.
QWidget *placeShopAvatar()
{
    const ui::Theme &theme = ui::theme();
    auto *avatar = new QLabel;
    avatar->setFixedSize(kPlaceAvatarSize, kPlaceAvatarSize);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(u"QLabel { background: %1; border-radius: %2px; }"_s.arg(
        theme.colors.primaryContainer.name(), QString::number(kPlaceAvatarSize / 2)));
    auto *icon = new IconView(u"store"_s, kPlaceStatusIconSize, theme.colors.onPrimaryContainer);
    auto *inside = new QHBoxLayout(avatar);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(icon, 0, Qt::AlignCenter);
    return avatar;
}

// Null when the scope holds no plugin registry, so the result must be passed on as a pointer that
// may be null.
plugins::UrlLauncher *placeUrlLauncher(state::Scope &scope)
{
    const plugins::Registry *registry = scope.read(pluginRegistryProvider);
    return registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
}

} // namespace

// The whole value is percent-encoded before it enters the query, so an id holding & or # can't end
// the parameter early: for the id "a&b" the query is q=place_id%3Aa%26b. Strict mode suits this
// because the text is already encoded.
QUrl googleMapsPlaceLink(const QString &placeId)
{
    QUrl link(u"https://www.google.com/maps/place/"_s);
    link.setQuery(u"q="_s + QString::fromLatin1(QUrl::toPercentEncoding(u"place_id:"_s + placeId)),
        QUrl::StrictMode);
    return link;
}

// The initial search only fills the field; no search starts until the user asks for one. The first
// render() needs the members and the layout, which the initializer list has set by then.
GooglePlaceSelector::GooglePlaceSelector(state::Scope &scope, std::optional<QString> placeId,
    std::optional<QString> placeName, OnSelected onSelected, std::function<void()> onRemoved,
    const QString &initialSearch, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _placeId(std::move(placeId))
    , _placeName(std::move(placeName))
    , _onSelected(std::move(onSelected))
    , _onRemoved(std::move(onRemoved))
    , _searchText(initialSearch)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"googlePlaceSelector"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    render();
    // The strip's fill is the theme's, given when the card is made.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &GooglePlaceSelector::render);
}

// The owner's way to switch between the linked and the search view. An empty placeId brings back
// the search area, with the typed text still in _searchText.
void GooglePlaceSelector::setLinkedPlace(
    std::optional<QString> placeId, std::optional<QString> placeName)
{
    _placeId = std::move(placeId);
    _placeName = std::move(placeName);
    render();
}

// Texts are fetched while the widgets are built, so a new locale needs a rebuild to show up.
void GooglePlaceSelector::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        render();
}

// Drops the whole card and builds it again from the members. What must outlive a rebuild belongs
// in a member, as the typed text does in _searchText; anything held only by a child widget is
// lost.
void GooglePlaceSelector::render()
{
    deleteLayoutItems(_layout);
    // Both pointers referred to widgets of the old card. They stay null while a place is linked,
    // since searchArea() isn't called then, and showSearchState() relies on that to do nothing.
    _search = nullptr;
    _searchButton = nullptr;
    const ui::Theme &theme = ui::theme();
    const int radius = int(theme.components.card.radius);
    // The strip's tint reaches the card's rounded edge, and nothing is left below it once linked.
    auto *card = new QFrame;
    // The name limits the style rule to this frame. A bare QFrame rule would also reach the labels
    // inside, as QLabel is a QFrame, and give each one a border.
    card->setObjectName(u"googlePlaceCard"_s);
    card->setStyleSheet(u"QFrame#googlePlaceCard { background: %1; border: 1px solid %2; "
                        "border-radius: %3px; }"_s.arg(theme.colors.surface.name(),
                            theme.colors.outlineVariant.name(), QString::number(radius)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        kPlaceBorderWidth, kPlaceBorderWidth, kPlaceBorderWidth, kPlaceBorderWidth);
    column->setSpacing(0);
    QWidget *strip = statusStrip();
    const QColor fill = _placeId ? colorBetween(theme.colors.surface, argb(kPlaceLinkedColor), 0.1)
                                 : theme.colors.surfaceContainerHighest;
    // The strip lies inside the 1px border, so its corners are one pixel tighter: a card radius of
    // 12 gives 11. The lower bound keeps a radius of 0 from becoming -1.
    const QString inner = QString::number(std::max(0, radius - 1));
    strip->setStyleSheet(
        u"QFrame#googlePlaceStatus { background: %1; border: none; "
        "border-top-left-radius: %2px; border-top-right-radius: %2px; "
        "border-bottom-left-radius: %3px; border-bottom-right-radius: %3px; }"_s.arg(
            fill.name(), inner, _placeId ? inner : u"0"_s));
    column->addWidget(strip);
    if (!_placeId)
        column->addWidget(searchArea());
    _layout->addWidget(card);
}

QWidget *GooglePlaceSelector::statusStrip()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *strip = new QFrame;
    strip->setObjectName(u"googlePlaceStatus"_s);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    row->setSpacing(theme.spacing.md);
    const QColor linked = readableAccent(argb(kPlaceLinkedColor));
    row->addWidget(_placeId
            ? new IconView(u"check_circle"_s, kPlaceStatusIconSize, linked)
            : new IconView(u"search"_s, kPlaceStatusIconSize, theme.colors.onSurfaceVariant));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    auto *title
        = new QLabel(_placeId ? texts::companyLinkedToGoogle(l10n) : texts::companyNotLinked(l10n));
    title->setObjectName(u"googlePlaceTitle"_s);
    title->setFont(bold);
    title->setWordWrap(true);
    if (_placeId)
        keepAccentText(title, argb(kPlaceLinkedColor));
    else
        keepTextColor(title, [] { return ui::theme().colors.onSurface; });
    texts->addWidget(title);
    // A place can be linked without a known name; the strip then shows the title alone.
    if (_placeId && _placeName) {
        auto *name = new QLabel(*_placeName);
        name->setObjectName(u"googlePlaceName"_s);
        // The name is outside data. By default QLabel guesses the format and would render a name
        // that looks like markup as rich text.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setFont(theme.font(theme.text.bodySmall));
        texts->addWidget(name);
    }
    row->addLayout(texts, 1);
    if (_placeId) {
        auto *open = new ui::IconButton(u"open_in_new"_s);
        open->setObjectName(u"googlePlaceOpen"_s);
        open->setToolTip(texts::viewOnGoogle(l10n));
        // Reads _placeId at the moment of the click, not a copy from when the button was built.
        connect(open, &ui::IconButton::clicked, this, [this] {
            if (_placeId)
                openGoogleMaps(*_placeId);
        });
        auto *remove = new ui::IconButton(u"close"_s);
        remove->setObjectName(u"googlePlaceRemove"_s);
        remove->setToolTip(texts::removeLink(l10n));
        // Leaves _placeId as it is: the strip stays linked until the owner answers with
        // setLinkedPlace().
        connect(remove, &ui::IconButton::clicked, this, [this] {
            if (_onRemoved)
                _onRemoved();
        });
        row->addWidget(open);
        row->addWidget(remove);
    }
    return strip;
}

// Builds the field, the button and, when there are candidates, the list below them. Called by
// render() only while no place is linked.
QWidget *GooglePlaceSelector::searchArea()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *area = new QWidget;
    area->setObjectName(u"googlePlaceSearchArea"_s);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(0);

    _search = new ui::TextField(texts::searchCompanyOnGoogle(l10n));
    _search->setObjectName(u"googlePlaceSearchField"_s);
    _search->setHint(texts::typeYourCompanyName(l10n));
    _search->setPrefixIcon(u"search"_s);
    // Set before textChanged is connected, so restoring the text doesn't run the handler while
    // _searchButton is still null.
    _search->setText(_searchText);
    // Updates in place instead of calling render(), which would replace the field under the user's
    // cursor at every keystroke.
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        _searchText = text;
        showSearchState();
    });
    connect(_search, &ui::TextField::returnPressed, this, &GooglePlaceSelector::searchGooglePlace);
    // Clearing the text alone would leave the old results on screen; the list goes away only with
    // a rebuild.
    connect(_search, &ui::TextField::suffixIconClicked, this, [this] {
        _candidates.clear();
        _search->setText(QString());
        render();
    });
    column->addWidget(_search);
    column->addSpacing(theme.spacing.md);

    _searchButton = new ui::Button(texts::search(l10n));
    _searchButton->setObjectName(u"googlePlaceSearchButton"_s);
    _searchButton->setIconName(u"search"_s);
    _searchButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Being a child of the button is what lets showSearchState() find the loader again with
    // findChild(), without a member for it.
    auto *loader = new ui::CircularProgress(_searchButton);
    loader->setDiameter(kPlaceLoaderSize);
    loader->setStrokeWidth(2);
    loader->hide();
    _searchButton->setIconCover(loader);
    connect(_searchButton, &ui::Button::clicked, this, &GooglePlaceSelector::searchGooglePlace);
    column->addWidget(_searchButton);
    // Runs once both widgets exist, giving the new button its label, enabled state and loader for
    // a search that may already be under way.
    showSearchState();

    if (!_candidates.isEmpty()) {
        column->addSpacing(theme.spacing.lg);
        auto *pick = new QLabel(texts::selectYourCompany(l10n));
        pick->setFont(theme.font(theme.text.labelMedium));
        column->addWidget(pick);
        column->addSpacing(theme.spacing.sm);
        for (const BusinessCandidate &candidate : _candidates) {
            column->addWidget(candidateCard(candidate));
            column->addSpacing(theme.spacing.sm);
        }
    }
    return area;
}

// Brings the clear icon, button and loader in line with _searchText and _searching. The icon looks
// at the raw text and the button at the trimmed one: with two spaces typed, the icon appears but
// the button stays disabled.
void GooglePlaceSelector::showSearchState()
{
    if (!_search || !_searchButton)
        return;
    _search->setSuffixIcon(_searchText.isEmpty() ? QString() : u"clear"_s);
    const AppLocalizations l10n = pageTexts(this);
    _searchButton->setText(_searching ? texts::searching(l10n) : texts::search(l10n));
    _searchButton->setEnabled(!_searching && !_searchText.trimmed().isEmpty());
    if (auto *loader = _searchButton->findChild<ui::CircularProgress *>())
        loader->setVisible(_searching);
}

QWidget *GooglePlaceSelector::candidateCard(const BusinessCandidate &candidate)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"googlePlaceCandidate_"_s + candidate.placeId);
    card->setClickable(true);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.lg);
    row->addWidget(placeShopAvatar(), 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xxs);
    // The placeholder is for display only; a click hands the owner the candidate's own name, which
    // may be empty.
    auto *name = new QLabel(candidate.name.value_or(texts::noName(l10n)));
    name->setObjectName(u"googlePlaceCandidateName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setFont(theme.font(theme.text.bodyLarge));
    column->addWidget(name);
    if (candidate.formattedAddress) {
        auto *address = new QLabel(*candidate.formattedAddress);
        address->setObjectName(u"googlePlaceCandidateAddress"_s);
        address->setTextFormat(Qt::PlainText);
        address->setWordWrap(true);
        address->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(address);
        column->addWidget(address);
    }
    if (candidate.rating) {
        auto *ratingRow = new QHBoxLayout;
        ratingRow->setSpacing(theme.spacing.xs);
        const QColor ratingColor = readableAccent(argb(kPlaceRatingColor));
        ratingRow->addWidget(new IconView(u"star"_s, kPlaceRatingIconSize, ratingColor));
        auto *rating = new QLabel(candidate.ratingDisplay());
        rating->setObjectName(u"googlePlaceCandidateRating"_s);
        rating->setFont(theme.font(theme.text.bodySmall));
        keepAccentText(rating, argb(kPlaceRatingColor));
        ratingRow->addWidget(rating);
        ratingRow->addStretch();
        column->addLayout(ratingRow);
    }
    row->addLayout(column, 1);
    row->addWidget(
        new IconView(u"chevron_right"_s, kPlaceStatusIconSize, theme.colors.onSurfaceVariant));
    card->contentLayout()->addLayout(row);
    // Captures the candidate by value, because clearing _candidates destroys the element the
    // parameter refers to before its id and name are passed on.
    connect(card, &ui::Card::clicked, this, [this, candidate] {
        _candidates.clear();
        if (_onSelected)
            _onSelected(candidate.placeId, candidate.name);
    });
    return card;
}

// Starts a search for the trimmed text and returns at once; the result or the failure arrives
// later and is shown by another render(). Old candidates are removed first, so they are never
// listed beside a search for a different name.
void GooglePlaceSelector::searchGooglePlace()
{
    const QString name = _searchText.trimmed();
    // The Return key reaches this method even when the button is disabled, so the empty text is
    // checked here too.
    if (name.isEmpty())
        return;
    _searching = true;
    _candidates.clear();
    render();
    // The widget can be destroyed while the search is waiting; the QPointer then turns null, where
    // a captured this would dangle.
    QPointer<GooglePlaceSelector> self(this);
    // The shared pointer is captured by the task and so keeps the search object alive until the
    // answer is in.
    const std::shared_ptr<PlaceSearch> search = _scope.read(placeSearchProvider);
    runForOwner(
        this,
        [self, search, name]() -> QCoro::Task<void> {
            auto asking = search->search(name);
            QList<BusinessCandidate> found = co_await std::move(asking);
            // Has to come after the co_await and before any member is touched, since the wait is
            // when the widget may go away.
            if (!self)
                co_return;
            // Reset before render(), which reads the flag for the button; otherwise the rebuilt
            // button would still show the loader. An empty result simply shows no list.
            self->_searching = false;
            self->_candidates = found;
            self->render();
        },
        [self](std::exception_ptr failure) {
            // After a failure the typed text is still there and the button works again, so the
            // user can retry; the candidates were already cleared when the search began.
            self->_searching = false;
            self->render();
            SnackBarHelper::showError(
                self, texts::errorSearching(pageTexts(self), friendlyErrorMessage(failure)));
        });
}

void GooglePlaceSelector::openGoogleMaps(const QString &placeId)
{
    launchContactUri(placeUrlLauncher(_scope), googleMapsPlaceLink(placeId));
}
