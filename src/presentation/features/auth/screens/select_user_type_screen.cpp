/*
 * Shows one card for each user type, keeps one of them selected and stores the choice or skips it.
 * A click on a card goes through select, which throws the cards away and builds them anew, so
 * selection and theme colours are set in one place, buildCard. Continue and Skip run as coroutines
 * on the authProvider notifier and leave the page only when the call reports success. The target
 * comes from destination, which weighs the page's query against the home of the session.
 */
#include "presentation/features/auth/screens/select_user_type_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_names.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/sign_in/page_action.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The cards read the same in every language.
struct TypeCard {
    // Compared with the current selection in select, and captured by the card's click handler.
    UserType type;
    // Serves as the widget's name and as the selector in its style sheet, so it has to differ from
    // card to card.
    QString objectName;
    QString icon;
    QString title;
    QString line;
    QStringList benefits;
};

// The cards come out in the order of kUserTypes, which is also their order on the page.
QList<TypeCard> typeCards()
{
    QList<TypeCard> cards;
    for (const UserType type : kUserTypes) {
        cards.append({ type, UserTypeExtension::wireName(type) + u"Card"_s,
            UserTypeExtension::iconText(type), UserTypeExtension::cardTitle(type),
            UserTypeExtension::cardLine(type), UserTypeExtension::benefits(type) });
    }
    return cards;
}

// The number of benefits listed on the selected card before the rest is summed up in one line.
constexpr int kShownBenefits = 4;
// Duration of the unfolding, in milliseconds.
constexpr int kUnfoldMs = 200;

// A card that reports a click on any part of it.
class ClickableCard : public QFrame {
public:
    ClickableCard(std::function<void()> onClick, QWidget *parent)
        : QFrame(parent)
        , _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and only inside the card, so a user who pressed by mistake can drag away
    // and let go. The labels on the card take no mouse input of their own, so clicks on them
    // arrive here too.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onClick();
    }

private:
    // Leads back into select, which discards this very card while the handler is still running.
    std::function<void()> _onClick;
};

QWidget *buildCard(const TypeCard &card, bool selected, const AppLocalizations &l10n,
    std::function<void()> onClick, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *frame = new ClickableCard(std::move(onClick), parent);
    frame->setObjectName(card.objectName);
    // Read back by unfoldSelected to find the open card among the widgets.
    frame->setProperty("selected", selected);
    const QColor border = selected ? theme.colors.primary : theme.colors.outlineVariant;
    const QColor background = selected ? theme.colors.primaryContainer : theme.colors.surface;
    // The text takes the colour made for the card's own background, never the page's.
    const QColor text = selected ? theme.colors.onPrimaryContainer : theme.colors.onSurface;
    // The border is tied to the card's own name because QLabel is a QFrame too, and a rule for
    // frames in general would draw a border around the texts as well. The first arg fills both
    // places of %1, the second the border width, and the last one the three colours.
    frame->setStyleSheet(u"#%1 { border: %2px solid %3; border-radius: 12px; background: %4; }"
                         "#%1 QLabel { color: %5; background: transparent; }"_s.arg(card.objectName)
                             .arg(selected ? 2 : 1)
                             .arg(border.name(), background.name(), text.name()));
    auto *layout = new QVBoxLayout(frame);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(card.icon, frame);
    icon->setFixedSize(48, 48);
    icon->setAlignment(Qt::AlignCenter);
    icon->setFont(theme.font(theme.text.headlineSmall));
    head->addWidget(icon);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(card.title, frame);
    title->setFont(theme.font(theme.text.titleMedium));
    if (selected)
        title->setStyleSheet(u"color: %1"_s.arg(theme.colors.primary.name()));
    texts->addWidget(title);
    auto *line = new QLabel(card.line, frame);
    line->setFont(theme.font(theme.text.bodySmall));
    texts->addWidget(line);
    head->addLayout(texts, 1);
    if (selected) {
        auto *check = new QLabel(frame);
        check->setPixmap(ui::icon(u"check_circle"_s, theme.colors.primary, 24).pixmap(24, 24));
        head->addWidget(check);
    }
    layout->addLayout(head);
    // A card that is not selected ends here, with icon, title and line. This lower height is where
    // the unfolding starts from.
    if (!selected)
        return frame;
    layout->addWidget(new ui::Divider(Qt::Horizontal, frame));
    for (const QString &benefit : card.benefits.mid(0, kShownBenefits)) {
        auto *row = new QLabel(u"✓  "_s + benefit, frame);
        row->setObjectName(u"userTypeBenefit"_s);
        layout->addWidget(row);
    }
    // With six benefits, four are listed and the line speaks of two more; with exactly four there
    // is no line.
    if (card.benefits.size() > kShownBenefits) {
        auto *more = new QLabel(
            texts::userTypeMoreFeatures(l10n, card.benefits.size() - kShownBenefits), frame);
        more->setObjectName(u"userTypeMoreBenefits"_s);
        more->setStyleSheet(u"color: %1"_s.arg(theme.colors.primary.name()));
        layout->addWidget(more);
    }
    return frame;
}

} // namespace

