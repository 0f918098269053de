/*
 * Builds a centred page with a section title, a notice and a back button. The title is derived
 * from the path of the route state, while the route name is just stored for callers. The button
 * looks up the router at the moment of the click.
 */
#include "presentation/common/navigation/placeholder_page.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/routing.h"
#include "presentation/common/shell/workspace_tab_catalog.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/text_theme.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The section of the application the location lies in, as the tab menu names it.
QString placeholderSectionTitle(const AppLocalizations &l10n, const QString &path)
{
    const std::optional<WorkspaceTabSpec> section
        = specForRoute(l10n, workspaceTabCatalog(l10n, std::nullopt), path, true);
    return section ? section->label : QString();
}

QLabel *addLabel(QVBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    // Has to follow addWidget, which gives the label its parent: showing a parentless widget would
    // open it as a window of its own. A path outside the known sections yields an empty title,
    // which is hidden here so that it takes no space.
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

PlaceholderPage::PlaceholderPage(
    QString routeName, const router::RouteState &state, QWidget *parent)
    : QWidget(parent)
    , _routeName(std::move(routeName))
    , _state(state)
{
    setObjectName(u"routePlaceholderPage"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.page);
    // This stretch and the one at the end share the spare height, which keeps the content
    // vertically centred.
    layout->addStretch();
    QLabel *title = addLabel(
        layout, u"placeholderSection"_s, placeholderSectionTitle(l10n, state.uri.path()));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    addLabel(layout, u"placeholderNotice"_s, texts::routePlaceholderNotice(l10n));
    auto *back = new ui::Button(texts::back(l10n), ui::Button::Variant::Text, this);
    back->setObjectName(u"placeholderBack"_s);
    back->setIconName(u"arrow_back"_s);
    connect(back, &ui::Button::clicked, this, &PlaceholderPage::goBack);
    layout->addWidget(back, 0, Qt::AlignCenter);
    layout->addStretch();
}

void PlaceholderPage::goBack()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    // A page opened without history has nothing to go back to, so the button leads to the root
    // location instead.
    if (router->canGoBack())
        router->back();
    else
        router->go(locationOf(routeids::root));
}
