/*
 * Checks which buttons a share link row shows and which of them can be pressed, given whether a
 * link exists, whether work is under way and which handlers are set. A row is built for each
 * situation, and its buttons are gathered by object name into a map that is compared with the
 * expected one.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/share_link_actions.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace sharelinkactionstest {

/// The buttons of the row by name, with whether each can be pressed.
QMap<QString, bool> shownButtons(const ShareLinkActions &row)
{
    // Keyed by object name, so two buttons of one name would show up as a single entry.
    QMap<QString, bool> buttons;
    for (const QAbstractButton *button : row.findChildren<QAbstractButton *>())
        buttons.insert(button->objectName(), button->isEnabled());
    return buttons;
}

TEST(ShareLinkActions, OffersWhatTheLinkAllowsAndWaitsWhileBusy)
{
    const AppLocalizations en(u"en"_s);
    const auto noop = [] {};
    const ShareLinkActionHandlers all { noop, noop, noop, noop, noop, {} };
    // The whole map is compared, so a button too many fails a case just as a missing one does.
    // Busy changes no button's presence, only whether it is enabled.
    const struct {
        bool hasLink;
        bool busy;
        QMap<QString, bool> buttons;
    } cases[] {
        { false, false, { { u"shareLinkClose"_s, true }, { u"shareLinkGenerate"_s, true } } },
        { false, true, { { u"shareLinkClose"_s, false }, { u"shareLinkGenerate"_s, false } } },
        { true, false,
            { { u"shareLinkOpen"_s, true }, { u"shareLinkCopy"_s, true },
                { u"shareLinkClose"_s, true }, { u"shareLinkShare"_s, true } } },
        { true, true,
            { { u"shareLinkOpen"_s, false }, { u"shareLinkCopy"_s, false },
                { u"shareLinkClose"_s, false }, { u"shareLinkShare"_s, false } } },
    };
    for (const auto &each : cases) {
        const ShareLinkActions row(en, each.hasLink, each.busy, all);
        EXPECT_EQ(shownButtons(row), each.buttons) << each.hasLink << each.busy;
    }
}

TEST(ShareLinkActions, AnAbsentActionDisablesItsButtonAndTheCopyTooltipCanBeGiven)
{
    const AppLocalizations en(u"en"_s);
    // Only closing has a handler here. Share stays in the row although it has none, and value()
    // alone would also give false for a missing button.
    ShareLinkActionHandlers handlers;
    handlers.onClose = [] {};
    const ShareLinkActions plain(en, true, false, handlers);
    EXPECT_EQ(shownButtons(plain).value(u"shareLinkShare"_s), false);
    EXPECT_EQ(shownButtons(plain).value(u"shareLinkClose"_s), true);
    EXPECT_EQ(plain.findChild<QAbstractButton *>(u"shareLinkCopy"_s)->toolTip(), u"Copy Message"_s);
    handlers.copyTooltip = u"Copy Link"_s;
    const ShareLinkActions named(en, true, false, handlers);
    EXPECT_EQ(named.findChild<QAbstractButton *>(u"shareLinkCopy"_s)->toolTip(), u"Copy Link"_s);
}

} // namespace sharelinkactionstest
