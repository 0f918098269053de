#pragma once

#include <QScrollArea>

#include <exception>
#include <functional>

class NextPageRow;
class QVBoxLayout;

/// The rows of a list loaded page by page, on a page that scrolls: the rows, the next page's row
/// under them (`NextPageRow`), and the call for more once the scroll comes within a distance of
/// the end, or at once while the rows are shorter than the view. The rows show one generation of
/// the list (`state::PagedList::generation`): later pages add to them, and a list that starts
/// over gets new rows. What a row is, and whether a page is left to ask for, is the list's: this
/// only lays them out and says when.
class PagedRows : public QScrollArea {
    Q_OBJECT
public:
    struct Options {
        /// `<name>Scroll`, its rows `<name>List`, its next page's row `<name>NextPage`.
        QString name;
        int spacing = 0;
        /// How close to the end of the rows `nearEnd` is called.
        int loadDistance = 0;
        /// Asks again for the next page that failed.
        std::function<void()> retry;
        /// The scroll came near the end; called again on every scroll there.
        std::function<void()> nearEnd;
        /// The generation of the list the rows show.
        quint64 generation = 0;
        /// Makes the row of the list's record at an index.
        std::function<QWidget *(qsizetype index)> row;
    };

    explicit PagedRows(Options options, QWidget *parent = nullptr);

    /// Whether these rows go on to show `count` records of the list's `generation`: the same
    /// generation, as long or grown by later pages.
    [[nodiscard]] bool continues(quint64 generation, qsizetype count) const;
    /// Adds the rows of the records from the first not yet shown up to `count`.
    void showRows(qsizetype count);
    /// Shows the next page's loader, its failure or nothing (`NextPageRow::setStatus`), then asks
    /// for more if the end is in view.
    void setNextPage(bool loading, const std::exception_ptr &failure, bool pagesLeft);

private:
    void callIfNearEnd();

    Options _options;
    QVBoxLayout *_rows;
    NextPageRow *_nextPage;
    qsizetype _shown = 0;
};
