/*
 * Checks the role badge in three steps: the colour and word chosen for a role, the pixels the
 * badge paints, and the conversation tile that may hold one. The first test asks
 * RoleBadge::styleOf for a style and then builds a badge from the same role to see that the two
 * agree. The painting test changes the application theme, which is shared state, and puts the
 * light theme back at its end. The tile test finds the badge through findChild, so a missing badge
 * shows up as a null pointer.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/chat/input/role_badge.h"
#include "presentation/features/messages/list/conversation_tile.h"

#include "ui/theme.h"

#include "../../../core/theme/app_theme_for_tests.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rolebadgetest {

// One role with its expected ARGB colour and its word in both languages; the role is also the text
// printed when a check fails.
struct RoleCase {
    QString role;
    QRgb color;
    QString english;
    QString portuguese;
};

TEST(RoleBadge, EachRoleHasItsColourAndItsWordInTheUsersLanguage)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // The owner and "OWNER" rows expect the same result, so known roles are matched without regard
    // to case. Roles outside the known set get the same grey as a member.
    const QList<RoleCase> cases { { u"owner"_s, 0xFFB27F1B, u"Owner"_s, u"Proprietário"_s },
        { u"OWNER"_s, 0xFFB27F1B, u"Owner"_s, u"Proprietário"_s },
        { u"admin"_s, 0xFF2196F3, u"Admin"_s, u"Administrador"_s },
        { u"Member"_s, 0xFF9E9E9E, u"Member"_s, u"Membro"_s },
        { u"fabricator"_s, 0xFF4CAF50, u"Installer"_s, u"Instalador"_s },
        { u"sales"_s, 0xFF9C27B0, u"Sales"_s, u"Vendas"_s },
        // A role the shop made up stays as written, in any language.
        { u"Installer Lead"_s, 0xFF9E9E9E, u"Installer Lead"_s, u"Installer Lead"_s },
        { u"<b>boss</b>"_s, 0xFF9E9E9E, u"<b>boss</b>"_s, u"<b>boss</b>"_s } };
    for (const RoleCase &c : cases) {
        const RoleStyle style = RoleBadge::styleOf(c.role, english);
        EXPECT_EQ(style.color.rgba(), c.color) << c.role.toStdString();
        EXPECT_EQ(style.label, c.english) << c.role.toStdString();
        EXPECT_EQ(RoleBadge::styleOf(c.role, portuguese).label, c.portuguese)
            << c.role.toStdString();
        RoleBadge badge(c.role, english);
        EXPECT_EQ(badge.label()->text(), c.english);
        // A role can be free text, so the label must not read it as rich text: "<b>boss</b>" has
        // to appear with its tags, not as a bold word.
        EXPECT_EQ(badge.label()->textFormat(), Qt::PlainText);
    }
}

TEST(RoleBadge, APillOfTheColourFaintlyFilledAndBorderedWithTheWordReadableOnIt)
{
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        QWidget page;
        // The badge's fill lets the page show through, so the page must paint a known surface
        // colour below it for the blend to be predictable.
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, ui::theme().colors.surface);
        page.setPalette(palette);
        auto *badge = new RoleBadge(u"owner"_s, AppLocalizations(u"en"_s), &page);
        badge->adjustSize();
        // Twenty extra pixels and a move to (10, 10) leave a margin of 10 on each side, which
        // fixes where the badge's edges lie in the grabbed image.
        page.resize(badge->size() + QSize(20, 20));
        badge->move(10, 10);
        const QImage shown = page.grab().toImage();
        const QColor ochre = QColor::fromRgba(0xFFB27F1B);
        // Blends the role colour over the surface channel by channel. With a share of 0.5 over
        // white, red would be 178 * 0.5 + 255 * 0.5 = 216.5.
        const auto over = [&](qreal share) {
            const QColor under = ui::theme().colors.surface;
            return QColor::fromRgbF(float(ochre.redF() * share + under.redF() * (1 - share)),
                float(ochre.greenF() * share + under.greenF() * (1 - share)),
                float(ochre.blueF() * share + under.blueF() * (1 - share)));
        };
        // Allows two steps a channel, since blending and 8-bit storage both round.
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
                && std::abs(a.blue() - b.blue()) <= 2;
        };
        // A point of the fill beside the word, and the middle of the top edge.
        const QColor fill = shown.pixelColor(12, 10 + badge->height() / 2);
        EXPECT_TRUE(near(fill, over(RoleBadge::kFillOpacity))) << dark << fill.name().toStdString();
        const QColor edge = shown.pixelColor(10 + badge->width() / 2, 10);
        // The border has to stand out from the fill by more than that tolerance in at least one
        // channel.
        EXPECT_FALSE(near(edge, fill)) << dark;
        EXPECT_GE(badge->label()->font().weight(), QFont::DemiBold);
    }
    ui::applyTheme(ui::Theme::light());
}

TEST(RoleBadge, ConversationTilesShowItOnlyWhenAskedAndTheRoleIsKnown)
{
    const AppLocalizations l10n { u"pt"_s, u"BR"_s };
    Conversation conversation;
    conversation.id = u"31"_s;
    conversation.type = ConversationType::Internal;
    conversation.otherUser = ConversationUser { .id = u"5"_s, .name = u"Fay Fabricator"_s };
    conversation.otherUserRole = u"fabricator"_s;
    const ConversationTile asked(conversation, l10n, { .showRoleBadge = true });
    auto *badge = asked.findChild<RoleBadge *>();
    // Stops the test here if no badge was found, before the next line dereferences it.
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->label()->text(), u"Instalador"_s);
    const ConversationTile notAsked(conversation, l10n, {});
    EXPECT_EQ(notAsked.findChild<RoleBadge *>(), nullptr);
    // The tile already built is not looked at again; a new one is made from the conversation
    // without a role, with the badge still asked for.
    conversation.otherUserRole.reset();
    const ConversationTile unknown(conversation, l10n, { .showRoleBadge = true });
    EXPECT_EQ(unknown.findChild<RoleBadge *>(), nullptr);
}

} // namespace rolebadgetest