SelectUserTypeScreen::SelectUserTypeScreen(
    state::Scope &scope, QueryParameters query, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _query(std::move(query))
    , _skip(new ui::Button(texts::skip(pageTexts(this)), ui::Button::Variant::Text, this))
    , _continue(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    const AppLocalizations l10n = pageTexts(this);
    setObjectName(u"selectUserTypeScreen"_s);
    _skip->setObjectName(u"userTypeSkip"_s);
    _continue.button()->setObjectName(u"userTypeContinue"_s);
    _continue.button()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _continue.setLabel(texts::continueLabel(l10n));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.page);
    auto *title = new QLabel(texts::completeProfile(l10n), this);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title, 1);
    bar->addWidget(_skip);
    outer->addLayout(bar);
    auto *body = new QWidget(this);
    outer->addWidget(body, 1);
    QVBoxLayout *column = addCentredColumn(body);
    auto *heading = makeCentredText("title", body);
    heading->setText(texts::selectAccountType(l10n));
    column->addWidget(heading);
    auto *cards = new QVBoxLayout;
    cards->setObjectName(u"userTypeCards"_s);
    column->addLayout(cards);
    column->addWidget(_continue.button());
    auto *note = makeCentredText("small", body);
    note->setText(texts::canChangeSettingsLater(l10n));
    column->addWidget(note);
    column->addStretch();
    // Draws the cards for the first time. The layout named userTypeCards must already hang in the
    // page, because select looks it up by that name. No card exists yet, so nothing is animated.
    select(UserType::Fabricator);

    connect(_continue.button(), &ui::Button::clicked, this,
        [this] { runPageAction(this, [this] { return handleContinue(); }); });
    connect(_skip, &ui::Button::clicked, this,
        [this] { runPageAction(this, [this] { return handleSkip(); }); });
    _watch = state::watch(_scope, authProvider, this, [this](const AuthState &s) { render(s); });
    // The cards are drawn in the theme's colours of the moment: a new theme draws them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { select(_selected); });
    _listen
        = state::listen(_scope, authProvider, this, [this](const auto &, const AuthState &next) {
              if (next.errorMessage && !next.fieldErrors) {
                  showErrorNotice(this, *next.errorMessage);
                  _scope.notifier(authProvider)->clearError();
              }
          });
}

