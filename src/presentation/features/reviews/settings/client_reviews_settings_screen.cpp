/*
 * Loads a company's client review settings into a form, lets the user edit them and saves them.
 * `render` follows the settings provider and shows a loader, an error or the form, which `fill`
 * builds once from the first usable value. From then on `_form` holds the state of the edits: the
 * controls write to it, `markChanged` opens the save button and `updateShown` refreshes the parts
 * that depend on other fields. `saveSettings` sends a copy of `_form` through the provider's
 * notifier, and the test email goes its own way through `sendTestReview`.
 */
#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"

#include "core/config/env_config.h"
#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/reviews/client_reviews_providers.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_item.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/reviews/settings/google_place_selector.h"
#include "presentation/features/reviews/settings/review_widget_preview.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kSettingsStarColor = fixedcolors::kAmber500;
constexpr QRgb kSettingsMinimumColor = fixedcolors::kAmber700;
constexpr int kSettingsSubjectLimit = 100;
// The text area's change handler applies this limit itself, while the subject's limit is handed to
// its line edit.
constexpr int kSettingsMessageLimit = 1000;
constexpr int kSettingsStarButtonSize = 32;
constexpr int kSettingsSectionIconSize = 20;
constexpr int kSettingsCodeIconSize = 18;
const QList<qint64> kSettingsMaxReviewChoices { 3, 5, 10, 15, 20 };

// A card tinted with the primary colour, for the one action that is a try-out.
class TintedCard final : public QWidget {
public:
    explicit TintedCard(QWidget *parent = nullptr)
        : QWidget(parent)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colours are read from the theme at each paint and not stored, so a repaint after a
        // theme change shows the new ones.
        const ui::ColorScheme &colors = ui::theme().colors;
        const ui::CardTheme shape
            = AppGlass::tintedCardShape(ui::theme().components.card, colors.primary);
        QColor fill = colors.primaryContainer;
        fill.setAlphaF(0.3);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path. Moving the box in by half a pixel keeps a border of width
        // 1 wholly inside the widget, where it would otherwise be cut in half at the edges.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(shape.border.value_or(colors.primary), shape.borderWidth));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, shape.radius, shape.radius);
    }
};

ui::Card *reviewSettingsCard()
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->contentLayout()->setSpacing(ui::theme().spacing.md);
    return card;
}

// The texts take the stretch and wrap, so a long translation makes the row taller and leaves the
// switch at its own width.
QWidget *reviewSwitchRow(const QString &title, const QString &subtitle, ui::Switch *toggle)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.lg);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xxs);
    auto *titleLabel = new QLabel(title);
    titleLabel->setFont(theme.font(theme.text.bodyLarge));
    titleLabel->setWordWrap(true);
    auto *subtitleLabel = new QLabel(subtitle);
    subtitleLabel->setFont(theme.font(theme.text.bodySmall));
    subtitleLabel->setWordWrap(true);
    keepMutedText(subtitleLabel);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    layout->addLayout(texts, 1);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

// Puts the count after the helper text, for example 12/100. The length is that of a `QString`, in
// UTF-16 units, so an emoji outside the basic plane counts as 2; the maximum length of a line edit
// counts in the same way.
QString withCharacterCount(const QString &helper, qsizetype length, int limit)
{
    return u"%1  %2/%3"_s.arg(helper).arg(length).arg(limit);
}

// Empty when nobody is signed in, and also when the user has no company, so callers need not tell
// the two apart.
std::optional<QString> signedInCompanyId(const AuthState &session)
{
    if (session.user && session.user->company)
        return session.user->company->id;
    return std::nullopt;
}

} // namespace

