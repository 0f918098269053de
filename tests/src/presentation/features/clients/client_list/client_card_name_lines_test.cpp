#include "presentation/features/clients/client_list/client_card_name_lines.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_list/client_list_card.h"

#include "support/wait.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientcardnamelinestest {

const QString kLongName = u"Blue Oak Kitchen Cabinets and Custom Millwork of Greater Austin"_s;

// The width of the name in the card `shownLines` laid out last.
int lastShownWidth = 0;

// The lines the card shows for its name at a width: more than one when it wraps.
int shownLines(const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth)
{
    QWidget window;
    auto *card = new ClientListCard(l10n, args, &window);
    card->setFixedWidth(cardWidth);
    card->resize(cardWidth, card->heightForWidth(cardWidth));
    window.show();
    testsupport::settleLayouts();
    const auto *name = card->findChild<QLabel *>(u"clientCardName"_s);
    if (!name)
        return 0;
    lastShownWidth = name->width();
    return name->heightForWidth(name->width()) > name->heightForWidth(QWIDGETSIZE_MAX) ? 2 : 1;
}

TEST(CardNameLines, AShortNameKeepsOneLineAndALongOneTakesTwoUntilTheCardIsWide)
{
    const AppLocalizations l10n(u"en"_s);
    ClientCardNameLines lines;
    ClientListCardArgs args;
    for (const auto &[name, width, expected] : { std::tuple { u"Blue Oak"_s, 380, 1 },
             std::tuple { kLongName, 380, 2 }, std::tuple { kLongName, 1200, 1 } }) {
        args.client.name = name;
        EXPECT_EQ(lines.linesOf(l10n, args, width), expected) << name.toStdString() << width;
        EXPECT_EQ(shownLines(l10n, args, width), expected) << name.toStdString() << width;
    }
}

// The count used to place cards must be what a laid-out card shows, whatever the title row
// holds beside the name: a wrong count moves every card under it once it is built.
TEST(CardNameLines, AreThoseTheLaidOutCardShowsWhateverStandsBesideTheName)
{
    const AppLocalizations l10n(u"en"_s);
    ClientCardNameLines lines;
    struct Look {
        const char *name;
        bool locked;
        bool active;
        bool selectionMode;
        bool narrow;
    };
    for (const Look look : { Look { "plain", false, true, false, false },
             Look { "lockedAndInactive", true, false, false, false },
             Look { "selecting", false, true, true, false },
             Look { "narrow", false, true, false, true } }) {
        ClientListCardArgs args;
        args.client.name = u"Blue Oak Kitchen Cabinets Ltd"_s;
        args.client.isLocked = look.locked;
        args.client.isActive = look.active;
        args.selectionMode = look.selectionMode;
        args.narrow = look.narrow;
        for (int width = 240; width <= 560; width += 8)
            EXPECT_EQ(lines.linesOf(l10n, args, width), shownLines(l10n, args, width))
                << look.name << " " << width << ": the name " << lastShownWidth << " wide, "
                << QFontMetrics(clientListCardNameFont()).horizontalAdvance(args.client.name)
                << " needed";
    }
}

// Latin names share one measured line height; other scripts may fall back to a taller font
// and are cut after two lines of their own.
TEST(CardNameLines, ANameLongerThanTwoLinesIsCutAfterTheSecond)
{
    const AppLocalizations l10n(u"en"_s);
    const QString kanji = u"東京の台所と家具の工房"_s;
    for (const QString &name :
        { kLongName + u' ' + kLongName, kanji + u' ' + kanji + u' ' + kanji + u' ' + kanji }) {
        ClientListCardArgs args;
        args.client.name = name;
        QWidget window;
        auto *card = new ClientListCard(l10n, args, &window);
        card->setFixedWidth(300);
        card->resize(300, card->heightForWidth(300));
        window.show();
        testsupport::settleLayouts();
        const auto *label = card->findChild<QLabel *>(u"clientCardName"_s);
        ASSERT_NE(label, nullptr);
        const int oneLine = label->heightForWidth(QWIDGETSIZE_MAX);
        EXPECT_GT(label->heightForWidth(label->width()), 2 * oneLine) << name.toStdString();
        EXPECT_EQ(label->height(), 2 * oneLine) << name.toStdString();
    }
}

} // namespace clientcardnamelinestest
