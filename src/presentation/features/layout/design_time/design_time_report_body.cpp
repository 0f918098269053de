/*
 * Lays out a loaded design-time report as a column of labels and table cards. The constructor does
 * all the work once, from the report it is given, and keeps no reference to it; a new report needs
 * a new body. table() builds both the designer and the project table from the same kind of rows.
 */
#include "presentation/features/layout/design_time/design_time_report_body.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/design_time.h"
#include "presentation/common/layout/project_design_time.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text format keeps anything in the text that looks like markup from being interpreted.
// Lines wrap, since the explanations are longer than a narrow page.
QLabel *reportText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

// Numbers are aligned right so that their digits line up between rows; names are aligned left.
// Names come from data, hence the plain text format here as well.
QLabel *cell(const QString &text, bool numeric, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(
        numeric ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

DesignTimeReportBody::DesignTimeReportBody(const DesignTimeReport &report, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"design-time-body"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.md);
    // With no time counted, the explanation of how time is counted moves into the empty state and
    // nothing else is built. The test looks at the seconds alone, so a report with sessions but
    // zero seconds also ends here.
    if (report.totalSeconds == 0) {
        auto *empty = new EmptyState({ .icon = u"timer"_s,
                                         .title = texts::dtEmpty(l10n),
                                         .message = texts::dtHowItCounts(l10n) },
            this);
        empty->setObjectName(u"design-time-empty"_s);
        column->addWidget(empty);
        return;
    }
    QLabel *total = reportText(
        texts::dtTotal(l10n, formatDesignTime(report.totalSeconds), int(report.sessions)),
        theme.text.titleMedium, this);
    total->setObjectName(u"design-time-total"_s);
    column->addWidget(total);
    // A report that isn't company-wide shows the note in place of the designer table, even if it
    // carries designer rows; the CSV export leaves them out on the same condition.
    if (!report.companyWide) {
        QLabel *own = reportText(texts::dtOwnOnly(l10n), theme.text.bodySmall, this);
        own->setObjectName(u"design-time-own-only"_s);
        keepMutedText(own);
        column->addWidget(own);
    } else {
        // The last argument stands in for rows without a name: a former member here, an untitled
        // project in the table below.
        column->addWidget(table(u"design-time-designers"_s, texts::dtByDesigner(l10n),
            texts::dtDesigner(l10n), report.byDesigner, texts::dtFormerMember(l10n)));
    }
    column->addWidget(table(u"design-time-projects"_s, texts::dtByProject(l10n),
        texts::dtProject(l10n), report.byProject, texts::dtUntitled(l10n)));
    QLabel *how = reportText(texts::dtHowItCounts(l10n), theme.text.bodySmall, this);
    keepMutedText(how);
    column->addWidget(how);
}

// Returns a card without a parent, which the caller has to add to a layout so that it gets an
// owner. An empty list of rows still gives the title and the header line.
QWidget *DesignTimeReportBody::table(const QString &name, const QString &title,
    const QString &firstHeader, const QList<DesignTimeRow> &rows, const QString &unnamed)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(ui::theme().spacing.xl);
    // The name column takes all spare width, keeping the two number columns as narrow as their
    // contents.
    layout->setColumnStretch(0, 1);
    const QStringList headers { firstHeader, texts::dtTime(l10n), texts::dtSessions(l10n) };
    for (int column = 0; column < headers.size(); ++column) {
        // Only the first column holds names; headers of the others are aligned right like the
        // numbers under them.
        QLabel *header = cell(headers[column], column > 0, grid);
        header->setFont(ui::theme().font(ui::theme().text.titleSmall));
        layout->addWidget(header, 0, column);
    }
    for (int row = 0; row < rows.size(); ++row) {
        const DesignTimeRow &entry = rows[row];
        // Row 0 of the grid holds the headers, so entry 0 goes to grid row 1.
        layout->addWidget(cell(entry.name.value_or(unnamed), false, grid), row + 1, 0);
        layout->addWidget(cell(formatDesignTime(entry.seconds), true, grid), row + 1, 1);
        layout->addWidget(cell(QString::number(entry.sessions), true, grid), row + 1, 2);
    }
    auto *card = new SectionCard({ .child = grid, .title = title });
    card->setObjectName(name);
    return card;
}
