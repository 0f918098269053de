// Renders the shared empty, error and status views, the cards, the virtual table and the PDF
// preview in both themes and the three languages into build/ui-renders/display-*.png, for people
// to look at, and checks that their texts can be read.

#include "presentation/common/clients/client_name_cell.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/projects/project_source_badge.h"
#include "presentation/common/widgets/cards/divider_section_header.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/files/file_list_item.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/rows/detail_row.h"
#include "presentation/common/widgets/rows/info_row.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/status/inactive_badge.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/common/widgets/tables/bulk_action_bar.h"
#include "presentation/common/widgets/tables/bulk_action_menu.h"
#include "presentation/common/widgets/tables/virtual_table.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace displayrendertest {

// One combination of theme and language. The name ends up in the test's name and in its picture
// files, so it must be unique.
struct DisplayRenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

// An empty view with both its actions, as a list that can be filled or reloaded shows it.
EmptyStateOptions emptyWithActions(const AppLocalizations &l10n, QString title, QString message)
{
    EmptyStateOptions empty;
    empty.icon = u"people_outline"_s;
    empty.title = std::move(title);
    empty.message = std::move(message);
    empty.actionLabel = texts::tryAgain(l10n);
    // The callbacks do nothing, as the pictures only need the buttons to be there.
    empty.onAction = [] {};
    empty.secondaryActionLabel = texts::close(l10n);
    empty.onSecondaryAction = [] {};
    return empty;
}

// Prepares a themed, localized window for each test. A test fills it, shows it and calls save(),
// which writes the picture and checks the contrast of the texts.
class DisplayRender : public testing::TestWithParam<DisplayRenderCase> {
protected:
    void SetUp() override
    {
        // The theme must be applied first, because the ground colour below is read from the
        // current theme.
        testsupport::applyAppTheme(GetParam().dark);
        // Auto fill paints the palette's Window colour behind the views, so the picture gets the
        // theme's own ground and not the platform's default.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window.setPalette(palette);
    }
    // The theme outlives the window, so a dark case would otherwise leak into the tests that run
    // after it.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    void save(QWidget *what, const QString &name)
    {
        // Lets pending layout and update work finish, so that the picture shows the settled view.
        testsupport::runQueuedWork();
        // The view's name comes first and the case's name second, as in
        // display-states-lightEn.png. Two calls with the same name in one test would overwrite
        // each other.
        const QString file = testsupport::renderFolder()
            + u"/display-%1-%2.png"_s.arg(name, QString::fromLatin1(GetParam().name));
        EXPECT_TRUE(what->grab().toImage().save(file));
        // This comes after the picture is written, and both checks use EXPECT, so a view with
        // unreadable texts still leaves its picture to look at. The failure lists each such text
        // on its own line.
        const QStringList unreadable = testsupport::unreadableTexts(what);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u"\n"_s).toStdString();
    }

    QWidget window;
    // Initialized before SetUp() runs; GoogleTest sets the parameter before it builds the fixture,
    // so GetParam() already works here. It comes after `window` because it needs that window's
    // address and must be destroyed before it.
    LocalizationScope scope { &window, QLocale(QString::fromLatin1(GetParam().locale)) };
};

