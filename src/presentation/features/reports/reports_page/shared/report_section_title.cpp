#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include <QLabel>

QWidget *reportSectionTitle(const QString &text)
{
    return new QLabel(text);
}
