/*
 * Turns jobs into display rows and shows a list of rows in a bottom sheet. reportJobRows() settles
 * the texts, the amount and the action of each row, so the sheet itself knows nothing about jobs.
 * showReportDrillSheet() builds a heading and a scrolling list, then opens the sheet. A click on a
 * row closes the sheet first and then runs the row's action.
 */
#include "presentation/features/reports/reports_page/shared/report_drill_sheet.h"

#include "data/models/reports/analytics_reports.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDrillSheetShare = 0.6;

// A row that runs its action on a click released inside it.
class DrillRowView final : public QWidget {
public:
    explicit DrillRowView(std::function<void()> onClick)
        : _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed even if the pointer has moved off
        // it, so the position test lets the user cancel by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

QWidget *rowView(const ReportDrillRow &row, int index, std::function<void()> onClick)
{
    const ui::Theme &theme = ui::theme();
    auto *view = new DrillRowView(std::move(onClick));
    view->setObjectName(u"reportDrillRow_"_s + QString::number(index));
    auto *texts = new QWidget;
    auto *title = reportLabel(row.title, theme.text.bodyLarge.withWeight(kReportSemiBold));
    title->setObjectName(u"reportDrillRowTitle"_s);
    QList<QWidget *> lines { title };
    // No label is made for an empty subtitle, so the title does not carry an empty line and its
    // spacing.
    if (!row.subtitle.isEmpty()) {
        auto *subtitle = reportLabel(row.subtitle, theme.text.bodySmall);
        subtitle->setObjectName(u"reportDrillRowSubtitle"_s);
        keepMutedText(subtitle);
        lines.append(subtitle);
    }
    ui::column(texts, theme.spacing.xxs, lines);
    QList<QWidget *> parts { texts };
    if (row.amount) {
        auto *amount = reportLabel(*row.amount, theme.text.bodyLarge.withWeight(kReportBold));
        amount->setObjectName(u"reportDrillRowAmount"_s);
        keepTextColor(amount, [] { return ui::theme().colors.primary; });
        parts.append(amount);
    }
    QHBoxLayout *line = ui::row(view, theme.spacing.md, parts,
        { theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md });
    // The texts take the spare width, which puts the amount at the right edge.
    line->setStretchFactor(texts, 1);
    return view;
}

} // namespace

QList<ReportDrillRow> reportJobRows(const QList<AnalyticsJobLine> &jobs, const ReportMoney &money,
    const std::function<void(const QString &id)> &open)
{
    QList<ReportDrillRow> rows;
    rows.reserve(jobs.size());
    for (const AnalyticsJobLine &job : jobs) {
        // Code "J-12", name "Roof" and client "Ana" give the title "J-12" over "Ana · Roof".
        // Without the code the title is "Roof" over "Ana".
        const QString title
            = !job.code.isEmpty() ? job.code : (!job.name.isEmpty() ? job.name : u"#"_s);
        QStringList subtitle;
        if (!job.clientName.isEmpty())
            subtitle.append(job.clientName);
        // The name joins the subtitle only under a code; otherwise it is already the title.
        if (!job.code.isEmpty() && !job.name.isEmpty())
            subtitle.append(job.name);
        // The action holds its own copies of `open` and the id, so the rows may outlive `jobs`. A
        // value of 0 or less leaves the amount out; a positive one reads "***" while amounts are
        // hidden.
        rows.append({ .title = title,
            .subtitle = subtitle.join(u" · "_s),
            .amount = job.value > 0 ? std::optional(money.format(job.value)) : std::nullopt,
            .action = [open, id = job.id] { open(id); } });
    }
    return rows;
}

QWidget *showReportDrillSheet(
    QWidget *context, QList<ReportDrillRow> rows, const QString &subtitle, const QString &title)
{
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"reportDrillSheet"_s);

    auto *heading = new QWidget;
    auto *titles = new QWidget;
    auto *titleLabel = reportLabel(title, theme.text.titleMedium.withWeight(kReportSemiBold));
    titleLabel->setObjectName(u"reportDrillTitle"_s);
    QList<QWidget *> titleLines { titleLabel };
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = reportLabel(subtitle, theme.text.bodySmall);
        subtitleLabel->setObjectName(u"reportDrillSubtitle"_s);
        keepMutedText(subtitleLabel);
        titleLines.append(subtitleLabel);
    }
    ui::column(titles, theme.spacing.xxs, titleLines);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"reportDrillClose"_s);
    ui::row(heading, theme.spacing.sm, { titles, close },
        { theme.spacing.lg, 0, theme.spacing.sm, theme.spacing.sm })
        ->setStretchFactor(titles, 1);

    auto *list = new QWidget;
    auto *listColumn = ui::column(list, 0);
    // Built before the rows because their click handlers need the sheet to close. `content` is
    // still empty here and is filled before open().
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kDrillSheetShare, true);
    // Becomes null once the sheet is destroyed, so a late click finds nothing to close instead of
    // a dangling pointer.
    QPointer<ui::BottomSheet> guard(sheet);
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            listColumn->addWidget(new ui::Divider);
        // The action is copied into the handler, as `rows` ends with this function. Closing comes
        // first so that whatever the action opens does not appear behind the sheet. A row without
        // an action just closes it.
        listColumn->addWidget(rowView(rows[i], i, [guard, action = rows[i].action] {
            if (guard)
                guard->close();
            if (action)
                action();
        }));
    }
    // Keeps a few rows at the top when they do not fill the list.
    listColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);

    QVBoxLayout *column = ui::column(content, 0, { heading, new ui::Divider, scroll });
    // Only the list takes the remaining height; the heading and divider stay in place while it
    // scrolls.
    column->setStretchFactor(scroll, 1);
    QObject::connect(close, &QAbstractButton::clicked, sheet, [guard] {
        if (guard)
            guard->close();
    });
    sheet->open();
    return sheet;
}
