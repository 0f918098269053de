#pragma once

#include "presentation/features/quotes/quote_list/quote_list_formats.h"
#include "presentation/features/quotes/quote_list/quote_project_groups.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QGridLayout;
class QScrollArea;

/// One project's quotes on the quotes list: the client and project, the address, a tab per
/// status with its count, and the chosen tab's cards in as many columns as fit. The quotes the
/// group points to must outlive the view.
class QuoteProjectGroupView : public QWidget {
    Q_OBJECT
public:
    /// Between the header, the tabs, the cards and the divider.
    static constexpr int kSectionGap = 8;
    /// Between cards, across and down.
    static constexpr int kCardGap = 12;

    QuoteProjectGroupView(const AppLocalizations &l10n, QuoteProjectGroup group,
        std::optional<QString> status, const QuoteListFormats &formats, QWidget *parent = nullptr);

    [[nodiscard]] int columns() const { return _columns; }

signals:
    /// A tab was tapped: its status, none for "All".
    void statusChosen(const std::optional<QString> &status);
    void quoteOpened(const Quote &quote);
    void quoteMenuRequested(const Quote &quote, const QPoint &globalPosition);
    void quoteDeleteRequested(const Quote &quote);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader(const AppLocalizations &l10n);
    QWidget *buildTabs(const AppLocalizations &l10n);
    void layOutCards();

    QuoteProjectGroup _group;
    std::optional<QString> _status;
    QList<QWidget *> _cards;
    QScrollArea *_tabs = nullptr;
    QGridLayout *_grid = nullptr;
    int _columns = 0;
};
