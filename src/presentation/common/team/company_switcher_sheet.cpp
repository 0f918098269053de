/*
 * Lists the user's companies in a bottom sheet and switches the session to the one clicked. The
 * widget watches both the companies and the session, and a change in either calls render(), which
 * hands the state of the load and a retry to the body and has buildList() make the tiles. A click
 * on another company runs the switch through the team manager, and the sheet closes when that is
 * done. The last tile leads to the setup of a new company instead. showCompanySwitcher() is the
 * way in and creates the sheet around the widget.
 */
#include "presentation/common/team/company_switcher_sheet.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/user_companies_provider.h"
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The label has no parent until a layout adopts it. Its pixmap is drawn once in the given colour,
// so another colour needs a new label.
QLabel *trailingIcon(const QString &name, const QColor &color)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, 24).pixmap(24, 24));
    label->setProperty("decorative", true);
    return label;
}

// Empty when nobody is signed in or the user has no company, so a caller has to take an empty
// result as no company and not as an id.
QString currentCompanyId(state::Scope &scope)
{
    const AuthState session = scope.read(authProvider);
    return session.user && session.user->company ? session.user->company->id : QString();
}

} // namespace

// The comparison is exact, and a role that is not among the three comes back as it is: "manager"
// shows as "manager" and not as a blank.
QString CompanySwitcherSheet::roleText(const QString &role)
{
    if (role == u"owner"_s)
        return u"Owner"_s;
    if (role == u"admin"_s)
        return u"Admin"_s;
    if (role == u"member"_s)
        return u"Member"_s;
    return role;
}

CompanySwitcherSheet::CompanySwitcherSheet(
    state::Scope &scope, ui::BottomSheet *sheet, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _sheet(sheet)
    , _body(new HolderArea(u"companySwitcher"_s))
{
    setObjectName(u"companySwitcherSheet"_s);
    const AppLocalizations l10n = pageTexts(sheet);
    const ui::Theme &theme = ui::theme();
    auto *title = styledLabel(texts::switchCompany(l10n), theme.text.titleLarge.withWeight(700));
    title->setObjectName(u"companySwitcherTitle"_s);
    auto *helper = styledLabel(texts::switchCompanyHelper(l10n), theme.text.bodySmall);
    helper->setWordWrap(true);
    keepMutedText(helper);
    // Only the body stretches, so the title, the helper text and the divider keep their height and
    // the list takes the rest of the sheet.
    ui::column(this, theme.spacing.sm, { title, helper, new ui::Divider, _body },
        QMargins(theme.spacing.xl, 0, theme.spacing.xl, theme.spacing.lg))
        ->setStretchFactor(_body, 1);
    // The watches start after the body exists, because their callbacks draw into it. The direct
    // call at the end fills the body with the present state without waiting for a change.
    _companies
        = state::watch(scope, userCompaniesProvider, this, [this](const auto &) { render(); });
    _session = state::watch(scope, authProvider, this, [this](const auto &) { render(); });
    render();
}

void CompanySwitcherSheet::render()
{
    // Invalidating the provider makes the companies load again, and the watch set up in the
    // constructor then brings the result back to render().
    const auto retry = [this] { _scope.invalidate(userCompaniesProvider); };
    _body->show<QList<UserCompany>>(_scope.read(userCompaniesProvider), retry,
        [this](const QList<UserCompany> &companies) { return buildList(companies); });
}

QWidget *CompanySwitcherSheet::buildList(const QList<UserCompany> &companies)
{
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    list->setObjectName(u"companySwitcherList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.md);
    // Read anew for each list, so the mark moves to the new company when a change of the session
    // rebuilds the tiles.
    const QString current = currentCompanyId(_scope);
    // The test for an empty id keeps a user without a company from having any tile marked. With
    // the companies 7 and 9 and the current id 9, only the second tile is marked.
    for (const UserCompany &company : companies)
        column->addWidget(companyTile(company, !current.isEmpty() && company.id == current));
    column->addSpacing(theme.spacing.lg);
    column->addWidget(new ui::Divider);
    column->addSpacing(theme.spacing.lg);
    column->addWidget(createTile());
    column->addStretch();
    // The tiles keep their height and scroll when the sheet is lower than the list.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"companySwitcherScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the list, which must have its layout by this point to be
    // sized properly.
    scroll->setWidget(list);
    return scroll;
}

QWidget *CompanySwitcherSheet::companyTile(const UserCompany &company, bool current)
{
    const ui::Theme &theme = ui::theme();
    // The current company stands out as the one filled card.
    auto *card = new ui::Card(current ? ui::Card::Variant::Filled : ui::Card::Variant::Outlined);
    card->setObjectName(u"companyTile_"_s + company.id);
    card->setProperty("current", current);
    card->setClickable(true);
    // A copy of the theme's colour, so lowering its opacity to a fifth for the avatar's background
    // leaves the theme as it is.
    QColor tint = theme.colors.primary;
    tint.setAlphaF(0.2F);
    auto *avatar = new CompanyAvatar({ .logoUrl = company.logo.value_or(QString()),
        .name = company.name,
        .radius = 24,
        .backgroundColor = tint,
        .foregroundColor = theme.colors.primary });
    auto *name = styledLabel(
        company.name, current ? theme.text.bodyLarge.withWeight(700) : theme.text.bodyLarge);
    name->setObjectName(u"companyTileName"_s);
    // The trade name comes first, and the role stands in only for a company that has none.
    auto *subtitle = styledLabel(
        company.tradeName ? *company.tradeName : roleText(company.role), theme.text.bodySmall);
    subtitle->setObjectName(u"companyTileSubtitle"_s);
    keepMutedText(subtitle);
    auto *texts = ui::column(nullptr, theme.spacing.xxs, { name, subtitle });
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(avatar);
    row->addLayout(texts, 1);
    row->addWidget(current ? trailingIcon(u"check_circle"_s, theme.colors.primary)
                           : trailingIcon(u"chevron_right"_s, theme.colors.onSurfaceVariant));
    card->contentLayout()->addLayout(row);
    // The company is captured by value, because the list it comes from may be replaced before the
    // tile is clicked.
    connect(
        card, &ui::Card::clicked, this, [this, company, current] { switchTo(company, current); });
    return card;
}

QWidget *CompanySwitcherSheet::createTile()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"companySwitcherCreate"_s);
    card->setClickable(true);
    auto *title = styledLabel(texts::createNewCompany(l10n), theme.text.bodyLarge.withWeight(500));
    auto *subtitle = styledLabel(texts::createNewCompanyDescription(l10n), theme.text.bodySmall);
    keepMutedText(subtitle);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(trailingIcon(u"add_business"_s, theme.colors.primary));
    row->addLayout(ui::column(nullptr, theme.spacing.xxs, { title, subtitle }), 1);
    row->addWidget(trailingIcon(u"chevron_right"_s, theme.colors.onSurfaceVariant));
    card->contentLayout()->addLayout(row);
    connect(card, &ui::Card::clicked, this, [this] {
        // The router is looked up from the widget behind the sheet before the sheet closes, since
        // the sheet deletes itself on closing and must not be used afterwards. Without a router
        // the click just closes the sheet.
        router::Router *router = routerOf(_sheet->parentWidget());
        _sheet->close();
        if (router)
            pushPage(*router, locationOf(routeids::companySetup) + u"?new=1"_s);
    });
    return card;
}

