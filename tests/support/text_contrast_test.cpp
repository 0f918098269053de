#include "support/text_contrast.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct InkCase {
    const char *name;
    QString styleSheet; // of the label, on a white window
    QString text;
    bool readable;
};

class TextContrast : public testing::TestWithParam<InkCase> { };

// The window is painted white; the label's text is measured where it is painted.
TEST_P(TextContrast, MeasuresTheInkAgainstWhatIsPaintedBehindIt)
{
    QWidget window;
    window.setStyleSheet(u"QWidget { background: #FFFFFF; }"_s);
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(GetParam().text);
    label->setObjectName(u"probe"_s);
    label->setStyleSheet(GetParam().styleSheet);
    layout->addWidget(label);
    window.resize(400, 120);
    window.show();

    const QStringList unreadable = testsupport::unreadableTexts(&window);
    EXPECT_EQ(unreadable.isEmpty(), GetParam().readable) << unreadable.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Inks, TextContrast,
    testing::Values(InkCase { "black", u"color: #000000; font-size: 14px;"_s, u"Sign in"_s, true },
        InkCase { "justEnough", u"color: #767676; font-size: 14px;"_s, u"Sign in"_s, true },
        InkCase { "justTooPale", u"color: #777777; font-size: 14px;"_s, u"Sign in"_s, false },
        InkCase { "paleButLarge", u"color: #949494; font-size: 24px;"_s, u"Sign in"_s, true },
        InkCase { "tooPaleEvenLarge", u"color: #969696; font-size: 24px;"_s, u"Sign in"_s, false },
        InkCase { "paleLinkInDarkText", u"color: #000000; font-size: 14px;"_s,
            u"I accept the <a href=\"t\" style=\"color:#E0E0E0\">terms</a>"_s, false },
        InkCase { "whiteOnItsOwnDarkBox",
            u"color: #FFFFFF; background: #303030; font-size: 14px;"_s, u"Sign in"_s, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextContrastScope, DisabledAndHiddenTextsAreLeftOut)
{
    QWidget window;
    window.setStyleSheet(u"QWidget { background: #FFFFFF; } QPushButton { color: #DDDDDD; }"_s);
    auto *layout = new QVBoxLayout(&window);
    auto *disabled = new QPushButton(u"Busy"_s);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    auto *hidden = new QLabel(u"Hidden"_s);
    hidden->setStyleSheet(u"color: #EEEEEE;"_s);
    layout->addWidget(hidden);
    hidden->hide();
    window.resize(300, 100);
    window.show();
    EXPECT_TRUE(testsupport::unreadableTexts(&window).isEmpty());
}

// A label 60 px high, its line of text centred, with `top` of it above the window's lower edge
// (or, when negative, that much of it above the upper edge), in a pale ink that fails when
// judged: it is judged only when its line of text is on screen whole.
TEST(TextContrastScope, ATextCutByTheEdgeOfItsViewIsLeftOut)
{
    struct Case {
        const char *name;
        int top;
        bool judged;
    };
    const Case cases[] = {
        { "aSliverAboveTheLine", 94, false },
        // More than a line high on screen, and only the empty lower part of the label.
        { "theEmptyPartBelowTheLine", -38, false },
        { "theLineWhole", 20, true },
        { "theLineWholeTheRestCut", -10, true },
    };
    for (const Case &c : cases) {
        QWidget window;
        window.setStyleSheet(u"QWidget { background: #FFFFFF; } QLabel { color: #CCCCCC; }"_s);
        window.resize(300, 100);
        auto *cut = new QLabel(u"Notes"_s, &window);
        cut->setGeometry(0, c.top, 300, 60);
        window.show();
        EXPECT_EQ(!testsupport::unreadableTexts(&window).isEmpty(), c.judged) << c.name;
    }
}

} // namespace