ClientReviewsSettingsScreen::ClientReviewsSettingsScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new QStackedWidget)
    , _loadError(new ErrorState({}))
    , _saveBar(new SaveButtonBar([this] { saveSettings(); }, false, texts::save(pageTexts(parent))))
{
    setObjectName(u"clientReviewsSettingsScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *title = new SettingsScopeTitle(texts::reviewSettings, SettingsScope::company, this);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(ui::theme().spacing.page.left(), ui::theme().spacing.page.top(),
        ui::theme().spacing.page.right(), 0);
    top->addWidget(title);
    layout->addLayout(top);
    auto *loader = new AppLoader(40);
    loader->setObjectName(u"reviewSettingsLoading"_s);
    // `render` picks a page by casting a `Body` value to an index, so the order of adding counts:
    // the loader first, the error second, and the form third, when `fill` adds it.
    _body->addWidget(loader);
    _loadError->setObjectName(u"reviewSettingsError"_s);
    _body->addWidget(_loadError);
    layout->addWidget(_body, 1);
    _saveBar->setObjectName(u"reviewSettingsSaveBar"_s);
    layout->addWidget(_saveBar);
    // There is nothing to save until the form is shown; `render` brings the bar back.
    _saveBar->hide();
    // Set up last, because `render` uses the stack, the error page and the save bar. The callback
    // ignores its argument, and `render` reads the provider itself.
    _settings
        = state::watch(scope, reviewSettingsProvider, this, [this](const auto &) { render(); });
}

void ClientReviewsSettingsScreen::render()
{
    const auto value = _scope.read(reviewSettingsProvider);
    // A value without an error shows the form even while a reload is running, so a refresh does
    // not replace the form with the loader.
    if (value.hasValue() && !value.hasError()) {
        // While a reload runs the value may still be the earlier one, so the stored delay is taken
        // from a finished load.
        if (!value.isLoading())
            _storedDelayHours = value.value().reviewRequestDelayHours;
        // Filled once. Values that arrive later, such as those after a save, update the stored
        // delay above but leave the form and the user's edits alone.
        if (!_filled)
            fill(value.value());
        _body->setCurrentIndex(int(Body::form));
        _saveBar->show();
        // Passes the present state back in to work out the save button again; on the first showing
        // nothing has changed, so the button is disabled.
        setSaving(_saving);
        return;
    }
    // An error that is being retried falls through to the loader, so pressing retry gives visible
    // feedback. If the form was already built, it stays in the stack with its edits and returns
    // with the next good value.
    if (value.hasError() && !value.isLoading()) {
        const AppLocalizations l10n = pageTexts(this);
        _loadError->setOptions({ .title = texts::failedToLoadSettings(l10n),
            .message = friendlyErrorMessage(value.error()),
            .onRetry = [this] { _scope.invalidate(reviewSettingsProvider); },
            .failure = value.error() });
        _body->setCurrentIndex(int(Body::failed));
    } else {
        _body->setCurrentIndex(int(Body::loading));
    }
    _saveBar->hide();
}

void ClientReviewsSettingsScreen::fill(const ReviewSettings &stored)
{
    const AuthState &session = _scope.read(authProvider);
    std::optional<QString> companyName;
    if (session.user && session.user->company)
        companyName = session.user->company->name;
    // `_form` must be ready before `buildForm` runs, as each control takes its first value from
    // it.
    _form = ReviewSettingsForm::fromStored(stored, companyName);
    _filled = true;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"reviewSettingsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildForm());
    // Becomes the third page, the one `render` selects right after this method returns.
    _body->addWidget(scroll);
    // The builders leave the stars, the minimum rating text, the snippet and the preview without
    // their final content, and this fills them in. It needs the widgets that `buildForm` has just
    // created.
    updateShown();
}

QWidget *ClientReviewsSettingsScreen::sectionHeader(
    const QString &icon, const QString &title, const QString &description)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    // The colour is given as a function that asks the current theme, not as a fixed value.
    row->addWidget(IconView::themed(
        icon, kSettingsSectionIconSize, [] { return ui::theme().colors.primary; }));
    auto *titleLabel = new QLabel(title);
    QFont bold = theme.font(theme.text.titleMedium);
    bold.setBold(true);
    titleLabel->setFont(bold);
    titleLabel->setWordWrap(true);
    row->addWidget(titleLabel, 1);
    column->addLayout(row);
    auto *descriptionLabel = new QLabel(description);
    descriptionLabel->setFont(theme.font(theme.text.bodySmall));
    descriptionLabel->setWordWrap(true);
    keepMutedText(descriptionLabel);
    column->addWidget(descriptionLabel);
    return header;
}