TEST_P(DisplayRender, EmptyErrorAndStatusViews)
{
    // The texts are looked up through the window, which the fixture's scope has set to the
    // language of the case.
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *column = new QVBoxLayout(&window);
    auto *states = new QHBoxLayout;
    EmptyStateOptions empty
        = emptyWithActions(l10n, texts::noNotifications(l10n), texts::noNotificationsMessage(l10n));
    states->addWidget(new EmptyState(empty, &window));
    // The same options are used again with only the compact flag changed, so the two empty views
    // can be compared side by side.
    empty.compact = true;
    states->addWidget(new EmptyState(empty, &window));
    states->addWidget(new ErrorState({ .title = texts::errorOccurred(l10n),
                                         .message = u"Network unreachable"_s,
                                         .onRetry = [] {} },
        &window));
    // Leaves the title out, unlike the error view before it, so the picture also shows the form
    // with a message alone.
    states->addWidget(new ErrorState(
        { .message = u"Network unreachable"_s, .onRetry = [] {}, .compact = true }, &window));
    column->addLayout(states);

    // A layout without a parent holds its widgets only until it is added to the column, which then
    // makes them children of the window. Leaving out addLayout() would keep them out of the
    // picture.
    auto *badges = new QHBoxLayout;
    // Six variants in three sizes give 18 badges. The small ones are in capitals, the large ones
    // carry an icon and the medium ones have neither, so each option is seen in every colour.
    for (const BadgeVariant variant :
        { BadgeVariant::primary, BadgeVariant::success, BadgeVariant::warning, BadgeVariant::error,
            BadgeVariant::info, BadgeVariant::neutral }) {
        for (const BadgeSize size : { BadgeSize::small, BadgeSize::medium, BadgeSize::large })
            badges->addWidget(new StatusBadge({ .label = texts::status(l10n),
                .variant = variant,
                .size = size,
                .icon = size == BadgeSize::large ? u"check_circle"_s : QString(),
                .uppercase = size == BadgeSize::small }));
    }
    // The stretch takes up the spare width, so the badges keep their own size and stay at the
    // left.
    badges->addStretch();
    column->addLayout(badges);
    auto *chips = new QHBoxLayout;
    chips->addWidget(new InactiveBadge(u"Moved away"_s, &window));
    // The two code badges show the same code and differ only in the flag, which the second leaves
    // at its default.
    chips->addWidget(new ProjectCodeBadge(u"P-2026-0042"_s, true));
    chips->addWidget(new ProjectCodeBadge(u"P-2026-0042"_s));
    for (const QString &source :
        { u"quote_widget"_s, u"widget_chat"_s, u"visualizer_widget"_s, u"portal_quote_request"_s })
        chips->addWidget(new ProjectSourceBadge(source, false, &window));
    chips->addWidget(InfoChip::salesperson(u"Ana Souza"_s, &window));
    chips->addStretch();
    column->addLayout(chips);
    column->addWidget(new SubsectionHeader({ .title = texts::status(l10n), .icon = u"tune"_s }));
    column->addWidget(new PriceRow({ .label = u"Subtotal"_s, .value = u"$1,100.00"_s }));
    // Placed right under an ordinary price row, so the emphasis of a total can be compared with
    // it.
    column->addWidget(
        new PriceRow({ .label = u"Total"_s, .value = u"$1,200.00"_s, .isTotal = true }));
    column->addWidget(new InfoRow({ .label = texts::type(l10n),
                                      .value = u"ana@client.example"_s,
                                      .icon = u"mail"_s,
                                      .copyable = true },
        &window));
    // The file is described by a JSON object with its name, type and a size already formatted as
    // text. Both callbacks are left empty.
    column->addWidget(
        new FileListItem(nlohmann::ordered_json { { "name", "plan.pdf" },
                             { "mime_type", "application/pdf" }, { "human_size", "1.2 MB" } },
            {}, {}));
    window.resize(1280, 900);
    window.show();
    save(&window, u"states"_s);
}

TEST_P(DisplayRender, CardsAndKpiGrid)
{
    auto *column = new QVBoxLayout(&window);
    QList<QWidget *> kpis;
    // Icon, label, value and colour of each card, in the order the loop below unpacks them. The
    // colours are written as ARGB; QColor ignores the alpha byte of such a number and makes the
    // colour opaque.
    const QList<std::tuple<QString, QString, QString, QColor>> figures {
        { u"paid"_s, u"Revenue this month"_s, u"$128,400.00"_s, QColor(0xFF2E7D32) },
        { u"request_quote"_s, u"Open quotes"_s, u"37"_s, QColor(0xFF1565C0) },
        { u"schedule"_s, u"Overdue invoices"_s, u"5"_s, QColor(0xFFC62828) },
        { u"construction"_s, u"Jobs in production"_s, u"12"_s, QColor(0xFFEF6C00) },
        { u"groups"_s, u"New clients"_s, u"9"_s, QColor(0xFF6A1B9A) }
    };
    for (const auto &[icon, label, value, color] : figures)
        kpis << new KpiCard({ .icon = icon,
            .label = label,
            .value = value,
            .subtitle = u"+12%"_s,
            .color = color,
            .layout = KpiCardLayout::row,
            .colorValue = true });
    column->addWidget(new KpiCardGrid(kpis));
    // Three forms of the item side by side: a plain one, one with a line below and a colour of its
    // own, and a compact one with an icon.
    column->addWidget(
        new StatsSummaryCard({ new StatItem({ .value = u"42"_s, .label = u"Projects"_s }),
            new StatItem({ .value = u"$9.8k"_s,
                .label = u"Pending"_s,
                .sublabel = u"3 invoices"_s,
                .color = QColor(0xFFEF6C00) }),
            new StatItem(
                { .value = u"7"_s, .icon = u"event"_s, .layout = StatItemLayout::compact }) }));
    auto *body = new QLabel(u"Deposit received on 12/01, balance due at installation."_s);
    // Without wrapping, the label would ask for the width of its whole sentence on one line.
    body->setWordWrap(true);
    column->addWidget(new SectionCard({ .child = body,
        .title = u"Payments"_s,
        .subtitle = u"Deposit and balance"_s,
        .icon = u"payments"_s,
        .accentColor = QColor(0xFF1A237E) }));
    // Collects the spare height at the bottom, so the cards are not pulled apart to fill the 700
    // px.
    column->addStretch();
    window.resize(1280, 700);
    window.show();
    save(&window, u"cards"_s);
}

