// Renders project cards with their manufacturer order marks, a thumbnail on its way and a card
// waiting for the server, for people to look at: build/ui-renders/kanban-card-marks-*.png; and
// a card drawn with the company's field styles: build/ui-renders/kanban-card-styles-*.png.

#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/colour_pixels.h"
#include "support/render_folder.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPainter>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kanbancardmarksrendertest {

// A fixed instant keeps whatever the cards work out from the current time the same on every run,
// so two renders can be compared. The dereference relies on the literal being a valid date.
const DateTime kNow = *DateTime::parse(u"2026-11-01T07:30:00Z");

/// Every thumbnail is on its way: the first with its size known, the others turning.
class LoadingPictures final : public KanbanCardPictures {
public:
    KanbanThumbnailView thumbnail(const QString &url) override
    {
        KanbanThumbnailView view;
        if (url.contains(u"known"_s))
            view.fraction = 0.6;
        else
            view.turn = 0.3;
        return view;
    }
    // No avatar is ever ready, so a card has to be drawn without one. A retry does nothing, since
    // the cards are only painted here and never clicked.
    std::optional<QImage> avatar(const QString &) override { return std::nullopt; }
    void retry(const QString &) override { }
};

// The cards differ only in id and title; the client, place, value and counts are the same for all.
// The id matters beyond identity: the preferences look up a project's order under it.
Project card(const QString &id, const QString &title)
{
    Project project;
    project.id = id;
    project.title = title;
    Client client;
    client.name = u"Maria da Silva"_s;
    project.client = client;
    project.city = u"Austin"_s;
    project.state = u"TX"_s;
    project.totalValue = 9100;
    project.quotesCount = 2;
    project.daysInStage = 5;
    return project;
}

// The order id is built from the status, "o-in_transit" for example, so the orders in one picture
// have different ids as long as their statuses differ.
ProjectFulfillment order(const QString &status, qint64 openClaims)
{
    ProjectFulfillment fulfillment;
    fulfillment.orderId = u"o-"_s + status;
    fulfillment.orderStatus = status;
    fulfillment.openClaims = openClaims;
    return fulfillment;
}

// The name is used twice: as it stands in the file name of the picture, and with its hyphens
// replaced as the name of the test. It must be unique, or one case would overwrite another's
// picture.
struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
};

class KanbanCardMarksRender : public testing::TestWithParam<RenderCase> {
protected:
    // The theme is shared by the whole process, so a dark case would otherwise colour the tests
    // that run after it. Google Test calls this even when an assertion has ended the test early.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(KanbanCardMarksRender, CardsIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // The theme has to be in place before the cards are measured and painted, and before the
    // background colour is read from it.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    Project claims = card(u"p1"_s, u"Smith kitchen remodel"_s);
    Project delivered = card(u"p2"_s, u"Laundry cabinets"_s);
    Project loading = card(u"p3"_s, u"Bathroom vanity"_s);
    loading.latestDrawingThumbnail = u"https://pictures.test/known.png"_s;
    Project turning = card(u"p4"_s, u"Garage storage"_s);
    turning.latestDrawingThumbnail = u"https://pictures.test/unknown.png"_s;
    Project pending = card(u"p5"_s, u"Wine cellar"_s);
    KanbanCardPreferences prefs;
    // The keys are project ids. p3 and p4 get no entry, so they are drawn without order marks,
    // while the others show three claims, one claim and none.
    prefs.fulfillment.insert(u"p1"_s, order(u"in_transit"_s, 3));
    prefs.fulfillment.insert(u"p2"_s, order(u"delivered"_s, 1));
    prefs.fulfillment.insert(u"p5"_s, order(u"ordered"_s, 0));
    LoadingPictures pictures;

