/*
 * Shows a wrapped hint text with a text button beside it, and turns a click on the button into a
 * page push. The project is asked for through the callback at click time, so one chosen after the
 * hint was built still counts. The static location function turns that answer into the route text.
 */
#include "presentation/features/quotes/quote_form/catalog_quote_hint.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>

using namespace Qt::StringLiterals;

CatalogQuoteHint::CatalogQuoteHint(
    std::function<std::optional<QString>()> projectId, QWidget *parent)
    : QWidget(parent)
    , _projectId(std::move(projectId))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"catalogQuoteHint"_s);
    auto *text = new QLabel(texts::quoteFormCatalogHint(l10n));
    text->setWordWrap(true);
    text->setFont(ui::theme().font(ui::theme().text.bodySmall));
    auto *action
        = new ui::Button(texts::quoteFormCatalogHintAction(l10n), ui::Button::Variant::Text);
    action->setObjectName(u"catalogQuoteHintAction"_s);
    // Without a router to be found for this widget, the click does nothing and the callback is not
    // run.
    connect(action, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, location(_projectId()));
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    row->addWidget(text, 1);
    row->addWidget(action);
}

QString CatalogQuoteHint::location(const std::optional<QString> &projectId)
{
    const QString path = routeids::catalogQuote.path.toString();
    // No id and an empty id both give the bare path; the id "a&b" gives the path followed by
    // "?projectId=a%26b".
    if (!projectId || projectId->isEmpty())
        return path;
    // Encoded, so an id cannot add parameters of its own to the location.
    return path + u"?projectId="_s + QString::fromLatin1(QUrl::toPercentEncoding(*projectId));
}
