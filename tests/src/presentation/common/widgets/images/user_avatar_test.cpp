/*
 * Checks the avatars from their pure functions up to what is drawn. Initials, font size and
 * colours depend on the name alone, except that a blank name takes its colours from the theme. The
 * picture tests load from a scripted server through a shared loader and expect the initials
 * wherever no usable picture arrives. The last test saves a row of avatars per theme for viewing.
 */
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui/network_image_loader.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace useravatartest {

// `fontSizeAtRadius10` depends on how many characters are shown: one gives 0.8 of the radius, two
// give 0.6.
struct InitialsCase {
    QString name;
    QString initials;
    qreal fontSizeAtRadius10;
};

class UserAvatarInitialsTest : public testing::TestWithParam<InitialsCase> { };

// Blank names give "?", and a single word gives one letter. With more words the middle ones are
// skipped, so "maria da silva" becomes MS. Spaces and tabs around or between words do not count,
// and accented letters are put in upper case too.
INSTANTIATE_TEST_SUITE_P(Names, UserAvatarInitialsTest,
    testing::Values(InitialsCase { QString(), u"?"_s, 8 }, InitialsCase { u"   "_s, u"?"_s, 8 },
        InitialsCase { u"ana"_s, u"A"_s, 8 }, InitialsCase { u"Ana Souza"_s, u"AS"_s, 6 },
        InitialsCase { u"maria da silva"_s, u"MS"_s, 6 },
        InitialsCase { u"  João \t Pedro "_s, u"JP"_s, 6 },
        InitialsCase { u"élan vital"_s, u"ÉV"_s, 6 }));

TEST_P(UserAvatarInitialsTest, TakesTheFirstAndLastWordsLetters)
{
    EXPECT_EQ(UserAvatar::initialsOf(GetParam().name), GetParam().initials);
    EXPECT_DOUBLE_EQ(
        UserAvatar::initialsFontSize(GetParam().initials, 10), GetParam().fontSizeAtRadius10);
}

struct ColourCase {
    QString name;
    QRgb background;
    QRgb text;
};

class UserAvatarColourTest : public testing::TestWithParam<ColourCase> { };

// Rows pinned by an FNV-1a hash of the name computed outside the program, so a change to a
// hash that differs between runs or machines shows here.
INSTANTIATE_TEST_SUITE_P(Names, UserAvatarColourTest,
    testing::Values(ColourCase { u"Ana Souza"_s, 0xFFC8E6C9, 0xFF388E3C },
        ColourCase { u"Li"_s, 0xFFFFE0B2, 0xFFF57C00 },
        ColourCase { u"Café Norte"_s, 0xFFC5CAE9, 0xFF303F9F },
        ColourCase { u"maria da silva"_s, 0xFFB2EBF2, 0xFF0097A7 }));

// The background and the text colour are looked up by separate calls, so both are checked to make
// sure that one name leads to the same pair in each.
TEST_P(UserAvatarColourTest, GivesEveryNameItsMatchingPair)
{
    EXPECT_EQ(UserAvatar::backgroundColorOf(GetParam().name).rgba(), GetParam().background);
    EXPECT_EQ(UserAvatar::textColorOf(GetParam().name).rgba(), GetParam().text);
}

TEST(UserAvatarColours, BlankNamesTakeTheThemesContainerColours)
{
    ui::applyTheme(ui::Theme::light());
    // A name of spaces only must behave as an empty one, not be hashed like a real name.
    for (const QString &name : { QString(), u"  "_s }) {
        EXPECT_EQ(UserAvatar::backgroundColorOf(name), ui::theme().colors.primaryContainer);
        EXPECT_EQ(UserAvatar::textColorOf(name), ui::theme().colors.onPrimaryContainer);
    }
    EXPECT_EQ(CompanyAvatar::initialOf(QString()), u"?"_s);
    // A company shows one letter even when its name has two words.
    EXPECT_EQ(CompanyAvatar::initialOf(u"norte móveis"_s), u"N"_s);
}

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x90, 0x40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

class UserAvatarPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::applyTheme(ui::Theme::light());
        server.script("GET", u"/ok.png"_s,
            testsupport::ScriptedReply::bytes(200, pngOf({ 64, 64 }), "image/png"));
        // Larger than the 1024 by 1024 size the loader is given, so this valid PNG is expected to
        // end in initials.
        server.script("GET", u"/huge.png"_s,
            testsupport::ScriptedReply::bytes(200, pngOf({ 3000, 3000 }), "image/png"));
        // The reply has status 200 but no image in it, so success of the request alone must not
        // count as having a picture.
        server.script("GET", u"/broken.png"_s,
            testsupport::ScriptedReply::bytes(200, "<html>not here</html>", "text/html"));
    }

    // An empty path stays empty and asks for no picture. The fixture owns the view, and the caller
    // borrows the pointer.
    UserAvatar *avatar(const QString &path, qreal borderWidth = 0)
    {
        const QString url = path.isEmpty() ? path : server.url(path).toString();
        auto *view = new UserAvatar({ .avatarUrl = url,
            .name = u"Ana Souza"_s,
            .radius = 20,
            .borderColor = QColor(Qt::white),
            .borderWidth = borderWidth,
            .loader = &loader });
        holder.push_back(std::unique_ptr<UserAvatar>(view));
        view->show();
        return view;
    }

    testsupport::ScriptedServer server;
    ui::NetworkImageLoader loader { std::make_shared<http::Client>(), nullptr, QSize(1024, 1024) };
    // Declared after the loader so that the avatars, which hold a pointer to it, are destroyed
    // first.
    std::vector<std::unique_ptr<UserAvatar>> holder;
};