    // Nothing advances an animation in a still picture, so the waiting card is given its fade
    // directly, at the full value of 1.
    const QList<std::pair<Project, KanbanCardOptions>> cards { { claims, {} }, { delivered, {} },
        { loading, {} }, { turning, {} }, { pending, { .isPending = true, .pendingFade = 1 } } };
    constexpr int kWidth = 306;
    constexpr int kColumns = 3;
    // All cards are measured before the image exists, because its height depends on the tallest
    // one. Both rows use that height plus a gap of 16.
    QList<int> heights;
    for (const auto &[project, options] : cards)
        heights << ProjectKanbanCard(project, prefs, options, l10n, kNow).heightForWidth(kWidth);
    const int rowHeight = *std::max_element(heights.cbegin(), heights.cend()) + 16;
    // The width is 3 * 322 + 16 = 982. Two rows hold six cards; a seventh would be painted below
    // the image and lost, so the row count must grow with the list.
    QImage image(kColumns * (kWidth + 16) + 16, 2 * rowHeight + 16, QImage::Format_ARGB32);
    image.fill(ui::theme().colors.surfaceContainerLow);
    QPainter painter(&image);
    for (int i = 0; i < cards.size(); ++i) {
        // Cards fill the rows from the left: the fifth, i = 4, is in column 1 and row 1, so it
        // starts at x = 16 + 322 = 338 and y = 16 + rowHeight. Each keeps its own measured height
        // within the row.
        const QRectF rect(16 + (i % kColumns) * (kWidth + 16), 16 + (i / kColumns) * rowHeight,
            kWidth, heights[i]);
        // The card is built again from the same arguments that were measured above; other
        // arguments could need another height than the rectangle has.
        ProjectKanbanCard(cards[i].first, prefs, cards[i].second, l10n, kNow)
            .paint(painter, rect, &pictures);
    }
    painter.end();
    const QString file = testsupport::renderFolder() + u"/kanban-card-marks-"_s
        + QString::fromLatin1(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, KanbanCardMarksRender,
    testing::Values(RenderCase { "en-light", "en", false }, RenderCase { "en-dark", "en", true },
        RenderCase { "pt-light", "pt", false }, RenderCase { "es-dark", "es", true }),
    [](const auto &info) {
        // Google Test accepts only letters, digits and underscores in a parameter's name, so
        // "en-light" is listed as "en_light".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The company's style of a field reaches the drawn card: the title on its own background in its
// own colour, the client's chip on its background; a card without styles shows neither.
TEST(KanbanCardStyles, AFieldsBackgroundAndColourAreDrawn)
{
    // These are the opaque forms of the hex colours in the styles below; the two sets must be
    // changed together.
    constexpr QRgb kBackground = 0xFF00C853;
    constexpr QRgb kText = 0xFFD50000;
    constexpr QRgb kChip = 0xFFFFAB00;
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        const AppLocalizations l10n(u"en"_s);
        const Project project = card(u"p1"_s, u"Smith kitchen remodel"_s);
        KanbanCardPreferences styled;
        // A style is stored under the key of its field: "name" styles the title, "client" the
        // chip. The large size is there for the height comparison at the end of the loop.
        styled.styles.insert(u"name"_s,
            KanbanFieldStyle::fromJson(nlohmann::ordered_json::parse(
                R"({"sizeScale":"large","colorHex":"#D50000","bgHex":"#00C853"})")));
        styled.styles.insert(u"client"_s,
            KanbanFieldStyle::fromJson(nlohmann::ordered_json::parse(R"({"bgHex":"#FFAB00"})")));
        // Measures and paints the same card, with a margin of 16 on every side, so the rectangle's
        // height, image.height() - 32, is exactly what the card asked for.
        const auto paint = [&](const KanbanCardPreferences &prefs) {
            ProjectKanbanCard drawn(project, prefs, {}, l10n, kNow);
            constexpr int kWidth = 306;
            QImage image(kWidth + 32, drawn.heightForWidth(kWidth) + 32, QImage::Format_ARGB32);
            image.fill(ui::theme().colors.surfaceContainerLow);
            QPainter painter(&image);
            LoadingPictures pictures;
            drawn.paint(painter, QRectF(16, 16, kWidth, image.height() - 32), &pictures);
            painter.end();
            return image;
        };
        const QImage plain = paint({});
        const QImage image = paint(styled);
        // Counts cannot be negative, so a sum of 0 means that neither background occurs in the
        // plain card. Without this the counts below would prove nothing about the styles.
        EXPECT_EQ(testsupport::pixelsOfColour(plain, kBackground)
                + testsupport::pixelsOfColour(plain, kChip),
            0);
        // Lower bounds are used because the exact counts depend on the font. The one for the text
        // is the smallest, as glyphs cover little and their edges blend into the background.
        EXPECT_GT(testsupport::pixelsOfColour(image, kBackground), 500) << dark;
        EXPECT_GT(testsupport::pixelsOfColour(image, kText), 20) << dark;
        EXPECT_GT(testsupport::pixelsOfColour(image, kChip), 100) << dark;
        EXPECT_GT(image.height(), plain.height());
        const QString file = testsupport::renderFolder() + u"/kanban-card-styles-"_s
            + (dark ? u"dark"_s : u"light"_s) + u".png"_s;
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
    // There is no fixture to restore the theme here. The checks in the loop do not end the test
    // when they fail, so this line is still reached.
    ui::applyTheme(ui::Theme::light());
}

} // namespace kanbancardmarksrendertest
