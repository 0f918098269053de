/*
 * Makes a back arrow, not yet given a parent, that hands the page and the stored fallback to
 * popOrGo on each click.
 */
#include "presentation/common/widgets/page/page_back_button.h"

#include "core/navigation/pop_or_go.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"

#include "ui/buttons/icon_button.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ui::IconButton *pageBackButton(QWidget *page, const QString &objectName, QString fallback)
{
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard);
    back->setObjectName(objectName);
    back->setToolTip(texts::back(pageTexts(page)));
    // With the page as context, the connection ends when the page is destroyed, even if the button
    // outlives it.
    QObject::connect(back, &ui::IconButton::clicked, page,
        [page = QPointer(page), fallback = std::move(fallback)] {
            if (page)
                popOrGo(page, fallback);
        });
    return back;
}
