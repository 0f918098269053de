/*
 * Checks that no choice in a quote line's dropdowns is cut off, in several languages and both unit
 * systems. For each case a row is laid out at a fixed width and shown, then the pixel width of
 * each entry is compared with the space the style leaves for text.
 */
#include "presentation/features/crm/widgets/quote_form/quote_line_row.h"

#include "l10n/app_localizations.h"
#include "presentation/features/crm/quote_form/quote_editor_line.h"

#include "support/wait.h"

#include "ui/dropdown.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotelinerowtest {

struct ChoiceCase {
    const char *language;
    bool metric;
};

class QuoteLineRowChoices : public testing::TestWithParam<ChoiceCase> { };

// The room the combo box leaves for its text once the row is laid out.
int textRoom(const QComboBox *combo)
{
    // initFrom() copies only general widget state such as the rectangle and font; whether the box
    // is editable has to be added, as the style may place the text differently.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

TEST_P(QuoteLineRowChoices, EveryEntryOfTheLinesChoicesIsReadWhole)
{
    const ChoiceCase &c = GetParam();
    // Declared before the row, so it is destroyed after it: the row's callback holds a reference
    // to it.
    QuoteEditorLine line;
    QuoteLineRow::Args args;
    args.line = [&line]() -> QuoteEditorLine & { return line; };
    args.currency = u"USD"_s;
    args.metric = c.metric;
    args.onChanged = [] {};
    args.onRemove = [] {};
    args.onTaxCategoryChanged = [](int) {};
    args.onAreaChosen = [](const std::optional<QString> &) {};
    QuoteLineRow row(AppLocalizations(QString::fromLatin1(c.language)), 0, args);
    row.resize(1100, row.heightForWidth(1100));
    row.show();
    // Sizes are measured after the queued layout work has run, not before.
    testsupport::runQueuedWork();

    const auto choices = row.findChildren<ui::Dropdown *>();
    // Keeps the loop from passing because it found nothing to measure.
    ASSERT_EQ(choices.size(), 3);
    for (const ui::Dropdown *choice : choices) {
        const QComboBox *combo = choice->comboBox();
        const QFontMetrics metrics(combo->font());
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GE(textRoom(combo), metrics.horizontalAdvance(combo->itemText(i)))
                << combo->itemText(i).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuoteLineRowChoices,
    testing::Values(ChoiceCase { "en", false }, ChoiceCase { "pt_BR", false },
        ChoiceCase { "pt_BR", true }, ChoiceCase { "es", false }, ChoiceCase { "es", true }),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, and must differ; this gives
        // for example pt_BR_metric.
        return std::string(info.param.language) + (info.param.metric ? "_metric" : "_imperial");
    });

} // namespace quotelinerowtest
