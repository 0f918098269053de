/*
 * Shows a client's reviews in an outlined card that is rebuilt whenever the watched provider
 * reports a change. The constructor subscribes and then draws once; render reads the current state
 * and ends up hidden, with an error header and a retry button, or with a header and one card per
 * review. Retry invalidates the same provider entry that the subscription watches.
 */
#include "presentation/features/clients/client_page/client_reviews_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "data/models/reviews/client_review.h"
#include "data/models/reviews/review.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/review_card.h"
#include "presentation/common/reviews/client_reviews_providers.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Watching, reading and invalidating all build their key here, so they address the same entry of
// the provider family.
auto reviewsOf(const QString &clientId)
{
    return clientReviewsProvider(ClientReviewsFilter { .clientId = clientId });
}

} // namespace

// Only the fields copied here differ from a default Review. A missing client name becomes an empty
// reviewer name.
Review reviewCardOf(const ClientReview &review)
{
    Review shown;
    shown.id = review.id;
    shown.rating = review.rating;
    shown.comment = review.comment;
    shown.isApproved = !review.isPending();
    shown.createdAt = review.createdAt;
    ReviewCompany reviewer;
    reviewer.name = review.clientName.value_or(QString());
    shown.reviewer = reviewer;
    return shown;
}

ClientReviewsSection::ClientReviewsSection(state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"clientReviewsSection"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The callback ignores the value it is handed because render reads the provider itself, which
    // also lets the constructor call render directly for the first drawing.
    _reviews = state::watch(scope, reviewsOf(_clientId), this, [this](const auto &) { render(); });
    render();
}

ClientReviewsSection::~ClientReviewsSection() = default;

void ClientReviewsSection::render()
{
    if (_card) {
        _layout->removeWidget(_card);
        // Deletion waits for the event loop, so a button of the old card that is still handling
        // its click is not destroyed in the middle of it.
        _card->deleteLater();
        _card = nullptr;
    }
    const auto reviews = _scope.read(reviewsOf(_clientId));
    // An error counts only when there is no value to fall back on: if a reload fails while three
    // reviews are still held, those three stay on screen. During a first load there is neither
    // error nor value, so the section hides.
    const bool failed = reviews.hasError() && !reviews.hasValue();
    const bool shown = failed || (reviews.hasValue() && !reviews.value().isEmpty());
    setVisible(shown);
    if (!shown)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"clientReviewsCard"_s);
    QVBoxLayout *column = card->contentLayout();
    auto *header = new QHBoxLayout;
    header->addWidget(failed ? new IconView(u"error_outline"_s, 20, theme.colors.error)
                             : new IconView(u"star_border"_s, 20, theme.colors.primary));
    auto *title = new QLabel(texts::clientReviews(l10n));
    title->setFont(theme.font(theme.text.titleMedium));
    header->addWidget(title, 1);
    auto *action = new ui::IconButton(failed ? u"refresh"_s : u"open_in_new"_s);
    action->setObjectName(failed ? u"clientReviewsRetry"_s : u"clientReviewsSeeAll"_s);
    action->setToolTip(failed ? texts::retry(l10n) : texts::seeAll(l10n));
    const auto retry = [this] { _scope.invalidate(reviewsOf(_clientId)); };
    // The button keeps the meaning it had when it was drawn, as the flag is captured by value.
    // Without a router the click does nothing.
    connect(action, &ui::IconButton::clicked, this, [this, failed, retry] {
        if (failed) {
            retry();
        } else if (router::Router *router = routerOf(this)) {
            pushPage(*router, locationOf(routeids::clientReviews));
        }
    });
    header->addWidget(action);
    column->addLayout(header);
    if (!failed) {
        // Read once before the loop, so that all the cards of one drawing are given the same
        // moment.
        const QDateTime now = _scope.read(appClockProvider)->now();
        for (const ClientReview &review : reviews.value()) {
            column->addWidget(new ReviewCard(reviewCardOf(review), now, l10n));
            column->addSpacing(ui::theme().spacing.sm);
        }
    }
    _card = card;
    _layout->addWidget(card);
}