// Builds the sections from top to bottom and stores the widgets that `updateShown` needs later.
// Every control gets its value from `_form` before its handler is connected, so filling the form
// does not count as a change.
QWidget *ClientReviewsSettingsScreen::buildForm()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const AuthState &session = _scope.read(authProvider);
    // The place search starts from the company's name, or from an empty text when there is no
    // company.
    const QString initialSearch
        = session.user && session.user->company ? session.user->company->name : QString();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(0);
    // The column has no spacing of its own, because the gaps differ: a medium one inside a section
    // and a larger one between sections.
    const auto gap = [column](int size) { column->addSpacing(size); };

    column->addWidget(sectionHeader(
        u"store"_s, u"Google Business Profile"_s, texts::googleReviewsDescription(l10n)));
    gap(theme.spacing.md);
    _placeSelector = new GooglePlaceSelector(
        _scope, _form.placeId, _form.placeName,
        [this](const QString &placeId, const std::optional<QString> &name) {
            // The id and the name are replaced together, so the form cannot pair one place with
            // another's name. `updateShown` is needed because the test card appears only when a
            // place is linked.
            _form.placeId = placeId;
            _form.placeName = name;
            _placeSelector->setLinkedPlace(_form.placeId, _form.placeName);
            markChanged();
            updateShown();
        },
        [this] {
            // Unlinking clears both fields. The empty id then makes `updateShown` hide the test
            // card.
            _form.placeId.reset();
            _form.placeName.reset();
            _placeSelector->setLinkedPlace(std::nullopt, std::nullopt);
            markChanged();
            updateShown();
        },
        initialSearch);
    column->addWidget(_placeSelector);
    gap(theme.spacing.xl);

    column->addWidget(sectionHeader(
        u"email"_s, texts::reviewRequests(l10n), texts::reviewRequestsDescription(l10n)));
    gap(theme.spacing.md);
    column->addWidget(buildReviewRequestsCard());
    gap(theme.spacing.xl);
    // No gap follows this card, as it brings its own margin at the bottom. When it is hidden the
    // margin goes with it, and the sections around it keep their usual distance.
    _testCard = buildTestReviewCard();
    column->addWidget(_testCard);

    column->addWidget(sectionHeader(
        u"feedback"_s, texts::negativeFeedback(l10n), texts::negativeFeedbackDescription(l10n)));
    gap(theme.spacing.md);
    column->addWidget(buildNegativeFeedbackCard());
    gap(theme.spacing.xl);

    column->addWidget(sectionHeader(
        u"widgets"_s, texts::publicWidget(l10n), texts::publicWidgetDescription(l10n)));
    gap(theme.spacing.md);
    column->addWidget(buildWidgetSettingsCard());
    // The preview has a widget of its own around its layout, so `showPreview` can hide the slot
    // together with its top margin.
    auto *previewSlot = new QWidget;
    _previewSlot = new QVBoxLayout(previewSlot);
    _previewSlot->setContentsMargins(0, theme.spacing.lg, 0, 0);
    column->addWidget(previewSlot);
    gap(theme.spacing.xxl);
    column->addStretch(1);
    return form;
}

