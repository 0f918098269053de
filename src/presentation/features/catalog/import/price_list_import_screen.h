#pragma once

#include "presentation/features/catalog/import/catalog_import.h"

#include "state/subscription.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;
class QLabel;
class QStackedWidget;
class QTimer;
class ReviewList;
struct DroppedFile;

namespace ui {
class Button;
class Chip;
class TextField;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Brings a price list into one of the company's lines: a spreadsheet read here or a PDF or
/// photo the backend reads, then every row reviewed, fixed or left out before the ready rows
/// are saved. It also hands out the line's SKUs as a spreadsheet to fill in. It closes with
/// true once the rows are saved.
class PriceListImportScreen : public QWidget {
    Q_OBJECT
public:
    PriceListImportScreen(state::Scope &scope, QString lineId, QWidget *parent = nullptr);

    void chooseCsv();
    void chooseDocument();
    void downloadSkus();
    void readCsv(const DroppedFile &file);
    void readDocument(const DroppedFile &file);
    void save();

private:
    QWidget *buildPick();
    QWidget *buildReading();
    QWidget *buildReview();
    void renderHeader();
    void renderReview();
    /// What each row changes on the line, once its items are read.
    [[nodiscard]] std::optional<QList<ImportChange>> changes() const;
    void showRows(QList<ImportRow> rows, QString source, std::optional<QString> note);
    void setBusy(bool busy);
    void dropped(const QList<DroppedFile> &files);
    /// The file the user chooses; none when cancelled or, told to the user, unreadable.
    std::optional<DroppedFile> pick(const QSet<QString> &extensions);

    state::Scope &_scope;
    QString _lineId;
    std::optional<QList<ImportRow>> _rows;
    QString _source;
    std::optional<QString> _fileName;
    std::optional<QString> _note;
    bool _onlyToFix = false;
    bool _busy = false;
    QLabel *_title;
    QLabel *_subtitle;
    QStackedWidget *_steps;
    ui::TextField *_column = nullptr;
    QLabel *_elapsed = nullptr;
    QTimer *_ticker;
    QElapsedTimer _reading;
    QLabel *_summary = nullptr;
    QLabel *_noteLabel = nullptr;
    QLabel *_nothingRead = nullptr;
    ui::Chip *_onlyToFixChip = nullptr;
    ui::Button *_untick = nullptr;
    HolderArea *_stored = nullptr;
    ReviewList *_list = nullptr;
    ui::Button *_save = nullptr;
    std::vector<state::Subscription> _subscriptions;
};
