#pragma once

#include <QWidget>

class AppLocalizations;

/// The browse screen's pager: first and previous, up to five numbered pages around the current
/// one, next and last; the arrows are off where they would lead nowhere.
class BrowsePagerBar : public QWidget {
    Q_OBJECT
public:
    BrowsePagerBar(
        const AppLocalizations &l10n, int pageCount, int currentPage, QWidget *parent = nullptr);

signals:
    void pageRequested(int page);
};