QWidget *ClientReviewsSettingsScreen::buildReviewRequestsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Card *card = reviewSettingsCard();
    _requests = new ui::Switch;
    _requests->setObjectName(u"reviewRequestsSwitch"_s);
    // Set before the connection below, so that showing the stored value does not run the handler
    // and open the save button.
    _requests->setChecked(_form.requestsOn);
    connect(_requests, &ui::Switch::toggled, this, [this](bool on) {
        _form.requestsOn = on;
        markChanged();
        updateShown();
    });
    card->contentLayout()->addWidget(reviewSwitchRow(
        texts::requestReviews(l10n), texts::sendReviewEmailAfterProjects(l10n), _requests));

    // One widget holds everything that matters only while requests are on, the divider included,
    // so `updateShown` can hide it in one step.
    _requestDetails = new QWidget;
    auto *details = new QVBoxLayout(_requestDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(ui::theme().spacing.md);
    details->addWidget(new ui::Divider);

    _delay = new ui::TextField(texts::delayHours(l10n));
    _delay->setObjectName(u"reviewDelayField"_s);
    _delay->setHelperText(texts::delayHoursHelper(l10n));
    _delay->setSuffixText(texts::hours(l10n));
    // The pattern lets in digits only, so no sign or decimal mark can be typed. It also matches an
    // empty text, so the field can be cleared while editing; the content is judged by
    // `delayProblem` on saving.
    _delay->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), _delay));
    _delay->setText(_form.delayText);
    connect(_delay, &ui::TextField::textChanged, this, [this](const QString &text) {
        _form.delayText = text;
        // The error set by `saveSettings` goes away at the first edit, and the text is not checked
        // again until the next save. `updateShown` is not called, as no other part of the form
        // shows the delay.
        _delay->setErrorText(QString());
        markChanged();
    });
    details->addWidget(_delay);

    _subject = new ui::TextField(texts::emailSubject(l10n));
    _subject->setObjectName(u"reviewSubjectField"_s);
    _subject->setHint(texts::reviewRequestDefaultSubject(l10n));
    _subject->lineEdit()->setMaxLength(kSettingsSubjectLimit);
    _subject->setText(_form.subjectText);
    _subject->setHelperText(withCharacterCount(
        texts::emailSubjectHelper(l10n), _form.subjectText.size(), kSettingsSubjectLimit));
    // The handler asks for the texts again, because `l10n` is a local of this builder and is gone
    // by the time the user types.
    connect(_subject, &ui::TextField::textChanged, this, [this](const QString &text) {
        _form.subjectText = text;
        _subject->setHelperText(withCharacterCount(
            texts::emailSubjectHelper(pageTexts(this)), text.size(), kSettingsSubjectLimit));
        markChanged();
    });
    details->addWidget(_subject);

    _message = new ui::TextArea(texts::customMessage(l10n), 3);
    _message->setObjectName(u"reviewMessageField"_s);
    _message->setText(_form.messageText);
    _message->setHelperText(withCharacterCount(
        texts::customMessageHelper(l10n), _form.messageText.size(), kSettingsMessageLimit));
    connect(_message, &ui::TextArea::textChanged, this, [this](const QString &text) {
        // Pasting 1005 characters puts the first 1000 back into the field and leaves before the
        // lines below, so the overlong text itself is never stored in `_form`.
        if (text.size() > kSettingsMessageLimit) {
            _message->setText(text.left(kSettingsMessageLimit));
            return;
        }
        _form.messageText = text;
        _message->setHelperText(withCharacterCount(
            texts::customMessageHelper(pageTexts(this)), text.size(), kSettingsMessageLimit));
        markChanged();
    });
    details->addWidget(_message);
    details->addWidget(new ui::Divider);
    details->addWidget(buildMinimumRating());
    // Added after the switch row, so the details open below the switch that controls them.
    card->contentLayout()->addWidget(_requestDetails);
    return card;
}

QWidget *ClientReviewsSettingsScreen::buildMinimumRating()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    auto *title = new QLabel(texts::minimumRatingForGoogle(l10n));
    title->setFont(theme.font(theme.text.titleSmall));
    title->setWordWrap(true);
    column->addWidget(title);
    auto *description = new QLabel(texts::minimumRatingDescription(l10n));
    description->setFont(theme.font(theme.text.bodySmall));
    description->setWordWrap(true);
    keepMutedText(description);
    column->addWidget(description);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // `updateShown` takes a button's position in this list as its star number less one, so the
    // list has to start empty and be filled in order.
    _stars.clear();
    for (int star = 1; star <= 5; ++star) {
        auto *button = new ui::IconButton(u"star"_s);
        button->setObjectName(u"reviewMinimumStar%1"_s.arg(star));
        button->setFixedSize(
            kSettingsStarButtonSize + theme.spacing.lg, kSettingsStarButtonSize + theme.spacing.lg);
        // Each handler keeps its own copy of `star`: the fourth button sets the minimum to 4. The
        // lowest choice is 1, and clicking the current star again does not clear it.
        connect(button, &ui::IconButton::clicked, this, [this, star] {
            _form.minimumRating = star;
            markChanged();
            updateShown();
        });
        _stars.append(button);
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);
    // Left without text here; `updateShown` writes it whenever the form changes a part that is
    // shown.
    _minimumText = new QLabel;
    _minimumText->setObjectName(u"reviewMinimumText"_s);
    QFont semiBold = theme.font(theme.text.bodySmall);
    semiBold.setWeight(QFont::DemiBold);
    _minimumText->setFont(semiBold);
    keepAccentText(_minimumText, argb(kSettingsMinimumColor));
    column->addWidget(_minimumText);
    return block;
}

