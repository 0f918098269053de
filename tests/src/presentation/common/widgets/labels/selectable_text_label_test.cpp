/*
 * Checks that SelectableTextLabel reports the same sizes as a plain QLabel with plain text, word
 * wrap and mouse selection. plainSelectable builds that reference label and the tests compare the
 * two, so the expected numbers follow the machine's font and style instead of being written down.
 * One test varies text, margins and widths; the other changes text and font on a label that has
 * already been measured.
 */
#include "presentation/common/widgets/labels/selectable_text_label.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace selectabletextlabeltest {

const QString kNotes
    = u"1. Work in this room follows the approved drawing; changes after approval "
      "are quoted apart.\n2. Site conditions found on opening the walls are billed "
      "at cost with the client's written consent."_s;

/// A plain selectable label wrapping its words, as the remembering one must measure.
std::unique_ptr<QLabel> plainSelectable(const QString &text)
{
    auto label = std::make_unique<QLabel>(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// Numbered conditions of `count` paragraphs, as a shop writes them under a quote.
QString conditions(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QString::number(i)
            + u". Changes after approval are quoted apart, and site conditions found on "
              "opening the walls are billed at cost.\n"_s;
    return text;
}

TEST(SelectableTextLabel, MeasuresAsAPlainSelectableLabel)
{
    struct Case {
        QString text;
        int margin = 0;
        QMargins contents;
    };
    const Case cases[] = {
        { u"Delivery in March"_s },
        { kNotes },
        { conditions(12) },
        { u"Delivery\n\nin March, with a blank line between"_s },
        { u"Countertop-templating-and-installation-by-appointment only"_s },
        { kNotes, 5, QMargins(3, 1, 7, 2) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SCOPED_TRACE(c.margin);
        const std::unique_ptr<QLabel> plain = plainSelectable(c.text);
        SelectableTextLabel remembering(c.text);
        // Both labels get their margins before the first measurement, since margins take room from
        // the text. The last case adds 3 + 7 pixels across but 1 + 2 down, so mixing up the two
        // directions would change the height.
        for (QLabel *label : { plain.get(), static_cast<QLabel *>(&remembering) }) {
            label->setMargin(c.margin);
            label->setContentsMargins(c.contents);
        }
        // Widths asked again, and after others, answer from what was remembered.
        for (const int width : { 60, 200, 1000, 200, 0, 320, 480, 60, 1000 }) {
            SCOPED_TRACE(width);
            EXPECT_EQ(remembering.heightForWidth(width), plain->heightForWidth(width));
        }
        EXPECT_EQ(remembering.sizeHint(), plain->sizeHint());
        EXPECT_EQ(remembering.minimumSizeHint(), plain->minimumSizeHint());
    }
}

TEST(SelectableTextLabel, MeasuresANewTextAndFontAgain)
{
    SelectableTextLabel remembering(u"Delivery in March"_s);
    // Measured before setText() so that the label already has an answer for width 200; if that
    // answer outlived the text, the comparisons below would fail.
    const int oneLine = remembering.heightForWidth(200);
    remembering.setText(kNotes);
    const std::unique_ptr<QLabel> plain = plainSelectable(kNotes);
    EXPECT_EQ(remembering.heightForWidth(200), plain->heightForWidth(200));
    EXPECT_GT(remembering.heightForWidth(200), oneLine);
    QFont larger = remembering.font();
    // pixelSize() is -1 for a font sized in points, and doubling that gives no valid size, so 28
    // is used then.
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 28);
    remembering.setFont(larger);
    plain->setFont(larger);
    EXPECT_EQ(remembering.heightForWidth(200), plain->heightForWidth(200));
}

} // namespace selectabletextlabeltest
