/*
 * Lays out the shared top of the picker pages: a scroll area's body, its column and the two
 * centred texts that open it.
 */
#include "presentation/features/onboarding/widgets/onboarding_heading.h"

#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

void addHeading(QVBoxLayout *column, const QString &title, const QString &subtitle)
{
    // The labels need the column's widget as parent, so the column must already be installed on
    // one.
    QWidget *parent = column->parentWidget();
    QLabel *heading = makeCentredText("headline", parent);
    heading->setText(title);
    column->addWidget(heading);
    QLabel *line = makeCentredText("body", parent);
    line->setText(subtitle);
    column->addWidget(line);
}

QVBoxLayout *makePickerColumn(QScrollArea *page, const QString &title, const QString &subtitle)
{
    const ui::Theme &theme = ui::theme();
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(page);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.sm);
    addHeading(column, title, subtitle);
    // The body is handed over once its layout is in place, as QScrollArea requires.
    page->setWidget(body);
    return column;
}