// The card tries out a review request on the user's own address, which the description shows in
// brackets. `updateShown` decides whether the card is visible.
QWidget *ClientReviewsSettingsScreen::buildTestReviewCard()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const AuthState &session = _scope.read(authProvider);
    const QString email = session.user ? session.user->email : QString();
    auto *holder = new QWidget;
    holder->setObjectName(u"reviewTestCard"_s);
    auto *outer = new QVBoxLayout(holder);
    // The space below the card belongs to the holder, so hiding the holder removes the space too.
    outer->setContentsMargins(0, 0, 0, theme.spacing.xl);
    auto *card = new TintedCard;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.md);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.sm);
    row->addWidget(IconView::themed(
        u"science"_s, kSettingsSectionIconSize, [] { return ui::theme().colors.primary; }));
    auto *title = new QLabel(texts::testReviewRequest(l10n));
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(title, 1);
    column->addLayout(row);
    auto *description
        = new QLabel(texts::testReviewRequestDescription(l10n) + u" ("_s + email + u")"_s);
    description->setObjectName(u"reviewTestDescription"_s);
    // The address is put into the text, so the label is told not to look for markup in it.
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodySmall));
    column->addWidget(description);
    _sendTest = new ui::Button(texts::sendTestEmail(l10n));
    _sendTest->setObjectName(u"reviewSendTest"_s);
    _sendTest->setIconName(u"send"_s);
    _sendTest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The loader is a child of the button and is not kept in a member: `sendTestReview` finds it
    // by its type. A second `CircularProgress` inside the button would make that search ambiguous.
    auto *loader = new ui::CircularProgress(_sendTest);
    loader->setDiameter(16);
    loader->setStrokeWidth(2);
    loader->hide();
    _sendTest->setIconCover(loader);
    connect(_sendTest, &ui::Button::clicked, this, &ClientReviewsSettingsScreen::sendTestReview);
    column->addWidget(_sendTest);
    outer->addWidget(card);
    return holder;
}

QWidget *ClientReviewsSettingsScreen::buildNegativeFeedbackCard()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Card *card = reviewSettingsCard();
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"reviewAutoTicketSwitch"_s);
    toggle->setChecked(_form.autoTicket);
    // Marks the change without calling `updateShown`, since nothing else on the screen depends on
    // this switch. That is also why the switch has no member.
    connect(toggle, &ui::Switch::toggled, this, [this](bool on) {
        _form.autoTicket = on;
        markChanged();
    });
    card->contentLayout()->addWidget(reviewSwitchRow(
        texts::autoCreateTickets(l10n), texts::autoCreateTicketsDescription(l10n), toggle));
    return card;
}

