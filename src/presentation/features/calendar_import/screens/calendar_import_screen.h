/*
 * Declares the screen as a small state machine: the stage and the data members decide what is
 * displayed, and the widgets are rebuilt from them. Outside code can start a read with
 * parseFiles() and observe the stage, entries and banner; the other transitions are private.
 */
#pragma once

#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/features/calendar_import/calendar_import_entry.h"

#include <nlohmann/json.hpp>

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QVBoxLayout;
namespace state {
class Container;
}

// Appointments of another scheduler brought in from screenshots or PDF prints: the files are
// read by the backend, each appointment is reviewed on a card, and the ticked ones imported.
class CalendarImportScreen : public QWidget {
    Q_OBJECT
public:
    enum class Stage { idle, parsing, review, committing, done };

    explicit CalendarImportScreen(state::Container &scope, QWidget *parent = nullptr);

    [[nodiscard]] Stage stage() const { return _stage; }
    [[nodiscard]] const QList<std::shared_ptr<CalendarImportEntry>> &entries() const
    {
        return _entries;
    }
    // Empty when no banner is set.
    [[nodiscard]] QString bannerMessage() const { return _banner.value_or(QString()); }
    void parseFiles(QList<DroppedFile> files);

private:
    // Hides QWidget::show() by name, so inside this class a bare show() does not compile.
    void show(Stage stage);
    void render();
    QWidget *idleView();
    QWidget *busyView(const QString &text);
    QWidget *reviewView();
    QWidget *reviewFooter();
    QWidget *doneView();
    QWidget *banner();
    void pickFiles();
    QCoro::Task<> readFiles(QList<DroppedFile> files);
    QCoro::Task<> commit();
    void reset();
    void removeEntry(const std::shared_ptr<CalendarImportEntry> &entry);
    [[nodiscard]] int selectedCount() const;
    void showSelectedCount();

    // Held by reference, so the container must outlive the screen.
    state::Container &_scope;
    Stage _stage = Stage::idle;
    std::optional<QString> _banner;
    std::optional<QString> _progress;
    // Shared with the review cards, which write the user's edits straight into these objects.
    QList<std::shared_ptr<CalendarImportEntry>> _entries;
    // Set by a successful commit and cleared by reset().
    nlohmann::ordered_json _reply;
    QVBoxLayout *_body = nullptr;
    QWidget *_shown = nullptr;
    QWidget *_importButton = nullptr;
};
