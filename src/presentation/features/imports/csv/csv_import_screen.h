#pragma once

#include "presentation/features/imports/csv/csv_import_cards.h"
#include "presentation/features/imports/csv/csv_import_provider.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

class FileDropZone;
class QScrollArea;
class QVBoxLayout;
struct DroppedFile;

namespace ui {
class Button;
class Chip;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Clients, quotes or projects from a CSV file: the file, the mapping, the import and its result.
class CsvImportScreen : public QWidget {
    Q_OBJECT
public:
    CsvImportScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    ~CsvImportScreen() override;

    void pickFile();
    void dropped(const QList<DroppedFile> &files);
    void downloadTemplate();

private:
    /// What the result card shows of the state: it is made again only when this changes.
    struct ResultShown {
        std::optional<CsvImportResult> result;
        bool cancelled = false;
        qint64 processed = 0;
        qint64 total = 0;
        QList<CsvUnfitRow> unfitRows;
        CsvType type = CsvType::unknown;
        bool operator==(const ResultShown &) const = default;
    };

    /// Shows `state`, making again only the cards whose part of it changed: a page rebuilt as a
    /// whole loses its height for a moment, and the place the user scrolled to with it.
    void render(const CsvImportState &state);
    /// Makes every card again, in the colours of a new theme.
    void renderAnew();
    void reportContext(const CsvImportState &state);
    void preview(PlatformFile file);
    /// Gives the focus to the `name`d button of `card` and scrolls the page only as far as it
    /// takes to show the card, once it is laid out.
    void keepPlaceAt(QWidget *card, const QString &name);
    /// Scrolls the page only as far as it takes to show the card, once it is laid out.
    void keepInView(QWidget *card);
    static void settleLayout();

    state::Scope &_scope;
    ui::Button *_download;
    ui::Button *_select;
    QList<ui::Chip *> _types;
    QScrollArea *_scroll;
    FileDropZone *_zone;
    CsvProgressCard *_progress = nullptr;
    QWidget *_loader;
    QWidget *_error = nullptr;
    // The text the error card shows, none without the card; unset until it is first shown or
    // left out.
    struct ErrorShown {
        std::optional<QString> text;
        bool operator==(const ErrorShown &) const = default;
    };
    std::optional<ErrorShown> _errorShown;
    QWidget *_previewBlock;
    QVBoxLayout *_previewCard;
    QWidget *_previewShown = nullptr;
    std::optional<CsvPreviewResult> _previewShownOf;
    ui::Button *_import;
    QWidget *_result = nullptr;
    std::optional<ResultShown> _resultShown;
    QVBoxLayout *_introSlot;
    QWidget *_intro = nullptr;
    QVBoxLayout *_progressSlot;
    QVBoxLayout *_errorSlot;
    QVBoxLayout *_resultSlot;
    // The user pressed "Import data": its progress and then its result take the focus there.
    bool _followsImport = false;
    // Where the page stood when a new theme began to make its cards again.
    std::optional<int> _scrolledTo;
    state::Subscription _state;
};
