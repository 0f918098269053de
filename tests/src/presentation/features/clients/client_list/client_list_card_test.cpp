#include "presentation/features/clients/client_list/client_list_card.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_list/client_tags_display.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace clientlistcardtest {

// Counts the windows shown while it watches the application.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            ++count;
        return false;
    }
};

// Cards and table rows are built by the dozen while the list scrolls: a part shown before it
// has a parent opens as a window of its own, each time.
TEST(ClientListCardParts, NoPartOpensAsAWindowWhileBuilt)
{
    const AppLocalizations l10n(u"en"_s);
    ClientListCardArgs args;
    args.client.name = u"Blue Oak Cabinets"_s;
    args.client.email = u"orders@blueoak.com"_s;
    args.client.phone = u"5125550100"_s;
    args.client.tags = { u"vip"_s, u"Lakeside"_s };
    args.client.projectsCount = 3;
    args.client.activeProjectsCount = 1;
    for (const bool narrow : { false, true }) {
        args.narrow = narrow;
        ShownWindows shown;
        const auto card = std::make_unique<ClientListCard>(l10n, args);
        const auto tags = std::make_unique<ClientTagsDisplay>(l10n, args.client.tags);
        EXPECT_EQ(shown.count, 0) << (narrow ? "narrow" : "wide");
    }
}

} // namespace clientlistcardtest