void CompanySwitcherSheet::switchTo(const UserCompany &company, bool current)
{
    // The current company needs no switch, so its tile sends no request and shows no message.
    if (current) {
        _sheet->close();
        return;
    }
    const auto team = _scope.notifier(teamManagerProvider);
    // The user may close the sheet while the switch is still running. These pointers turn null
    // when their widget is deleted, so the last step can skip a sheet that is gone and still show
    // its message on the widget behind it.
    QPointer<ui::BottomSheet> sheet(_sheet);
    QPointer<QWidget> behind(_sheet->parentWidget());
    // The name is copied because the reference points into the clicked tile's own handler, and the
    // switch may change the session and so rebuild the tiles before the message is shown.
    const QString name = company.name;
    runAction(this, [team, id = company.id]() { return team->switchCompany(id); },
        { .done = [sheet, behind, name] {
            if (sheet)
                sheet->close();
            if (behind)
                SnackBarHelper::showSuccess(
                    behind, texts::switchedTo(pageTexts(behind)) + u' ' + name);
        } });
}

// Does nothing without a context. The sheet is a child of the context's window, which is therefore
// the widget behind it that the tiles use for the router and the message. It opens at half the
// height, can be dragged between 0.3 and 0.9 of it, and deletes itself with its content when
// closed.
void showCompanySwitcher(state::Scope &scope, QWidget *context)
{
    if (!context)
        return;
    auto *sheet = new ui::BottomSheet(context->window());
    sheet->setObjectName(u"companySwitcher"_s);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setHeightFraction(0.5);
    sheet->setDragRange(0.3, 0.9);
    sheet->contentLayout()->addWidget(new CompanySwitcherSheet(scope, sheet), 1);
    sheet->open();
}
