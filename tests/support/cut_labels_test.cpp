#include "support/cut_labels.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A phone number in a label too narrow for it is cut; the same text ending in an ellipsis, a
// label wide enough, wrapped lines with their height and rich text are not.
TEST(CutLabels, FindsTextCutWithoutAnEllipsisAndNothingElse)
{
    const QString phone = u"(415) 555-0142"_s;
    const struct {
        const char *name;
        QString text;
        bool wrap;
        QSize size;
        bool cut;
    } cases[] = {
        { "tooNarrow", phone, false, { 60, 24 }, true },
        { "wideEnough", phone, false, { 400, 24 }, false },
        { "elidedByItsOwner", u"(415) 55\u2026"_s, false, { 60, 24 }, false },
        { "wrappedTooShort", u"Gonzalez kitchen remodel with island and pantry wall"_s, true,
            { 80, 16 }, true },
        { "wrappedWithItsHeight", u"Gonzalez kitchen remodel"_s, true, { 300, 60 }, false },
        { "richText", u"<b>(415) 555-0142</b>"_s, false, { 30, 24 }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *label = new QLabel(c.text, &window);
        label->setWordWrap(c.wrap);
        label->setGeometry(QRect(QPoint(0, 0), c.size));
        window.resize(500, 200);
        window.show();
        EXPECT_EQ(testsupport::cutLabels(&window).size(), c.cut ? 1 : 0);
    }
}

// A phone number in a field squeezed below its width is cut; in a field of its width it is not,
// nor is a long address that scrolls in a field of the width it asks for.
TEST(CutLabels, FindsTheTextOfASqueezedField)
{
    const QString address = u"maria.fernanda.gonzalez.albuquerque@example.com"_s;
    const struct {
        QString text;
        int width;
        bool cut;
    } cases[] = { { u"(415) 555-0142"_s, 70, true }, { u"(415) 555-0142"_s, 300, false },
        { address, 0, false } };
    for (const auto &[text, width, cut] : cases) {
        SCOPED_TRACE(width);
        QWidget window;
        auto *field = new QLineEdit(text, &window);
        field->setGeometry(0, 0, width > 0 ? width : field->sizeHint().width(), 32);
        window.resize(500, 200);
        window.show();
        EXPECT_EQ(testsupport::cutLabels(&window).size(), cut ? 1 : 0);
    }
}

} // namespace