// Serves the first drawing, a click and a change of theme alike. Only a click on a different card
// counts as a change and is animated; a click on the selected card or a new theme just redraws.
void SelectUserTypeScreen::select(UserType type)
{
    // Has to be worked out before _selected is overwritten.
    const bool changed = !_cards.isEmpty() && type != _selected;
    _selected = type;
    auto *cards = findChild<QVBoxLayout *>(u"userTypeCards"_s);
    // The call may come from the mouse handler of one of these cards, so they are deleted later
    // and not on the spot. They are hidden first, or the old cards would stand beside the new ones
    // until the event loop removes them.
    for (QWidget *card : std::as_const(_cards)) {
        card->hide();
        card->deleteLater();
    }
    _cards.clear();
    const AppLocalizations l10n = pageTexts(this);
    for (const TypeCard &card : typeCards()) {
        // The type is copied into the handler, because card belongs to a temporary list that is
        // gone after the loop.
        QWidget *widget = buildCard(
            card, card.type == type, l10n, [this, t = card.type] { select(t); },
            cards->parentWidget());
        cards->addWidget(widget);
        _cards << widget;
    }
    if (changed)
        unfoldSelected();
}

// Animates the maximum height of the open card from that of a folded one to its own. If a folded
// card wants 80 and the open one 220, the limit grows from 80 to 220 in 200 ms. With no folded
// card to measure, it starts at 0.
void SelectUserTypeScreen::unfoldSelected()
{
    QWidget *selected = nullptr;
    int folded = 0;
    for (QWidget *card : std::as_const(_cards)) {
        if (card->property("selected").toBool())
            selected = card;
        else
            folded = card->sizeHint().height();
    }
    if (!selected)
        return;
    // The chosen card opens on its benefits, as the one before it closed.
    auto *unfold = new QPropertyAnimation(selected, "maximumHeight", selected);
    // The animation is a child of the card, so when another click discards the card halfway, the
    // animation goes with it.
    unfold->setDuration(kUnfoldMs);
    unfold->setEasingCurve(QEasingCurve::InOutCubic);
    unfold->setStartValue(folded);
    unfold->setEndValue(selected->sizeHint().height());
    // Lifts the limit once the card is open. Otherwise it would stay at the height measured now
    // and cut off content that needs more room later.
    connect(unfold, &QPropertyAnimation::finished, selected,
        [selected] { selected->setMaximumHeight(QWIDGETSIZE_MAX); });
    unfold->start(QAbstractAnimation::DeleteWhenStopped);
}

// Skip is disabled while the session is loading, so it cannot start a second request beside the
// one under way.
void SelectUserTypeScreen::render(const AuthState &state)
{
    const bool busy = state.status == AuthStatus::loading;
    _skip->setEnabled(!busy);
    _continue.setBusy(busy);
}

// Reads the user afresh on each call, so it reflects what updateUserType or skipUserType has
// changed in the session.
QString SelectUserTypeScreen::destination() const
{
    return destinationFromLoginQuery(_query, sessionHome(_scope.read(authProvider).user));
}

QCoro::Task<> SelectUserTypeScreen::handleContinue()
{
    QPointer<SelectUserTypeScreen> self(this);
    // The cards stay clickable during the request, so _selected may change meanwhile. The copy
    // makes sure that the type tested below is the one that was sent.
    const UserType type = _selected;
    const auto notifier = _scope.notifier(authProvider);
    const bool saved = co_await notifier->updateUserType(type);
    if (!self || !saved)
        co_return;
    // A fabricator with no other target than home goes to the company setup first. If the query
    // led to a different page, that page wins, and other types go to their target directly.
    const QString home = sessionHome(_scope.read(authProvider).user);
    const QString target = destination();
    goFrom(this,
        type == UserType::Fabricator && target == home ? locationOf(routeids::companySetup)
                                                       : target);
}

// Unlike handleContinue, it makes no detour through the company setup, even when the fabricator
// card is selected.
QCoro::Task<> SelectUserTypeScreen::handleSkip()
{
    QPointer<SelectUserTypeScreen> self(this);
    const auto notifier = _scope.notifier(authProvider);
    const bool skipped = co_await notifier->skipUserType();
    if (self && skipped)
        goFrom(this, destination());
}
