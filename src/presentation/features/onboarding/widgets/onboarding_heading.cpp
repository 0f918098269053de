#include "presentation/features/onboarding/widgets/onboarding_heading.h"

#include "presentation/features/auth/widgets/auth_page_layout.h"

#include <QLabel>
#include <QVBoxLayout>

void addHeading(QVBoxLayout *column, const QString &title, const QString &subtitle)
{
    QWidget *parent = column->parentWidget();
    QLabel *heading = makeCentredText("headline", parent);
    heading->setText(title);
    column->addWidget(heading);
    QLabel *line = makeCentredText("body", parent);
    line->setText(subtitle);
    column->addWidget(line);
}
