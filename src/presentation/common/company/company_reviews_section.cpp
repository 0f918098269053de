/*
 * Draws a company's reviews as a body that is built anew on a change instead of being patched. The
 * constructor subscribes to the reviews provider; what it delivers is kept in _reviews and drawn
 * by render. A change of locale draws the kept reviews again with new texts, without asking the
 * provider. Under a common heading, render picks the loader, the error, the empty note or the
 * first cards, and showBody puts the result in place of the former body.
 */
#include "presentation/common/company/company_reviews_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/company/company_reviews_provider.h"
#include "presentation/common/company/review_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kErrorColor = fixedcolors::kBrick;
constexpr int kEmptyIconSize = 40;

// Centres the child in the width the holder gets. The holder owns the child through its layout but
// has no parent itself until the caller adds it to a layout.
QWidget *centredInRow(QWidget *child)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    row->addWidget(child, 0, Qt::AlignCenter);
    return holder;
}

} // namespace

CompanyReviewsSection::CompanyReviewsSection(
    state::Scope &scope, QString companyId, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _l10n(l10n)
    , _reviews(state::AsyncValue<QList<Review>>::loading())
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"companyReviewsSection"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    // The callback writes _reviews and, through render, fills _layout, so the subscription is made
    // after both are set up.
    _subscription = state::watch(_scope, companyReviewsProvider(_companyId), this,
        [this](const state::AsyncValue<QList<Review>> &reviews) {
            // Kept as a member because changeEvent renders too, at a time when no new value
            // arrives.
            _reviews = reviews;
            render();
        });
}

void CompanyReviewsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    // The new texts must be in _l10n before render runs, since it takes its wording from there.
    _l10n = pageTexts(this);
    render();
}

void CompanyReviewsSection::render()
{
    const AppLocalizations &l10n = _l10n;
    const ui::Theme &theme = ui::theme();
    // Has no parent while it is being filled; adding it to _layout in showBody makes the section
    // its parent.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);

    auto *heading = new QLabel(texts::reviews(l10n));
    heading->setFont(theme.font(theme.text.titleMedium));
    auto *viewAll = new ui::Button(texts::viewAllFemale(l10n), ui::Button::Variant::Text);
    viewAll->setObjectName(u"reviewsViewAll"_s);
    connect(viewAll, &ui::Button::clicked, this, &CompanyReviewsSection::openAllReviews);
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(heading, 1);
    headingRow->addWidget(viewAll);
    column->addLayout(headingRow);

    // The loader is for a load with nothing to show yet. A reload that still holds earlier reviews
    // passes this test and, unless it has an error, goes on showing them. The order matters:
    // value() is reached only once loading without a value and errors are ruled out.
    if (_reviews.isLoading() && !_reviews.hasValue()) {
        auto *loader = new ui::CircularProgress;
        loader->setObjectName(u"reviewsLoader"_s);
        loader->setDiameter(20);
        column->addWidget(centredInRow(loader));
    } else if (_reviews.hasError()) {
        auto *failed = new QLabel(texts::errorLoadingReviews(l10n));
        failed->setObjectName(u"reviewsError"_s);
        keepAccentText(failed, QColor::fromRgba(kErrorColor));
        column->addWidget(failed);
    } else if (_reviews.value().isEmpty()) {
        auto *empty = new QWidget;
        auto *emptyColumn = new QVBoxLayout(empty);
        emptyColumn->addWidget(
            new IconView(u"star_outline"_s, kEmptyIconSize, theme.colors.onSurfaceVariant), 0,
            Qt::AlignHCenter);
        auto *none = new QLabel(texts::noReviewsYet(l10n));
        none->setObjectName(u"reviewsEmpty"_s);
        keepMutedText(none);
        emptyColumn->addWidget(none, 0, Qt::AlignHCenter);
        column->addWidget(empty);
    } else {
        const QList<Review> &reviews = _reviews.value();
        // Read once before the loop, so that the cards all measure from the same moment.
        const QDateTime now = _scope.read(appClockProvider)->now();
        // With 5 reviews and kShownReviews at 3, the cards for 0 to 2 are built and the button
        // below shows "(2)"; with exactly 3 there is no such button. The type is spelled out for
        // std::min because size() and kShownReviews have different integer types.
        for (qsizetype index = 0; index < std::min<qsizetype>(reviews.size(), kShownReviews);
             ++index)
            column->addWidget(new ReviewCard(reviews.at(index), now, l10n, body));
        if (reviews.size() > kShownReviews) {
            auto *more = new ui::Button(
                u"%1 (%2)"_s.arg(texts::viewAllFemale(l10n)).arg(reviews.size() - kShownReviews),
                ui::Button::Variant::Text);
            more->setObjectName(u"reviewsViewMore"_s);
            connect(more, &ui::Button::clicked, this, &CompanyReviewsSection::openAllReviews);
            column->addWidget(centredInRow(more));
        }
    }
    showBody(body);
}

void CompanyReviewsSection::showBody(QWidget *body)
{
    // There is no former body on the first call. Later, deleteLater keeps the old one alive until
    // control is back in the event loop, so code still running in one of its children does not
    // lose its widget midway.
    if (_body) {
        _layout->removeWidget(_body);
        _body->deleteLater();
    }
    _body = body;
    _layout->addWidget(_body);
}

void CompanyReviewsSection::openAllReviews()
{
    // Without a router for this widget the click has no effect.
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::reviews) + u"?companyId="_s + _companyId);
}