TEST_P(DisplayRender, VirtualTableWithBulkBar)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *column = new QVBoxLayout(&window);
    // Removes the margins so that the table and the bar reach the edges of the window.
    column->setContentsMargins(0, 0, 0, 0);
    // These two rows must agree with the count of 2 given to the header checkbox and to the bulk
    // bar, or the picture would contradict itself.
    const QSet<int> selected { 1, 2 };
    VirtualTableOptions options;
    // Each column has a header widget, a fixed width or none, and a share. Only the name column
    // has no fixed width: the others take 48 + 100 + 120 = 268 px, so at most 232 px are left for
    // it in the 500 px window.
    options.columns = { { new SelectAllCheckbox(2, 1000, [](bool) {}), 48, 1 },
        { new QLabel(u"Name"_s), std::nullopt, 3 }, { new QLabel(texts::type(l10n)), 100, 1 },
        { new QLabel(texts::status(l10n)), 120, 1 } };
    options.rowCount = 1000;
    // Returns the four cells of a row in the order of the columns above. The set is captured by
    // value, so the builder does not depend on the local variable whenever the table calls it.
    options.cellsBuilder = [selected](int row) {
        return QList<QWidget *> { selectableTableCheckboxCell({}, selected.contains(row)),
            new ClientNameCell(row == 3 ? QString() : u"Client %1 Souza"_s.arg(row), {}, u"—"_s),
            new QLabel(u"Lead"_s),
            new StatusBadge({ .label = u"Active"_s,
                .variant = row % 3 == 0 ? BadgeVariant::warning : BadgeVariant::success,
                .uppercase = true }) };
    };
    // Uses the same set as the checkbox cells, so the highlighted rows and the ticked boxes match.
    options.isRowSelected = [selected](int row) { return selected.contains(row); };
    // The stretch of 1 gives the table all the spare height, while the bar below keeps its own.
    column->addWidget(new VirtualTable(options), 1);
    column->addWidget(new BulkActionBar(texts::itemsSelected(l10n, 2),
        { new BulkActionMenu(texts::bulkActions(l10n),
            { { u"delete"_s, texts::close(l10n), u"delete"_s, true } }, {}) }));
    window.resize(1280, 600);
    window.show();
    save(&window, u"table"_s);
    // Narrow, the list's columns share what is left beside the fixed ones.
    window.resize(500, 600);
    // Runs the queued layout again before grabbing, and needs a name of its own to keep the wide
    // picture.
    save(&window, u"table-narrow"_s);
}

TEST_P(DisplayRender, PdfPreview)
{
    // Receives the document in memory, so the test needs no PDF file on disk. It is declared
    // before the buffer that writes into it and so outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.setFont(QFont(u"Sans"_s, 24));
    painter.drawText(QRect(0, 0, 9000, 2000), Qt::AlignCenter, u"Quote Q-1001"_s);
    painter.drawRect(1000, 3000, 7000, 4000);
    // Ending the painter writes the closing part of the PDF. Without it the bytes handed to the
    // preview would be an incomplete document.
    painter.end();
    window.resize(1280, 700);
    window.show();
    auto *dialog = new PdfPreviewDialog(bytes, u"Quote Q-1001.pdf"_s, {}, &window);
    dialog->show();
    // Grabs the dialog and not the window behind it, so only the preview's own texts are checked.
    save(dialog, u"pdf-preview"_s);
    window.resize(500, 700);
    // The dialog follows its window's width through events, not at once. The test stops if it
    // never gets there, since the narrow picture would otherwise show the wrong width.
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->width() == 500; }));
    save(dialog, u"pdf-preview-narrow"_s);
}

