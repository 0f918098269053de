#pragma once

#include "data/models/catalog/catalog.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

class LayoutPricingHolder;
class QStackedWidget;
class QVBoxLayout;

/// The manufacturer line the user took from the library, with its manufacturer's id.
using ReadyLineChoice = std::pair<QString, LibraryLine>;

/// The library's manufacturer lines that carry list prices; a click on one hands it back.
class ReadyCatalogSheet : public QWidget {
    Q_OBJECT
public:
    ReadyCatalogSheet(
        std::shared_ptr<LayoutPricingHolder> catalog, bool forQuote, QWidget *parent = nullptr);

    /// Opens the sheet over `context`; the line picked, or none when it was dismissed.
    static QCoro::Task<std::optional<ReadyLineChoice>> ask(
        QWidget *context, std::shared_ptr<LayoutPricingHolder> catalog, bool forQuote = false);

    /// Fetches the library again; the sheet shows the loader meanwhile.
    QCoro::Task<void> load();

signals:
    void picked(const ReadyLineChoice &choice);

private:
    void showLibrary(const QList<LibraryManufacturer> &library);

    std::shared_ptr<LayoutPricingHolder> _catalog;
    bool _forQuote;
    QStackedWidget *_states;
    QWidget *_list;
    QVBoxLayout *_rows;
};
