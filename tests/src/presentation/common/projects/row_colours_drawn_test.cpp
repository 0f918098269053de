// The colours the rows' texts, tags and pills are given are the colours drawn under the
// application's style sheet: read from the rendered pixels of the board's and the dashboard's
// project rows and the client picker's row, in both themes.

#include "presentation/common/clients/client_picker_rows.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"

#include "ui/theme.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/colour_pixels.h"
#include "support/kept_application_look.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace rowcoloursdrawntest {

// How far (in RGB units) the strongest pixel of a text may lie from its colour.
constexpr int kSameInk = 40;

// An elided label may show a shortened text, so its full text is used; lookups then do not depend
// on the width of the row.
QString fullTextOf(const QLabel *label)
{
    if (const auto *elided = qobject_cast<const ElidedLabel *>(label))
        return elided->fullText();
    return label->text();
}

// The text label named `name`, or the first text label inside the widget of that name (a tag
// holds its icon and its text).
QLabel *textNamed(const QWidget *root, const QString &name)
{
    // The search goes through all descendants. A missing name gives null, which the test reports
    // under the name of the ink instead of crashing here.
    auto *widget = root->findChild<QWidget *>(name);
    if (!widget)
        return nullptr;
    // A label without text, such as one that holds just an icon, is passed over, and the search
    // goes on among its children.
    if (auto *label = qobject_cast<QLabel *>(widget); label && !fullTextOf(label).isEmpty())
        return label;
    for (QLabel *label : widget->findChildren<QLabel *>())
        if (!fullTextOf(label).isEmpty())
            return label;
    return nullptr;
}

// For labels found by what they say: the whole text must match, and the first match wins.
QLabel *textShowing(const QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (fullTextOf(label) == text)
            return label;
    return nullptr;
}

Project shopProject()
{
    Project p;
    p.id = u"12"_s;
    p.code = u"P-0012"_s;
    p.title = u"Oak kitchen and pantry"_s;
    p.priority = ProjectPriority::Urgent;
    p.stage = ProjectStage::Design;
    p.estimatedValue = 18450.75;
    p.totalValue = 19990.5;
    p.daysInStage = 9;
    Client client;
    client.id = u"7"_s;
    client.name = u"Ana Souza"_s;
    p.client = client;
    return p;
}

// The same project with a board stage of its own. Its colour, #8E24AA, is the one the dashboard
// chip is expected to show, as 0xFF8E24AA, while the board row is built from the project without
// this stage.
Project stagedProject()
{
    Project p = shopProject();
    KanbanStage stage;
    stage.id = u"s-3"_s;
    stage.slug = u"measuring"_s;
    stage.name = u"Measuring"_s;
    stage.colorHex = u"#8E24AA"_s;
    p.kanbanStage = stage;
    return p;
}

// One text to check. The label and its colour are functions, so they are looked up inside the
// loop, where a failure is traced to its name.
struct Ink {
    const char *what;
    std::function<QLabel *()> find;
    std::function<QColor()> colour;
};

QColor accent(QRgb colour)
{
    // The expected colours go through the same readability adjustment as the rows' accents, so
    // they follow the theme in use. fromRgba keeps the alpha byte, which the plain QColor
    // constructor would ignore.
    return readableAccent(QColor::fromRgba(colour));
}

// The parameter chooses the theme: true is dark, false is light.
class RowColoursDrawn : public testing::TestWithParam<bool> {
protected:
    // Built before the test body changes the look of the whole application and destroyed after it.
    testsupport::KeptApplicationLook look;
};

TEST_P(RowColoursDrawn, EachTextIsDrawnInItsOwnColourNotTheSheetsOne)
{
    // Must come before the rows are built and the expected colours are worked out, so that both
    // belong to the same theme.
    testsupport::applyAppTheme(GetParam());
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    const ProjectRowMoney shown { .amountsShown = true, .format = {} };
    const Project board = shopProject();
    const Project dashboard = stagedProject();
    Client picked;
    picked.id = u"9"_s;
    picked.name = u"Bruno Lima"_s;
    picked.email = u"bruno@lima.test"_s;
    picked.city = u"Recife"_s;
    picked.projectsCount = 3;

    // Lives on the stack and owns the rows once they are in its layout, so the plain row pointers
    // stay valid until the test ends.
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *boardRow = new ProjectBoardRow(l10n, board, shown, false, false);
    auto *dashboardRow = new ProjectDashboardRow(l10n, dashboard, shown);
    QWidget *clientRow = clientListTile(picked, l10n);
    column->addWidget(boardRow);
    column->addWidget(dashboardRow);
    column->addWidget(clientRow);
    column->addStretch();
    page.resize(720, 520);
    page.show();
    // Only a shown and laid out page gives the labels their final places, which the picture and
    // the rectangles below both depend on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    const QImage picture = page.grab().toImage();

    const ui::Theme &theme = ui::theme();
    // The functions capture the rows, projects and theme by reference; those locals are declared
    // before the list and so outlive it.
    const QList<Ink> inks {
        { "board stage pill", [&] { return textNamed(boardRow, u"projectStagePill"_s); },
            [&] { return accent(board.stageColor()); } },
        { "board priority chip", [&] { return textNamed(boardRow, u"projectPriorityChip"_s); },
            [&] { return accent(projectPriorityColor(board.priority)); } },
        { "board estimated value", [&] { return textNamed(boardRow, u"projectEstimatedValue"_s); },
            [] { return accent(fixedcolors::kForest); } },
        { "board client", [&] { return textNamed(boardRow, u"projectBoardClient"_s); },
            [&] { return theme.colors.onSurfaceVariant; } },
        { "dashboard stage chip",
            [&] { return textNamed(dashboardRow, u"projectDashboardStage"_s); },
            [] { return accent(0xFF8E24AA); } },
        { "dashboard total", [&] { return textNamed(dashboardRow, u"projectDashboardTotal"_s); },
            [] { return accent(fixedcolors::kForest); } },
        { "client contact line", [&] { return textShowing(clientRow, clientContactLine(picked)); },
            [&] { return theme.colors.outline; } },
    };
    for (const Ink &ink : inks) {
        SCOPED_TRACE(ink.what);
        QLabel *label = ink.find();
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        // The picture shows the whole page, so the label's rectangle is moved from its own
        // coordinates to those of the page.
        const QRect area(label->mapTo(&page, QPoint()), label->size());
        const QRgb drawn = testsupport::inkOf(picture, area);
        // Compared without alpha, since the drawn pixel is already blended with its background.
        const QRgb wanted = ink.colour().rgb();
        // Text edges are smoothed, so an exact match is not asked for: a distance of 40 still
        // passes and 41 fails.
        EXPECT_LE(testsupport::colourDistance(drawn, wanted), kSameInk)
            << QColor(drawn).name().toStdString() << " drawn, "
            << QColor(wanted).name().toStdString() << " given";
    }
}

// Runs the test once for each theme and ends the test's name in light or dark.
INSTANTIATE_TEST_SUITE_P(Themes, RowColoursDrawn, testing::Values(false, true),
    [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace rowcoloursdrawntest