QWidget *ClientReviewsSettingsScreen::buildWidgetSettingsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Card *card = reviewSettingsCard();
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"reviewWidgetSwitch"_s);
    toggle->setChecked(_form.widgetOn);
    connect(toggle, &ui::Switch::toggled, this, [this](bool on) {
        _form.widgetOn = on;
        markChanged();
        updateShown();
    });
    card->contentLayout()->addWidget(
        reviewSwitchRow(texts::enableWidget(l10n), texts::publicWidgetDescription(l10n), toggle));

    // Holds the options and the embed code together, so that `updateShown` hides both while the
    // widget is off.
    _widgetDetails = new QWidget;
    auto *details = new QVBoxLayout(_widgetDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(ui::theme().spacing.md);
    details->addWidget(new ui::Divider);
    // Builds one dropdown and adds it to the details. The helper borrows `l10n` by reference,
    // which holds because it is called only inside this method; the handler it leaves in the field
    // does not capture it.
    const auto dropdown = [this, &l10n, details](const QString &label, const char *name,
                              QList<DropdownItem> items, const QVariant &value,
                              std::function<void(const QVariant &)> choose) {
        auto *field = new AppDropdownField(l10n, label);
        field->setObjectName(QString::fromLatin1(name));
        field->setItems(std::move(items));
        field->setValue(value);
        field->setOnChanged([this, field, choose = std::move(choose)](const QVariant &picked) {
            // An invalid value means that nothing was picked, so the field and the form keep their
            // present choice.
            if (!picked.isValid())
                return;
            field->setValue(picked);
            // `choose` writes to `_form` and has to run before `updateShown`, which builds the
            // snippet and the preview from it.
            choose(picked);
            markChanged();
            updateShown();
        });
        details->addWidget(field);
    };
    // The values are fixed words that go into `_form` as they are; only the texts are translated,
    // so changing the language does not alter what is saved.
    dropdown(texts::widgetTheme(l10n), "reviewWidgetTheme",
        { { .value = u"light"_s, .text = texts::themeLight(l10n) },
            { .value = u"dark"_s, .text = texts::themeDark(l10n) },
            { .value = u"auto"_s, .text = texts::auto_(l10n) } },
        _form.widgetTheme, [this](const QVariant &value) { _form.widgetTheme = value.toString(); });
    dropdown(texts::widgetLayout(l10n), "reviewWidgetLayout",
        { { .value = u"list"_s, .text = texts::list(l10n) },
            { .value = u"grid"_s, .text = texts::gridView(l10n) },
            { .value = u"carousel"_s, .text = texts::carousel(l10n) } },
        _form.widgetLayout,
        [this](const QVariant &value) { _form.widgetLayout = value.toString(); });
    QList<DropdownItem> counts;
    // Each choice carries the number itself as its value, and the number with the translated word,
    // such as "5 reviews", as its text.
    for (const qint64 count : kSettingsMaxReviewChoices)
        counts.append(
            { .value = count, .text = QString::number(count) + u' ' + texts::reviews(l10n) });
    dropdown(texts::maxReviews(l10n), "reviewWidgetMax", counts, _form.widgetMaxReviews,
        [this](const QVariant &value) { _form.widgetMaxReviews = value.toLongLong(); });
    details->addWidget(new ui::Divider);

    // Does for the tick boxes what `dropdown` does for the lists: the state is set before the
    // connection, and a click first writes to `_form`, then marks the change and refreshes.
    const auto check = [this, details](const QString &label, const char *name, bool on,
                           std::function<void(bool)> set) {
        auto *box = new ui::Checkbox(label);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        connect(box, &ui::Checkbox::toggled, this, [this, set = std::move(set)](bool ticked) {
            set(ticked);
            markChanged();
            updateShown();
        });
        details->addWidget(box);
    };
    check(texts::showRating(l10n), "reviewWidgetShowRating", _form.widgetShowRating,
        [this](bool on) { _form.widgetShowRating = on; });
    check(texts::showDate(l10n), "reviewWidgetShowDate", _form.widgetShowDate,
        [this](bool on) { _form.widgetShowDate = on; });
    details->addWidget(new ui::Divider);
    details->addWidget(buildEmbedCode());
    card->contentLayout()->addWidget(_widgetDetails);
    return card;
}

QWidget *ClientReviewsSettingsScreen::buildEmbedCode()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QFrame;
    box->setObjectName(u"reviewEmbedCode"_s);
    // A style sheet holds the colours as fixed text, so it has to be written again for each theme.
    // The selectors name the objects because `QLabel` is itself a `QFrame`: a plain `QFrame` rule
    // would also style the labels inside the box.
    const auto paint = [box] {
        const ui::ColorScheme &colors = ui::theme().colors;
        box->setStyleSheet(
            u"QFrame#reviewEmbedCode { background: %1; border-radius: 8px; }"
            " QLabel#reviewSnippet { background: %2; border: 1px solid %3;"
            " border-radius: 4px; padding: 8px; }"_s.arg(colors.surfaceContainerHighest.name(),
                colors.surface.name(), colors.outlineVariant.name()));
    };
    paint();
    // With `box` as the context object the connection ends when the box is destroyed, so `paint`
    // is not called with a dangling pointer.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, box, paint);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    column->setSpacing(theme.spacing.sm);
    auto *header = new QHBoxLayout;
    header->setSpacing(theme.spacing.sm);
    header->addWidget(IconView::themed(
        u"code"_s, kSettingsCodeIconSize, [] { return ui::theme().colors.onSurfaceVariant; }));
    auto *title = new QLabel(texts::embedCode(l10n));
    title->setFont(theme.font(theme.text.titleSmall));
    header->addWidget(title, 1);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"reviewCopyCode"_s);
    copy->setToolTip(texts::copyCode(l10n));
    // Copies a freshly built snippet, not the label's text. Both come from `snippet()`, so what is
    // copied matches what is shown.
    connect(copy, &ui::IconButton::clicked, this, [this] {
        const AppLocalizations shown = pageTexts(this);
        ClipboardHelper::copy(this, shown, snippet(), { .message = texts::codeCopied(shown) });
    });
    header->addWidget(copy);
    column->addLayout(header);
    _snippet = new QLabel;
    _snippet->setObjectName(u"reviewSnippet"_s);
    // Any tags in the snippet must appear as characters for the user to copy, not be rendered as
    // rich text.
    _snippet->setTextFormat(Qt::PlainText);
    _snippet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _snippet->setWordWrap(true);
    QFont mono(u"monospace"_s);
    // Asks for some fixed-width font on systems that have no family called "monospace".
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    _snippet->setFont(mono);
    keepMutedText(_snippet);
    column->addWidget(_snippet);
    return box;
}

