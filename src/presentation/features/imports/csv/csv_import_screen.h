#pragma once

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
    void render(const CsvImportState &state);
    void reportContext(const CsvImportState &state);
    void preview(PlatformFile file);
    /// Gives the focus to the `name`d button of `card` and scrolls the page only as far as it
    /// takes to show the card, once it is laid out.
    void keepPlaceAt(QWidget *card, const QString &name);

    state::Scope &_scope;
    ui::Button *_download;
    ui::Button *_select;
    QList<ui::Chip *> _types;
    QScrollArea *_scroll;
    FileDropZone *_zone;
    QWidget *_progress = nullptr;
    QWidget *_loader;
    QWidget *_error = nullptr;
    QWidget *_previewBlock;
    QVBoxLayout *_previewCard;
    QWidget *_previewShown = nullptr;
    ui::Button *_import;
    QWidget *_result = nullptr;
    QVBoxLayout *_introSlot;
    QWidget *_intro = nullptr;
    QVBoxLayout *_progressSlot;
    QVBoxLayout *_errorSlot;
    QVBoxLayout *_resultSlot;
    // The user pressed "Import data": its progress and then its result take the focus there.
    bool _followsImport = false;
    state::Subscription _state;
};
