#include "ui/buttons/button.h"
#include "ui/style_sheet.h"
#include "ui/theme_controller.h"
#include "ui/typography/font_configuration.h"
#include "ui/typography/fonts.h"

#include "ui_test_host.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

struct RadiusScale {
    qreal scale = 1.0;
};

} // namespace

TEST(Fonts, ShippedFontsLoadUnderTheirNames)
{
    const ui::LoadedFonts &fonts = ui::loadFonts();
    EXPECT_FALSE(fonts.textFallback);
    EXPECT_FALSE(fonts.iconFallback);
    EXPECT_EQ(fonts.text, u"Archivo"_s);
    EXPECT_TRUE(QFontDatabase::families().contains(u"Archivo"_s));
    const QStringList styles = QFontDatabase::styles(u"Archivo"_s);
    EXPECT_TRUE(styles.contains(u"Bold"_s)) << styles.join(u',').toStdString();
    EXPECT_EQ(ui::Theme::light().fontFamily, u"Archivo"_s);
}

// The read the program starts ahead is waited for as often as anyone asks, also once it is done,
// and ends with its owner, waited for or not; a wait after it has ended returns at once.
TEST(Fonts, TheFontConfigurationReadAheadIsWaitedForWhileItLasts)
{
    {
        const ui::FontConfigurationRead read;
        ui::awaitFontConfiguration();
        ui::awaitFontConfiguration();
    }
    ui::awaitFontConfiguration();
    {
        const ui::FontConfigurationRead dropped;
    }
    ui::awaitFontConfiguration();
    EXPECT_FALSE(ui::loadFonts().textFallback);
}

TEST(Fonts, IconNamesBecomeOneGlyph)
{
    QFont font(ui::loadFonts().icons);
    font.setPixelSize(24);
    const QFontMetrics metrics(font);
    // The ligature turns the whole name into one square glyph, not four letters.
    EXPECT_EQ(metrics.horizontalAdvance(u"home"_s), 24);
    EXPECT_EQ(metrics.horizontalAdvance(u"delete"_s), 24);
}

TEST(TextTheme, StylesBecomeFontsOfTheirSizeAndWeight)
{
    const ui::Theme theme = ui::Theme::light();
    const QFont font = theme.font(theme.text.titleMedium);
    EXPECT_EQ(font.family(), u"Archivo"_s);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_NEAR(font.letterSpacing(), 0.15, 0.02); // Qt keeps 1/64 px
    EXPECT_EQ(theme.text.displayLarge.size, 57);
}

TEST(ThemeExtensions, AreReadBackByType)
{
    ui::Theme theme = ui::Theme::light();
    EXPECT_EQ(theme.extensions.get<RadiusScale>(), nullptr);
    theme.extensions.set(RadiusScale { 2.5 });
    ASSERT_NE(theme.extensions.get<RadiusScale>(), nullptr);
    EXPECT_DOUBLE_EQ(theme.extensions.get<RadiusScale>()->scale, 2.5);
    theme.extensions.set(RadiusScale { 0.5 });
    EXPECT_EQ(theme.extensions.size(), 1u);
    EXPECT_DOUBLE_EQ(theme.extensions.get<RadiusScale>()->scale, 0.5);
}

TEST(Themes, LightAndDarkDifferInBrightness)
{
    EXPECT_FALSE(ui::Theme::light().isDark());
    EXPECT_TRUE(ui::Theme::dark().isDark());
    const ui::Theme seeded = ui::Theme::fromSeed(QColor(0x4A, 0x7C, 0x59), ui::Brightness::Dark);
    EXPECT_EQ(
        seeded.colors, ui::ColorScheme::fromSeed(QColor(0x4A, 0x7C, 0x59), ui::Brightness::Dark));
}

TEST(StyleSheet, CarriesTheSchemesColours)
{
    const ui::Theme dark = ui::Theme::dark();
    const QString sheet = ui::styleSheet(dark);
    const QColor p = dark.colors.primary;
    EXPECT_TRUE(
        sheet.contains(u"rgba(%1, %2, %3, 1.000)"_s.arg(p.red()).arg(p.green()).arg(p.blue())));
    EXPECT_FALSE(sheet.contains(u"${"_s)) << "a placeholder was left unfilled";
}

class ApplyTheme : public UiTest { };

TEST_F(ApplyTheme, SetsPaletteFontAndStyleSheetAndNotifies)
{
    QSignalSpy changed(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged);
    ui::applyTheme(ui::Theme::dark());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(ui::theme().isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ui::Theme::dark().colors.surface);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), ui::Theme::dark().colors.primary);
    EXPECT_EQ(QApplication::font().family(), u"Archivo"_s);
    EXPECT_EQ(qApp->styleSheet(), ui::styleSheet(ui::Theme::dark()));
}

TEST_F(ApplyTheme, SwitchingRestylesOpenWindows)
{
    auto *button = place(new ui::Button(u"Save"_s));
    auto *edit = place(new QLineEdit);
    const QPoint inside(8, button->height() / 2);
    EXPECT_EQ(pixel(button, inside), ui::Theme::light().colors.primary);

    ui::applyTheme(ui::Theme::dark());
    QApplication::processEvents();
    EXPECT_EQ(pixel(button, inside), ui::Theme::dark().colors.primary);
    EXPECT_EQ(edit->palette().color(QPalette::Text), ui::Theme::dark().colors.onSurface);
}

TEST_F(ApplyTheme, ComponentSizesFollowTheTheme)
{
    auto *button = place(new ui::Button(u"Save"_s));
    const QSize before = button->sizeHint();
    ui::Theme roomy = ui::Theme::light();
    roomy.components.buttons.filled.padding = { 36, 0, 36, 0 };
    roomy.components.buttons.filled.minHeight = 52;
    ui::applyTheme(roomy);
    EXPECT_EQ(button->sizeHint().width(), before.width() + 24);
    EXPECT_EQ(button->sizeHint().height(), 52);
}

// Text laid out in lines of the width it was last given: its height follows the width it has,
// not the width it would be given, as with labels that cut their text to fit.
class ReflowingText : public QWidget {
public:
    explicit ReflowingText(int textWidth)
        : _textWidth(textWidth)
    { }

    QSize sizeHint() const override { return { 0, lines() * kLineHeight }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (lines() != _lines) {
            _lines = lines();
            updateGeometry();
        }
    }

private:
    static constexpr int kLineHeight = 20;

    int lines() const { return width() > 0 ? (_textWidth + width() - 1) / width() : 1; }

    int _textWidth;
    int _lines = 0;
};

// A resizable area, its bar always on, over a page just as high as the view at the view's
// width, one line higher at any narrower width. Told of a new style before its bar has taken
// its new width, the area sizes the page to the width that bar asks for and back to the view's
// until the stack runs out: switching themes must never tell it of a style without the sheet.
TEST_F(ApplyTheme, SwitchingUnderAScrolledPageOfWrappingTextSettles)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *page = new QWidget;
    auto *rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(page);
    place(scroll);
    const int viewWidth = 400;
    scroll->setFixedSize(viewWidth + scroll->verticalScrollBar()->width(), 80);
    rows->addWidget(new ReflowingText(4 * viewWidth));
    QApplication::processEvents();
    ASSERT_EQ(scroll->viewport()->width(), viewWidth);
    ASSERT_EQ(page->height(), scroll->viewport()->height());

    for (const bool dark : { true, false, true, false }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        QApplication::processEvents();
    }
    EXPECT_EQ(scroll->viewport()->width(), viewWidth);
    EXPECT_EQ(page->size(), scroll->viewport()->size());
}