TEST_F(UserAvatarPictureTest, ShowsThePictureOrTheInitialsWhenThereIsNone)
{
    UserAvatar *none = avatar(QString());
    UserAvatar *ok = avatar(u"/ok.png"_s);
    UserAvatar *huge = avatar(u"/huge.png"_s);
    UserAvatar *broken = avatar(u"/broken.png"_s);
    // This path has no scripted reply, unlike the three above.
    UserAvatar *missing = avatar(u"/missing.png"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ok->showsPicture(); }));
    // Five avatars make four requests, as the one without an address sends none.
    ASSERT_TRUE(server.waitForRequests(4));
    // The count must also stay at four for a while, which would show a failed picture being asked
    // for again.
    ASSERT_TRUE(testsupport::holdsFor(
        [&] { return server.requests().size() == 4; }, std::chrono::milliseconds(200)));
    EXPECT_FALSE(none->showsPicture());
    EXPECT_FALSE(huge->showsPicture());
    EXPECT_FALSE(broken->showsPicture());
    EXPECT_FALSE(missing->showsPicture());
    // Initials show on the name's colour while a picture is missing.
    const QImage drawn = broken->grab().toImage();
    // The grabbed image is in device pixels, hence the ratio. The point lies 3 logical pixels
    // below the top on the vertical centre line, which is inside the circle but above the letters,
    // so it shows the plain background.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 3 * int(broken->devicePixelRatioF())).rgba(),
        UserAvatar::backgroundColorOf(u"Ana Souza"_s).rgba());
}

TEST_F(UserAvatarPictureTest, ABorderGrowsTheAvatarOnlyWhenItHasAWidth)
{
    // The side is twice the radius plus twice the border: 2 * 20 + 2 * 2 = 44. The border colour
    // is set in both cases, so colour alone adds nothing.
    EXPECT_EQ(avatar(QString(), 0)->size(), QSize(40, 40));
    EXPECT_EQ(avatar(QString(), 2)->size(), QSize(44, 44));
}

struct RenderCase {
    const char *name;
    bool dark;
};

// Stands apart from the picture fixture, as it needs no server.
class AvatarRenderTest : public testing::TestWithParam<RenderCase> { };

INSTANTIATE_TEST_SUITE_P(Themes, AvatarRenderTest,
    testing::Values(RenderCase { "light", false }, RenderCase { "dark", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(AvatarRenderTest, DrawsInitialsColoursAndSizes)
{
    ui::applyTheme(GetParam().dark ? ui::Theme::dark() : ui::Theme::light());
    // Declared before the page, so it outlives the avatars that the page owns and deletes.
    ui::NetworkImageLoader loader(nullptr, nullptr, QSize(64, 64));
    QWidget page;
    page.setAutoFillBackground(true);
    auto *row = new QHBoxLayout(&page);
    const QStringList names { u"Ana Souza"_s, u"Bruno"_s, u"maria da silva"_s, u"Café Norte"_s,
        u"Li Wei"_s, QString() };
    const qreal radii[] { 14, 18, 24, 40, 56 };
    // Six names share five radii, so the last, empty name wraps round to the first radius, 14.
    for (int i = 0; i < names.size(); ++i) {
        row->addWidget(
            new UserAvatar({ .name = names[i], .radius = radii[i % 5], .loader = &loader }));
    }
    row->addWidget(new UserAvatar({ .name = u"Dani Lima"_s,
        .radius = 24,
        .borderColor = QColor(0x1976D2),
        .borderWidth = 2,
        .loader = &loader }));
    row->addWidget(new CompanyAvatar({ .name = u"Norte Móveis"_s, .loader = &loader }));
    // The `.invalid` ending is reserved and never resolves, so no real logo can get into the
    // picture.
    row->addWidget(new CompanyAvatar({ .logoUrl = u"https://example.invalid/logo.png"_s,
        .name = u"Armários Sul"_s,
        .radius = 40,
        .loader = &loader }));
    page.show();
    testsupport::runQueuedWork();
    EXPECT_TRUE(page.grab().save(
        testsupport::renderFolder() + u"/user-avatars-%1.png"_s.arg(GetParam().name)));
    ui::applyTheme(ui::Theme::light());
}

} // namespace useravatartest
