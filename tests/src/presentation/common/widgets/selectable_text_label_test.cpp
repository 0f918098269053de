/*
 * Compares SelectableTextLabel, which remembers its measurements, with an ordinary QLabel set up
 * the same way. Heights and size hints must be equal for short and long texts, for repeated
 * widths, and after the text or the font changes.
 */
#include "presentation/common/widgets/selectable_text_label.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace selectabletextlabeltest {

// Long enough to wrap at the narrower widths, with a line break of its own as well.
const QString kNotes
    = u"1. Work in this room follows the approved drawing; changes after approval "
      "are quoted apart.\n2. Site conditions found on opening the walls are billed "
      "at cost with the client's written consent."_s;

/// A plain selectable label wrapping its words, as the remembering one must measure.
std::unique_ptr<QLabel> plainSelectable(const QString &text)
{
    auto label = std::make_unique<QLabel>(text);
    // Fixes the format, so the label does not guess from the text whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

TEST(SelectableTextLabel, MeasuresAsAPlainSelectableLabel)
{
    for (const QString &text : { u"Delivery in March"_s, kNotes }) {
        SCOPED_TRACE(text.toStdString());
        const std::unique_ptr<QLabel> plain = plainSelectable(text);
        SelectableTextLabel remembering(text);
        // Widths asked again, and after others, answer from what was remembered.
        for (const int width : { 60, 200, 1000, 200, 320, 480, 60, 1000 }) {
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
    // Asks at width 200 before the text changes, so the old height is there to be wrongly reused
    // for the same width below.
    const int oneLine = remembering.heightForWidth(200);
    remembering.setText(kNotes);
    const std::unique_ptr<QLabel> plain = plainSelectable(kNotes);
    EXPECT_EQ(remembering.heightForWidth(200), plain->heightForWidth(200));
    EXPECT_GT(remembering.heightForWidth(200), oneLine);
    QFont larger = remembering.font();
    // pixelSize() is -1 for a font sized in points, and doubling that would be no size: 13 pixels
    // become 26, a point-sized font gets 28.
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 28);
    remembering.setFont(larger);
    // Both labels need the same font, or the heights would differ for that reason alone.
    plain->setFont(larger);
    EXPECT_EQ(remembering.heightForWidth(200), plain->heightForWidth(200));
}

} // namespace selectabletextlabeltest
