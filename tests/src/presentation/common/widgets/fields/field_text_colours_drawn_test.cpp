// The muted, accent and own colours the shared fields give their texts are the colours drawn
// under the application's style sheet, which colours every label: read from the rendered pixels
// of the dropdown's menu, the searchable field and its sheet and a form section header, in both
// themes.

#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "l10n/app_localizations.h"

#include "ui/theme.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/colour_pixels.h"
#include "support/kept_application_look.h"
#include "support/wait.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fieldtextcoloursdrawntest {

// How far (in RGB units) the strongest pixel of a text may lie from its colour.
constexpr int kSameInk = 40;

QLabel *textShowing(const QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisible() && label->text() == text)
            return label;
    return nullptr;
}

struct Ink {
    const char *what;
    QString text;
    QColor colour;
};

// The colour each text of `inks`, found inside `where` (all of `root` when none), is drawn in
// on `root`'s picture, against the colour given.
void expectDrawn(QWidget *root, const QList<Ink> &inks, const QWidget *where = nullptr)
{
    QApplication::processEvents();
    const QImage picture = root->grab().toImage();
    for (const Ink &ink : inks) {
        SCOPED_TRACE(ink.what);
        QLabel *label = textShowing(where ? where : root, ink.text);
        ASSERT_NE(label, nullptr);
        const QRect area(label->mapTo(root, QPoint()), label->size());
        const QRgb drawn = testsupport::inkOf(picture, area);
        EXPECT_LE(testsupport::colourDistance(drawn, ink.colour.rgb()), kSameInk)
            << QColor(drawn).name().toStdString() << " drawn, " << ink.colour.name().toStdString()
            << " given";
    }
}

class FieldTextColoursDrawn : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { testsupport::applyAppTheme(GetParam()); }
    testsupport::KeptApplicationLook look;
    const AppLocalizations l10n { u"en"_s, u"US"_s };
};

TEST_P(FieldTextColoursDrawn, DropdownMenuRowsAndNoResults)
{
    const ui::Theme &theme = ui::theme();
    const QColor overdue(0xD32F2F);
    QWidget page;
    auto *field = new AppDropdownField(l10n, u"Status"_s);
    field->setItems({ { u"draft"_s, u"Draft"_s }, { u"sent"_s, u"Sent"_s },
        { u"late"_s, u"Overdue"_s, {}, {}, {}, {}, [overdue] { return overdue; } },
        { u"paid"_s, u"Paid"_s }, { u"void"_s, u"Voided"_s }, { u"part"_s, u"Partly paid"_s } });
    field->setValue(u"sent"_s);
    field->setOnChanged([](const QVariant &) {});
    (new QVBoxLayout(&page))->addWidget(field, 0, Qt::AlignTop);
    page.resize(420, 560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    field->showPopup();
    ASSERT_NE(field->overlay(), nullptr);
    expectDrawn(&page,
        { { "selected row", u"Sent"_s, theme.colors.primary },
            { "row of its own colour", u"Overdue"_s, overdue },
            { "plain row", u"Draft"_s, theme.colors.onSurface } },
        field->overlay());

    QTest::keyClicks(field->overlay()->searchBox(), u"zzz"_s);
    expectDrawn(&page, { { "no results", u"No results found"_s, theme.colors.onSurfaceVariant } },
        field->overlay());
}

TEST_P(FieldTextColoursDrawn, SearchableHintSheetMessageAndSectionSubtitle)
{
    const ui::Theme &theme = ui::theme();
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->addWidget(new FormSectionHeader(u"Client"_s, u"Who the project is for"_s));
    // Without a label the hint shows in the closed field; with one it shows only while the label
    // floats.
    SearchableDropdownField::Options options;
    options.hint = u"Select a client"_s;
    options.sheetTitle = u"Clients"_s;
    options.emptyText = u"No clients yet"_s;
    options.isSelected = [](const QVariant &) { return false; };
    options.itemBuilder = [](const QVariant &item) { return new QLabel(item.toString()); };
    options.asyncItems = [](const QString &) {
        return state::AsyncValue<SearchableDropdownField::Items>::data({});
    };
    options.onChanged = [](const QVariant &) {};
    auto *field = new SearchableDropdownField(l10n, options);
    column->addWidget(field);
    column->addStretch();
    page.resize(500, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    expectDrawn(&page,
        { { "section subtitle", u"Who the project is for"_s, theme.colors.onSurfaceVariant },
            { "searchable hint", u"Select a client"_s, theme.colors.onSurfaceVariant } });

    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(60, field->height() / 2));
    ASSERT_NE(field->sheet(), nullptr);
    testsupport::waitUntil([field] { return field->sheet()->isVisible(); });
    expectDrawn(field->sheet(), { { "empty sheet", u"No clients yet"_s, theme.colors.outline } });
}

// Texts built under one theme take the other's colours when the user switches.
TEST(FieldTextColoursAfterASwitch, FollowTheNewTheme)
{
    testsupport::KeptApplicationLook look;
    testsupport::applyAppTheme(false);
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->addWidget(new FormSectionHeader(u"Client"_s, u"Who the project is for"_s));
    auto *field = new AppDropdownField(l10n, u"Status"_s);
    field->setItems({ { u"draft"_s, u"Draft"_s }, { u"sent"_s, u"Sent"_s } });
    field->setValue(u"sent"_s);
    field->setOnChanged([](const QVariant &) {});
    column->addWidget(field);
    column->addStretch();
    page.resize(420, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    testsupport::applyAppTheme(true);
    const ui::Theme &theme = ui::theme();
    expectDrawn(&page,
        { { "section subtitle", u"Who the project is for"_s, theme.colors.onSurfaceVariant },
            { "chosen entry", u"Sent"_s, theme.colors.onSurface } });
}

INSTANTIATE_TEST_SUITE_P(Themes, FieldTextColoursDrawn, testing::Values(false, true),
    [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace fieldtextcoloursdrawntest
