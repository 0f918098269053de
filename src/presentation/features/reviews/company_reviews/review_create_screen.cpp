/*
 * Shows a star rating and a comment field for one company and sends them as a review. The company
 * id comes from the route's query; without it the page stops at a message and builds no form. Star
 * clicks update the rating that showRating draws, and the save bar starts submitReview. Success
 * reports and leaves the page, while a failure goes through refusalText and leaves the form open
 * for another try.
 */
#include "presentation/features/reviews/company_reviews/review_create_screen.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/company/create_review_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/page/list_page_header.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kCreateStarColor = fixedcolors::kAmber500;
constexpr int kCreateStarSize = 40;
constexpr int kCreateStarCount = 5;

QLabel *reviewFormHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

} // namespace

// Picks the text by exception type first and by wording second. The failure is rethrown to recover
// its type, so the pointer must hold an exception. A typed refusal returns at once; the other
// handlers just collect the message for the phrase checks below.
QString ReviewCreateScreen::refusalText(
    const std::exception_ptr &failure, const AppLocalizations &l10n)
{
    QString said;
    try {
        std::rethrow_exception(failure);
    } catch (const CompanyReviewRefused &refused) {
        return refused.reason() == CompanyReviewRefused::Reason::ownCompany
            ? texts::cannotReviewOwnCompany(l10n)
            : texts::alreadyReviewedCompany(l10n);
    } catch (const AppException &refused) {
        said = refused.message();
    } catch (const std::exception &other) {
        said = QString::fromUtf8(other.what());
    }
    // A backend that names no code says it in words.
    if (said.contains(u"própria empresa"_s) || said.contains(u"own company"_s))
        return texts::cannotReviewOwnCompany(l10n);
    // These are case-sensitive substring matches in two languages. A message that matches no
    // phrase ends in the general friendly text.
    if (said.contains(u"already reviewed"_s) || said.contains(u"já avaliou"_s))
        return texts::alreadyReviewedCompany(l10n);
    return friendlyErrorMessage(failure);
}

ReviewCreateScreen::ReviewCreateScreen(
    state::Scope &scope, const router::RouteState &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"reviewCreateScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const QString companyId = route.queryParameters.value(u"companyId"_s);
    // An empty companyId counts as none, so the member either holds text or is unset.
    if (!companyId.isEmpty())
        _companyId = companyId;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new ListPageHeader(u"reviewCreate"_s, texts::writeReview(l10n)));
    // Returning here leaves the star list empty and the label, comment and save bar pointers null.
    // The _companyId check in submitReview keeps that path from touching them.
    if (!_companyId) {
        auto *missing = new QLabel(texts::errorLoadingReviews(l10n));
        missing->setObjectName(u"reviewCreateNoCompany"_s);
        missing->setAlignment(Qt::AlignCenter);
        layout->addWidget(missing, 1);
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // buildForm has to run before showRating at the end, since it creates the stars and the rating
    // label that showRating writes to.
    scroll->setWidget(buildForm());
    layout->addWidget(scroll, 1);
    _saveBar = new SaveButtonBar([this] { submitReview(); }, false, texts::submitReview(l10n));
    _saveBar->setObjectName(u"reviewCreateSaveBar"_s);
    layout->addWidget(_saveBar);
    showRating();
}

QWidget *ReviewCreateScreen::buildForm()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.md);
    column->addWidget(reviewFormHeading(texts::rating(l10n)));
    auto *stars = new QHBoxLayout;
    stars->setSpacing(theme.spacing.sm);
    stars->addStretch(1);
    for (int star = 0; star < kCreateStarCount; ++star) {
        auto *button = new ui::IconButton(u"star"_s);
        button->setObjectName(u"reviewCreateStar%1"_s.arg(star + 1));
        button->setFixedSize(
            kCreateStarSize + theme.spacing.sm, kCreateStarSize + theme.spacing.sm);
        button->setContentColor(argb(kCreateStarColor));
        // The index is captured by value, as the loop variable is gone when a click arrives. The
        // third star has index 2 and sets the rating to 3. No star sets 0, so the rating stays
        // between 1 and 5.
        connect(button, &ui::IconButton::clicked, this, [this, star] {
            _rating = star + 1;
            showRating();
        });
        _stars.append(button);
        stars->addWidget(button);
    }
    stars->addStretch(1);
    column->addLayout(stars);
    _ratingText = new QLabel;
    _ratingText->setObjectName(u"reviewCreateRatingText"_s);
    _ratingText->setAlignment(Qt::AlignCenter);
    column->addWidget(_ratingText);
    column->addWidget(reviewFormHeading(texts::comment(l10n)));
    _comment = new ui::TextArea(QString(), 5);
    _comment->setObjectName(u"reviewCreateComment"_s);
    _comment->setHint(texts::shareYourExperience(l10n));
    column->addWidget(_comment);
    column->addStretch(1);
    return form;
}

// Redraws the stars and the text from _rating. With a rating of 3, indexes 0 to 2 get the filled
// star and 3 and 4 the outlined one.
void ReviewCreateScreen::showRating()
{
    for (int star = 0; star < _stars.size(); ++star)
        _stars.at(star)->setIconName(star < _rating ? u"star"_s : u"star_border"_s);
    _ratingText->setText(QString::number(_rating) + u' ' + texts::ofFive(pageTexts(this)));
}

void ReviewCreateScreen::submitReview()
{
    // A second press while a review is being sent is ignored, so one press cannot lead to two
    // reviews.
    if (_submitting || !_companyId)
        return;
    _submitting = true;
    _saveBar->setSaving(true);
    const QString text = _comment->text();
    // An empty field is sent as no comment rather than as empty text. The text is not trimmed, so
    // a lone space counts as a comment.
    const std::optional<QString> comment = text.isEmpty() ? std::nullopt : std::optional(text);
    const auto holder = _scope.notifier(createReviewProvider);
    QPointer<ReviewCreateScreen> self(this);
    // The id, comment and rating are copied into the task, so a star clicked during sending
    // changes the display but not the review being sent.
    runForOwner(
        this,
        [self, holder, comment, companyId = *_companyId, rating = _rating]() -> QCoro::Task<void> {
            auto sending = holder->submit(comment, companyId, rating);
            co_await std::move(sending);
            // The page may have been closed during the wait; nothing of it may be used after that.
            if (!self)
                co_return;
            self->_submitting = false;
            self->_saveBar->setSaving(false);
            // The message goes to the window because the page itself may be popped in the next
            // step.
            SnackBarHelper::showSuccess(
                self->window(), texts::reviewCreatedSuccessfully(pageTexts(self)));
            if (router::Router *router = routerOf(self); router && router->canPop())
                router->pop();
        },
        [self](std::exception_ptr failure) {
            // Clearing the flag and the bar's saving state makes a new attempt possible, with the
            // rating and comment still in place.
            self->_submitting = false;
            self->_saveBar->setSaving(false);
            SnackBarHelper::showError(self, refusalText(failure, pageTexts(self)));
        });
}
