#pragma once

class QString;
class QVBoxLayout;

/// The centred title and subtitle that open the tour's picker pages.
void addHeading(QVBoxLayout *column, const QString &title, const QString &subtitle);