// Built from the unsaved form, so the code follows each choice at once. The company's id is read
// from the session at every call and is empty when there is none.
QString ClientReviewsSettingsScreen::snippet() const
{
    return reviewWidgetSnippet(
        _form, signedInCompanyId(_scope.read(authProvider)), EnvConfig::apiOrigin());
}

void ClientReviewsSettingsScreen::markChanged()
{
    // Only the first edit has work to do; after it the button's state follows `setSaving`. An edit
    // during a save leaves the button disabled, as the current `_saving` is passed on.
    if (_hasChanges)
        return;
    _hasChanges = true;
    setSaving(_saving);
}

// Brings everything that depends on more than its own control into line with `_form`. It can be
// called after any edit, as it works from the whole form and not from what changed.
void ClientReviewsSettingsScreen::updateShown()
{
    _requestDetails->setVisible(_form.requestsOn);
    // A test request needs both a linked place and requests turned on; losing either hides the
    // card.
    _testCard->setVisible(_form.placeId.has_value() && _form.requestsOn);
    _widgetDetails->setVisible(_form.widgetOn);
    const QColor filled = argb(kSettingsStarColor);
    for (int index = 0; index < _stars.size(); ++index) {
        // With a minimum of 4, indexes 0 to 3 are filled and index 4 is an outline, and the text
        // below starts with "4+".
        const bool on = index < _form.minimumRating;
        _stars.at(index)->setIconName(on ? u"star"_s : u"star_border"_s);
        _stars.at(index)->setContentColor(on ? filled : ui::theme().colors.outline);
    }
    _minimumText->setText(
        QString::number(_form.minimumRating) + u"+ "_s + texts::stars(pageTexts(this)));
    _snippet->setText(snippet());
    showPreview();
}

void ClientReviewsSettingsScreen::showPreview()
{
    // Joins the widget's choices into one text, such as `preview_light_grid_5_true_false`. Any
    // difference in it means that the preview has to be built again.
    const QString key = QStringList { u"preview"_s, _form.widgetTheme, _form.widgetLayout,
        QString::number(_form.widgetMaxReviews), _form.widgetShowRating ? u"true"_s : u"false"_s,
        _form.widgetShowDate ? u"true"_s : u"false"_s }
                            .join(u'_');
    // With the widget off the preview is deleted, not just hidden. The pointer is cleared because
    // the widget behind it is gone, and the key so that it does not describe a preview that no
    // longer exists.
    if (!_form.widgetOn) {
        deleteLayoutItems(_previewSlot);
        _preview = nullptr;
        _previewKey.clear();
        _previewSlot->parentWidget()->hide();
        return;
    }
    _previewSlot->parentWidget()->show();
    // `updateShown` also runs for edits that do not concern the widget, such as the minimum
    // rating; an equal key keeps the preview from being rebuilt for them.
    if (_preview && key == _previewKey)
        return;
    _previewKey = key;
    auto *preview = new ReviewWidgetPreview(_scope,
        { .theme = _form.widgetTheme,
            .showRating = _form.widgetShowRating,
            .showDate = _form.widgetShowDate,
            .maxReviews = _form.widgetMaxReviews });
    // Puts the new preview in the old one's place and remembers it for the next swap. The first
    // time, and after the widget was off, the old one is null.
    _preview = swapLayoutWidget(_previewSlot, _preview, preview);
}

