/*
 * Shows the page for a navigation that failed and reports that failure once, while the widget is
 * being constructed. The error text decides between a redirect loop and an unknown address, and
 * both the report and isRedirectFailure use that one test. The report keeps the address as
 * requested, whereas the label shows a copy with invisible break points.
 */
#include "core/router/route_not_found_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/routing.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotFoundIconSize = 64;
// The top byte is the alpha, here fully opaque; fromRgba reads it, so it must stay in the value.
constexpr QRgb kIconColor = 0xFFA63A2B;
constexpr int kMessageWidth = 480;

// The match is on the wording of the error, case included. If the router phrases it differently, a
// loop is reported as a location not found.
bool isRedirectError(const QString &error)
{
    return error.contains(u"redirect loop detected"_s) || error.contains(u"too many redirects"_s);
}

QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// The address with a place to break after each of its separators, and inside any run longer
// than a line can hold, so that it wraps within its column instead of running past it.
QString wrappableAddress(const QString &address)
{
    constexpr qsizetype kLongestRun = 24;
    // U+200B is the zero-width space: a line may wrap there, but nothing is drawn.
    constexpr QChar kBreak(0x200B);
    QString out;
    qsizetype run = 0;
    for (const QChar c : address) {
        out += c;
        ++run;
        // In "/projects/detail" a break follows each slash, while a run of 30 letters gets one
        // after its 24th. Either kind of break restarts the count.
        if (QStringView(u"/?&=#-_.").contains(c) || run >= kLongestRun) {
            out += kBreak;
            run = 0;
        }
    }
    return out;
}

QLabel *centredLabel(const QString &name, const QString &text)
{
    // Created without a parent; the screen's layout gives it one when it is added, and the screen
    // then deletes it.
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

reporter::Event routeFailureEvent(const RouteFailure &failure)
{
    const bool redirect = isRedirectError(failure.error);
    reporter::Event event;
    event.level = u"info"_s;
    event.message
        = (redirect ? u"Route redirect loop"_s : u"Route not found"_s) + u": "_s + failure.location;
    // Tags are text, so the booleans go through flag. The matched location is a tag of its own,
    // beside the requested location in the message.
    event.tags = {
        { u"route_missed"_s, failure.matchedLocation },
        { u"route_is_web"_s, u"false"_s },
        { u"route_authenticated"_s, flag(failure.authenticated) },
        { u"route_needs_user_type"_s, flag(failure.needsUserType) },
        { u"route_failure"_s, redirect ? u"redirect"_s : u"no_match"_s },
    };
    event.contexts = { { "route", { { "error", failure.error.toStdString() } } } };
    return event;
}

RouteNotFoundScreen::RouteNotFoundScreen(
    RouteFailure failure, const RouteFailureReport &report, QWidget *parent)
    : QWidget(parent)
    , _failure(std::move(failure))
{
    setObjectName(u"routeNotFound"_s);
    // An empty std::function throws when called, so a screen made without a reporter skips this.
    // The argument was moved into _failure, which is why the member is read from here on.
    if (report)
        report(routeFailureEvent(_failure));

    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    layout->addStretch();
    auto *icon = new QLabel;
    icon->setObjectName(u"routeNotFoundIcon"_s);
    icon->setPixmap(ui::icon(u"error_outline"_s, QColor::fromRgba(kIconColor), kNotFoundIconSize)
                        .pixmap(kNotFoundIconSize));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    layout->addSpacing(ui::theme().spacing.lg);
    QLabel *title = centredLabel(u"routeNotFoundTitle"_s, texts::pageNotFound(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    layout->addSpacing(ui::theme().spacing.sm);
    QLabel *message = centredLabel(u"routeNotFoundLocation"_s, wrappableAddress(_failure.location));
    // The address comes from outside. Under the label's default format, text that looks like
    // markup would be rendered as rich text instead of shown literally.
    message->setTextFormat(Qt::PlainText);
    message->setMaximumWidth(kMessageWidth);
    // In a row of its own, centred by the stretches, the address is as tall as the lines it
    // wraps into at the width it is given; centred by an alignment, it kept one line's height.
    message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *messageRow = new QHBoxLayout;
    messageRow->addStretch();
    // Only the label has a stretch factor, so it takes the width first, up to its maximum of 480,
    // and the stretches at its sides share what is left.
    messageRow->addWidget(message, 1);
    messageRow->addStretch();
    layout->addLayout(messageRow);
    layout->addSpacing(ui::theme().spacing.xl);
    auto *home = new ui::Button(texts::backToHome(l10n));
    home->setObjectName(u"routeNotFoundHome"_s);
    home->setIconName(u"home_outlined"_s);
    layout->addWidget(home, 0, Qt::AlignCenter);
    layout->addStretch();
    // The router is looked up at the click, and without one the button does nothing. With `this`
    // as context, the connection ends with the screen.
    connect(home, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->go(locationOf(routeids::root));
    });
}

bool RouteNotFoundScreen::isRedirectFailure() const
{
    return isRedirectError(_failure.error);
}
