/*
 * Lists a company's reviews as a grid of cards, with ways to write a review or copy a comment. The
 * constructor settles on a company id, from the route or else from the signed-in user's company,
 * and watches that company's reviews. Each change reaches render, which chooses an error, loader,
 * empty or grid widget and hands it to showBody to replace the one before. The header button, the
 * empty state and the card menu all lead to the writing page through openCreate.
 */
#include "presentation/features/reviews/company_reviews/reviews_list_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/company/company_reviews_provider.h"
#include "presentation/common/company/review_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kListMinCardWidth = 380;
constexpr int kListMaxColumns = 5;

// Turns empty text into no id, so later checks can test the optional alone.
std::optional<QString> usableCompanyId(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Opens the card's menu on a right click, and hands on the long press of a touch screen.
class ReviewMenuOpener final : public QObject {
public:
    // The card is the parent of both the opener and the hold detector, so they are deleted along
    // with it.
    ReviewMenuOpener(QWidget *card, std::function<void(const QPoint &)> open)
        : QObject(card)
        , _open(std::move(open))
    {
        card->installEventFilter(this);
        auto *hold = new PressAndHold(card);
        // The handler takes no position from the signal, so the menu opens where the cursor is.
        connect(hold, &PressAndHold::held, this, [this] { _open(QCursor::pos()); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        // The event carries its own global position. Returning true stops it here, so the card
        // does not handle the same right click as well.
        _open(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }

private:
    std::function<void(const QPoint &)> _open;
};

} // namespace

// The id is percent-encoded so that characters such as "&" cannot split the query: "a&b" becomes
// "a%26b". The encoded bytes are plain ASCII, which makes the Latin-1 conversion lossless.
QString ReviewsListScreen::buildCreateRoute(const std::optional<QString> &companyId)
{
    const QString location = locationOf(routeids::reviewCreate);
    if (!companyId || companyId->isEmpty())
        return location;
    return location + u"?companyId="_s + QString::fromLatin1(QUrl::toPercentEncoding(*companyId));
}

ReviewsListScreen::ReviewsListScreen(
    state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _routeCompanyId(usableCompanyId(route.queryParameters.value(u"companyId"_s)))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"reviewsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The fallback goes into _companyId alone; _routeCompanyId stays as the route gave it, because
    // the card menu uses that one.
    _companyId = _routeCompanyId;
    if (!_companyId) {
        const AuthState &session = scope.read(authProvider);
        if (session.user && session.user->company)
            _companyId = usableCompanyId(session.user->company->id);
    }
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    auto *header = new ListPageHeader(u"reviews"_s, texts::reviews(l10n));
    _layout->addWidget(header);
    // Without a company there is neither a write button nor a subscription, so render does not run
    // and its dereference of _companyId is not reached.
    if (!_companyId) {
        auto *missing = new QLabel(texts::errorLoadingReviews(l10n));
        missing->setObjectName(u"reviewsNoCompany"_s);
        missing->setAlignment(Qt::AlignCenter);
        showBody(missing);
        return;
    }
    ui::IconButton *write
        = header->addAction(u"rate_review"_s, u"reviewsWrite"_s, texts::writeReview(l10n));
    connect(write, &ui::IconButton::clicked, this, [this] { openCreate(_companyId); });
    showBody(new AppLoader(40));
    // The subscription is kept in a member so that the watch lasts beyond the constructor.
    _subscription = state::watch(_scope, companyReviewsProvider(*_companyId), this,
        [this](const state::AsyncValue<QList<Review>> &reviews) { render(reviews); });
}

// The order of the branches matters. A settled error comes first; a retry after an error shows the
// loader instead of the old error. A reload that still has a value and no error falls through, so
// the reviews stay visible meanwhile.
void ReviewsListScreen::render(const state::AsyncValue<QList<Review>> &reviews)
{
    const AppLocalizations l10n = pageTexts(this);
    if (reviews.hasError() && !reviews.isLoading()) {
        auto *error = new ErrorState({ .title = texts::errorLoadingReviews(l10n),
            .message = friendlyErrorMessage(reviews.error()),
            .onRetry = [this] { _scope.invalidate(companyReviewsProvider(*_companyId)); },
            .failure = reviews.error() });
        error->setObjectName(u"reviewsError"_s);
        showBody(error);
    } else if (!reviews.hasValue() || (reviews.isLoading() && reviews.hasError())) {
        auto *loader = new AppLoader(40);
        loader->setObjectName(u"reviewsLoading"_s);
        showBody(loader);
    } else if (reviews.value().isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"star_outline"_s,
            .title = texts::noReviewsYet(l10n),
            .message = texts::reviewsEmptyDescription(l10n),
            .actionLabel = texts::writeReview(l10n),
            .actionIcon = u"add"_s,
            .onAction = [this] { openCreate(_companyId); } });
        empty->setObjectName(u"reviewsEmpty"_s);
        showBody(empty);
    } else {
        showBody(reviewsGrid(reviews.value()));
    }
}

QWidget *ReviewsListScreen::reviewsGrid(const QList<Review> &reviews)
{
    // The time is read once per grid, so the cards of one grid share the same "now".
    const QDateTime now = _scope.read(appClockProvider)->now();
    const int inset = ui::theme().spacing.lg;
    // The builder holds its own copy of the list, as the reference passed in belongs to the caller
    // and the builder can be called after this method returns.
    auto *grid = new ResponsiveCardGrid({ .itemCount = int(reviews.size()),
        .itemBuilder = [this, reviews, now](int index) -> QWidget * {
            const Review &review = reviews.at(index);
            auto *card = new ReviewCard(review, now, pageTexts(this));
            QPointer<ReviewsListScreen> self(this);
            // The menu keeps a copy of the review instead of a reference into the list, and checks
            // that the page still exists before calling it.
            new ReviewMenuOpener(card, [self, review](const QPoint &position) {
                if (self)
                    self->showContextMenu(review, position);
            });
            return card;
        },
        .minCardWidth = kListMinCardWidth,
        .maxColumns = kListMaxColumns,
        .padding = QMargins(inset, inset, inset, inset),
        .spacing = ui::theme().spacing.sm });
    grid->setObjectName(u"reviewsGrid"_s);
    return grid;
}

void ReviewsListScreen::showContextMenu(const Review &review, const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"reviewMenu"_s);
    menu.addItem(u"content_copy"_s, texts::copy(l10n), u"copy"_s);
    menu.addItem(u"rate_review"_s, texts::writeReview(l10n), u"write"_s);
    QPointer<ReviewsListScreen> self(this);
    // The choice is awaited here while the menu is open, and the page can go away in that time.
    // That is why self is tested before any member is used; a dismissed menu gives no choice.
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    if (!self || !chosen)
        return;
    if (chosen->toString() == u"write"_s) {
        // Passes the route's id, not the session's fallback, so without one in the route the
        // address carries no companyId.
        openCreate(_routeCompanyId);
        return;
    }
    // A review without a comment copies nothing and shows no message.
    if (review.comment)
        ClipboardHelper::copy(
            this, l10n, *review.comment, { .message = texts::copiedToClipboard(l10n) });
}

void ReviewsListScreen::openCreate(const std::optional<QString> &companyId)
{
    // Without a router around the page the request is dropped.
    if (router::Router *router = routerOf(this))
        pushPage(*router, buildCreateRoute(companyId));
}

void ReviewsListScreen::showBody(QWidget *body)
{
    // _body remembers the widget now shown, so the next call knows which one to replace. It is
    // null on the first call, and the stretch of 1 gives the body the height left by the header.
    _body = swapLayoutWidget(_layout, _body, body, 1);
}