// The shared views in a window of 500: the tabbed card's segments in a strip of their own, the
// KPI cards two a row, the stats two a line, the labelled action an icon.
TEST_P(DisplayRender, NarrowWindowForms)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *column = new QVBoxLayout(&window);
    EmptyStateOptions empty = emptyWithActions(
        l10n, texts::noConversations(l10n), texts::noConversationsDescription(l10n));
    empty.compact = true;
    column->addWidget(new EmptyState(empty, &window));
    column->addWidget(new ErrorState({ .title = texts::errorOccurred(l10n),
                                         .message = u"Network unreachable"_s,
                                         .onRetry = [] {} },
        &window));
    QList<TabbedSectionTab> tabs;
    // The pairs name their type because a nested brace list alone gives the loop nothing to deduce
    // it from.
    for (const auto &[label, icon] :
        { std::pair { u"Payments"_s, u"payments"_s }, std::pair { u"Invoices"_s, u"receipt"_s },
            std::pair { u"Quotes"_s, u"request_quote"_s } }) {
        auto *content = new QLabel(u"Deposit of R$ 1.234,50 received on 12/01."_s);
        // Lets the sentence break into lines, so the tab's content does not force the card wider
        // than the 500 px window.
        content->setWordWrap(true);
        tabs.append({ .label = label, .icon = icon, .content = content });
    }
    column->addWidget(new TabbedSectionCard(tabs, &window));
    QList<QWidget *> kpis;
    // With two cards a row, the third one starts a second row, so the picture shows both a full
    // and a part-filled row.
    for (const auto &[label, value] : { std::pair { u"Revenue this month"_s, u"$128,400.00"_s },
             std::pair { u"Open quotes"_s, u"37"_s }, std::pair { u"Overdue invoices"_s, u"5"_s } })
        kpis << new KpiCard({ .icon = u"paid"_s,
            .label = label,
            .value = value,
            .color = QColor(0xFF2E7D32),
            .layout = KpiCardLayout::row });
    column->addWidget(new KpiCardGrid(kpis));
    // Three items at two a line leave the last on a line of its own. The middle one also has a
    // line below its label, which shows how items of different heights sit together.
    column->addWidget(new StatsSummaryCard({ new StatItem(
                                                 { .value = u"42"_s, .label = u"Projects"_s }),
        new StatItem({ .value = u"$9.8k"_s, .label = u"Pending"_s, .sublabel = u"3 invoices"_s }),
        new StatItem({ .value = u"7"_s, .label = u"Jobs"_s }) }));
    column->addWidget(new DividerSectionHeader(texts::status(l10n)));
    column->addWidget(new DetailRow(texts::type(l10n), u"Kitchen remodel, 2 walls"_s));
    auto *actions = new QHBoxLayout;
    // The text is still passed in, although at this width the action is drawn as an icon.
    actions->addWidget(new LabeledIconAction(
        u"edit"_s, texts::close(l10n), [] {}, &window));
    actions->addStretch();
    column->addLayout(actions);
    // Pushes the save bar to the bottom edge and keeps the views above it together at the top.
    column->addStretch();
    column->addWidget(new SaveButtonBar([] {}, false));
    // The width is what brings out the narrow forms. The height gives the whole column room in one
    // picture; a view added here may need more of it.
    window.resize(500, 1180);
    window.show();
    save(&window, u"narrow"_s);
}

// Each language appears in both themes. A case writes seven pictures over the five tests, so a
// full run leaves 42 files. The names become part of test names, which allows no spaces or dashes
// in them.
INSTANTIATE_TEST_SUITE_P(Themes, DisplayRender,
    testing::Values(DisplayRenderCase { "lightEn", false, "en_US" },
        DisplayRenderCase { "darkEn", true, "en_US" },
        DisplayRenderCase { "lightPt", false, "pt_BR" },
        DisplayRenderCase { "darkPt", true, "pt_BR" },
        DisplayRenderCase { "lightEs", false, "es_ES" },
        DisplayRenderCase { "darkEs", true, "es_ES" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace displayrendertest
