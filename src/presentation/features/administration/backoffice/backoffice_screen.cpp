#include "presentation/features/administration/backoffice/backoffice_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/administration/backoffice/admin_dashboard_provider.h"
#include "presentation/features/administration/backoffice/backoffice_content.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

BackofficeScreen::BackofficeScreen(state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _area(new HolderArea(u"backofficeDashboard"_s))
{
    setObjectName(u"backofficeScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The page's name reads the same in every language.
    auto *header = new ListPageHeader(u"backoffice"_s, u"Backoffice"_s);
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"backofficeRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, [this] { this->refresh(); });
    ui::column(this, 0, { header, _area })->setStretchFactor(_area, 1);

    _dashboard = state::watch(scope, adminDashboardProvider, this,
        [this](const state::AsyncValue<nlohmann::ordered_json> &dashboard) {
            // The content is built once: a reload keeps what was typed in its search.
            if (dashboard.hasValue() && !dashboard.hasError() && _content) {
                _content->setDashboard(dashboard.value());
                return;
            }
            _area->show<nlohmann::ordered_json>(
                dashboard, [this] { this->refresh(); },
                [this](const nlohmann::ordered_json &value) -> QWidget * {
                    auto *scroll = new QScrollArea;
                    scroll->setObjectName(u"backofficeScroll"_s);
                    scroll->setFrameShape(QFrame::NoFrame);
                    scroll->setWidgetResizable(true);
                    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                    _content = new BackofficeContent(_scope, value);
                    scroll->setWidget(_content);
                    return scroll;
                });
            if (_area->shown() != HolderArea::Shown::content)
                _content = nullptr;
        });
}

void BackofficeScreen::refresh()
{
    _scope.invalidate(adminDashboardProvider);
}
