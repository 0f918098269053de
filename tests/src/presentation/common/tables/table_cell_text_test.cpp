#include "presentation/common/tables/table_cell_text.h"

#include "presentation/common/audit/elided_line.h"
#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tablecelltexttest {

// ---- painted as a label paints ----

struct LookCase {
    const char *name;
    QString text;
    Qt::Alignment alignment;
    QSize size;
    bool semiBold;
    bool muted;
    bool cut = false;
};

class TableCellTextLook : public testing::TestWithParam<LookCase> { };

QImage pictureOf(QLabel &label, const LookCase &c)
{
    label.setAlignment(c.alignment);
    if (c.semiBold) {
        QFont font = label.font();
        font.setWeight(QFont::DemiBold);
        label.setFont(font);
    }
    if (c.muted)
        keepAccentText(&label, ui::theme().colors.primary);
    label.resize(c.size);
    QImage picture(c.size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    label.render(&picture);
    return picture;
}

// A cell that shapes its text once must show what a label shows: the same glyphs in the same
// place; a column too narrow for the text shows what a label cut with an ellipsis shows, and
// the whole text in the tooltip.
TEST_P(TableCellTextLook, PaintsWhatALabelPaints)
{
    const LookCase &c = GetParam();
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(c.text);
    ElidedLine cutLabel(c.text);
    TableCellText cell(c.text);
    const QImage expected = pictureOf(c.cut ? cutLabel : label, c);
    EXPECT_EQ(pictureOf(cell, c), expected);
    // Painted again (a second frame of a scroll) it stays the same.
    EXPECT_EQ(pictureOf(cell, c), expected);
    EXPECT_EQ(cell.toolTip(), c.cut ? c.text : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, TableCellTextLook,
    testing::Values(LookCase { "name", u"Marta Lima"_s, Qt::AlignLeft | Qt::AlignVCenter,
                        QSize(180, 30), false, false },
        LookCase { "amountRight", u"R$ 12.500,00"_s, Qt::AlignRight | Qt::AlignVCenter,
            QSize(100, 24), true, true },
        LookCase { "cutByANarrowColumn", u"Kitchen remodel with island and pantry"_s,
            Qt::AlignLeft | Qt::AlignVCenter, QSize(60, 21), false, false, true },
        LookCase { "centred", u"—"_s, Qt::AlignCenter, QSize(48, 40), false, false },
        LookCase { "accentsAndMarks", u"Conceição & Irmãos"_s, Qt::AlignLeft, QSize(200, 40), true,
            false },
        LookCase { "trailingSpaces", u"REF-20012   "_s, Qt::AlignRight | Qt::AlignVCenter,
            QSize(120, 24), false, false },
        // Texts the cell leaves to the label's own painting.
        LookCase { "twoLines", u"Marta\nLima"_s, Qt::AlignLeft | Qt::AlignVCenter, QSize(120, 48),
            false, false },
        LookCase { "rightToLeft", u"שלום Marta"_s, Qt::AlignLeft | Qt::AlignVCenter, QSize(160, 24),
            false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the client's name: plain until reached ----

QLabel *nameIn(ClientNameCell &cell)
{
    return cell.findChild<QLabel *>(u"clientName"_s);
}

bool buildsADocument(QLabel *label)
{
    return label->findChild<QTextDocument *>() != nullptr;
}

TEST(ClientNameOnReach, ARowScrolledPastBuildsNoTextDocument)
{
    ClientNameCell cell(u"Ana Souza"_s, {}, u"—"_s);
    cell.resize(240, 40);
    cell.show();
    QLabel *name = nameIn(cell);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(buildsADocument(name));
}

TEST(ClientNameOnReach, ThePointerOverTheNameMakesItSelectable)
{
    ClientNameCell cell(u"Ana Souza"_s, {}, u"—"_s);
    cell.resize(240, 40);
    cell.show();
    QLabel *name = nameIn(cell);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), name->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(name, &enter);
    EXPECT_TRUE(name->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(name->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(name->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// A press that comes with no entry first (a touch, a test) still starts a selection: a drag
// across the name selects it, to be copied.
TEST(ClientNameOnReach, ADragAcrossTheNameSelectsIt)
{
    ClientNameCell cell(u"Ana Souza"_s, {}, u"—"_s);
    cell.resize(240, 40);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    QLabel *name = nameIn(cell);
    const int middle = name->height() / 2;
    QTest::mousePress(name, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(name, QPoint(name->width() - 1, middle));
    QTest::mouseRelease(name, Qt::LeftButton, {}, QPoint(name->width() - 1, middle));
    EXPECT_EQ(name->selectedText(), u"Ana Souza"_s);
}

} // namespace tablecelltexttest
