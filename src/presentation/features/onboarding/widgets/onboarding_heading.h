#pragma once

class QScrollArea;
class QString;
class QVBoxLayout;

/// The centred title and subtitle that open the tour's picker pages.
void addHeading(QVBoxLayout *column, const QString &title, const QString &subtitle);

/// Makes `page` scroll a column in the page padding, opened by the heading; the picker adds its
/// rows to the column answered.
QVBoxLayout *makePickerColumn(QScrollArea *page, const QString &title, const QString &subtitle);