void ClientReviewsSettingsScreen::saveSettings()
{
    // A second call during a save does nothing, nor does one before there is a form to read.
    if (_saving || !_filled)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The delay is checked only while requests are on. When they are off the field is hidden, and
    // an error on it would block the save with no visible reason.
    if (_form.requestsOn) {
        if (const auto problem = delayProblem(_form.delayText, l10n)) {
            _delay->setErrorText(*problem);
            return;
        }
    }
    setSaving(true);
    // The user may leave the page while the request runs. The `QPointer` becomes null when the
    // screen is destroyed, which the task checks after waiting.
    QPointer<ClientReviewsSettingsScreen> self(this);
    const auto holder = _scope.notifier(reviewSettingsProvider);
    // The task works on copies of the form and the stored delay, so edits made during the save do
    // not alter what is sent, and preparing the request does not touch the screen.
    const ReviewSettingsForm form = _form;
    const qint64 storedDelay = _storedDelayHours;
    runForOwner(
        this,
        [self, holder, form, storedDelay, l10n]() -> QCoro::Task<void> {
            ReviewSettings settings = settingsToSave(form, storedDelay, l10n);
            auto saving = holder->updateSettings(std::move(settings));
            co_await std::move(saving);
            // The first moment after the wait: if the screen has gone, nothing below may touch it.
            // The settings have been saved all the same.
            if (!self)
                co_return;
            // Cleared before `setSaving`, which reads it; the other way round the button would be
            // enabled with nothing left to save.
            self->_hasChanges = false;
            self->setSaving(false);
            SnackBarHelper::showSuccess(self, texts::settingsSaved(pageTexts(self)));
        },
        [self](std::exception_ptr failure) {
            // `_hasChanges` is left as it was, so the button is enabled again and the user can
            // retry with the same edits.
            self->setSaving(false);
            const AppLocalizations shown = pageTexts(self);
            SnackBarHelper::showError(
                self, texts::failedToSave(shown) + u": "_s + friendlyErrorMessage(failure));
        });
}

void ClientReviewsSettingsScreen::sendTestReview()
{
    const AuthState &session = _scope.read(authProvider);
    const QString email = session.user ? session.user->email : QString();
    // Without an address the method stops before it touches the button, so there is no state to
    // restore.
    if (email.isEmpty()) {
        SnackBarHelper::showError(this, texts::noEmailConfigured(pageTexts(this)));
        return;
    }
    _sendingTest = true;
    // Makes the button match `_sendingTest`: disabled, with the sending text and the loader, or
    // back to normal. It captures nothing and is given the screen, so the task and the failure
    // handler can each keep a copy and call it once they are done.
    const auto showSending = [](ClientReviewsSettingsScreen *screen) {
        const AppLocalizations l10n = pageTexts(screen);
        screen->_sendTest->setEnabled(!screen->_sendingTest);
        screen->_sendTest->setText(
            screen->_sendingTest ? texts::sending(l10n) : texts::sendTestEmail(l10n));
        if (auto *loader = screen->_sendTest->findChild<ui::CircularProgress *>())
            loader->setVisible(screen->_sendingTest);
    };
    // Disables the button before the request starts, so a second click cannot send another email
    // in the meantime.
    showSending(this);
    QPointer<ClientReviewsSettingsScreen> self(this);
    const auto actions = _scope.notifier(clientReviewActionsProvider);
    runForOwner(
        this,
        [self, actions, email, showSending]() -> QCoro::Task<void> {
            // The call takes no address. `email`, read before the wait, is used just for the
            // success message.
            auto sending = actions->sendTestInvitation();
            co_await std::move(sending);
            if (!self)
                co_return;
            self->_sendingTest = false;
            showSending(self);
            SnackBarHelper::showSuccess(self, texts::testEmailSent(pageTexts(self), email));
        },
        [self, showSending](std::exception_ptr failure) {
            // The flag goes back on failure as well; otherwise the button would stay disabled
            // until the page is opened again.
            self->_sendingTest = false;
            showSending(self);
            SnackBarHelper::showError(self,
                texts::failedToSend(pageTexts(self)) + u": "_s + friendlyErrorMessage(failure));
        });
}

// The one place that decides whether the save button can be pressed: there must be changes and no
// save running. `render` and `markChanged` pass the present `_saving` to have this worked out
// again. The button is set after the bar, so this rule has the last word.
void ClientReviewsSettingsScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
    _saveBar->button()->setEnabled(_hasChanges && !saving);
}
