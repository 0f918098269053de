// The header's way to the job site against the stand-in: an address without a stored position
// is looked up by the stand-in's geocoder before the navigation sheet opens, and the small map
// has rounded corners.

#include "project_page_fixture.h"

#include <QRegion>

using namespace Qt::StringLiterals;

namespace projectheadernavigationtest {

using authtest::Json;

class HeaderNavigation : public projectpagetest::ProjectPageTest {
protected:
    QString projectAt(const Json &site)
    {
        Json body = site;
        body["title"] = "Site kitchen";
        return idText(post(u"/projects"_s, body));
    }
};

// Known to the geocoder, the address gets its map in the sheet and the links drive to its
// position; unknown, the sheet opens without a map and the links use the address.
TEST_F(HeaderNavigation, TheSheetLooksTheAddressUpWhenThePositionIsMissing)
{
    const struct {
        const char *address;
        const char *city;
        bool mapped;
    } cases[] = {
        { "1 Market Street", "San Francisco", true },
        { "9 Nowhere Lane", "Atlantis", false },
    };
    for (const auto &c : cases) {
        const QString project = projectAt(Json { { "address", c.address }, { "city", c.city } });
        delete window;
        openProject(project, 1280, 1400);
        click(u"projectHeaderDirections"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return shown<QWidget>(u"projectNavigationSheet"_s) != nullptr;
        })) << c.address;
        EXPECT_EQ(shown<QWidget>(u"projectNavigationMap"_s) != nullptr, c.mapped) << c.address;
    }
}

// The preview's corners are cut round; its middle takes the click.
TEST_F(HeaderNavigation, TheMapPreviewHasRoundedCorners)
{
    openProject(projectAt(Json { { "address", "1 Market Street" }, { "city", "San Francisco" },
                    { "latitude", 37.7941 }, { "longitude", -122.3951 } }),
        1280, 1400);
    QWidget *frame = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        frame = shown<QWidget>(u"projectHeaderMapFrame"_s);
        return frame && frame->width() > 0;
    }));
    const QRegion shape = frame->mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(frame->width() - 1, frame->height() - 1)));
    EXPECT_TRUE(shape.contains(frame->rect().center()));
}

} // namespace projectheadernavigationtest
