/*
 * Builds the labels the reports share: section titles, plain labels and muted notes, each made
 * through reportLabel().
 */
#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget *reportSectionTitle(const QString &text)
{
    QLabel *title = reportLabel(text, ui::theme().text.titleMedium.withWeight(kReportBold));
    title->setObjectName(u"reportSectionTitle"_s);
    return title;
}

QLabel *reportLabel(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    // By default QLabel guesses the format from the content; fixed plain text shows angle brackets
    // in a name as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void addReportNotes(QVBoxLayout *column, const QStringList &notes, const QStringList &names)
{
    for (qsizetype i = 0; i < notes.size(); ++i) {
        QLabel *note = reportLabel(notes[i], ui::theme().text.bodySmall);
        // value() gives an empty name when `names` is shorter than `notes`, where indexing would
        // run out of range.
        note->setObjectName(names.value(i));
        note->setWordWrap(true);
        keepMutedText(note);
        column->addWidget(note);
    }
}
