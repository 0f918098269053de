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

TEST(TextContrastScope, ATextCutByTheEdgeOfItsViewIsLeftOut)
{
    QWidget window;
    window.setStyleSheet(u"QWidget { background: #FFFFFF; } QLabel { color: #000000; }"_s);
    window.resize(300, 100);
    // Six pixels of the label are on screen, all above its centred line of text.
    auto *cut = new QLabel(u"Notes"_s, &window);
    cut->setGeometry(0, 94, 300, 40);
    window.show();
    EXPECT_TRUE(testsupport::unreadableTexts(&window).isEmpty());
}

} // namespace
