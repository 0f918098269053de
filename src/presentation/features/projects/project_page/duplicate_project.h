#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_requests.h"

#include "ui/dialog.h"

#include <QString>

#include <qcoro/qcorofwd.h>

#include <QList>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Checkbox;
class TextField;
} // namespace ui
class QLabel;

/// What the duplication dialog answers.
struct DuplicateProjectAnswer {
    QString name;
    bool withDrawing = false;
    int copies = 1;
};

/// The number of copies a typed text asks for: not a number gives 1, and it stays within 1
/// to 50.
[[nodiscard]] int duplicateCopiesOf(const QString &text);

/// What creating one copy of `project` sends: everything of the project but its source, with
/// `title` as the copy's own title when given.
[[nodiscard]] NewProject duplicateRequest(const Project &project, std::optional<QString> title);

/// Name, number of copies and, when the project has a drawing, whether to copy it.
class DuplicateProjectDialog : public ui::Dialog {
    Q_OBJECT
public:
    DuplicateProjectDialog(const QString &name, bool hasDrawing, QWidget *parent);

    [[nodiscard]] DuplicateProjectAnswer answer() const;

private:
    void showPreview();

    ui::TextField *_name;
    ui::TextField *_copies;
    QLabel *_preview;
    ui::Checkbox *_drawing = nullptr;
};

/// How a run of copies ended: the copies made, and what stopped it early.
struct DuplicationOutcome {
    QList<Project> made;
    int asked = 0;
    std::exception_ptr failure; // a copy could not be created
    bool drawingFailed = false; // the last copy made has no drawing
};

using CreateCopy = std::function<QCoro::Task<Project>(QString name)>;
using CopyDrawing = std::function<QCoro::Task<void>(QString copyId)>;

/// Creates one copy per name, strictly one after the other, each with its drawing when asked;
/// stops at the first failure, keeping the copies made.
QCoro::Task<DuplicationOutcome> makeCopies(
    QStringList names, bool withDrawing, CreateCopy create, CopyDrawing copyDrawing);

/// The message of a run stopped by a failed copy.
[[nodiscard]] QString duplicationFailureText(
    const AppLocalizations &l10n, const DuplicationOutcome &outcome);

/// Makes copies of the project shown on `page`, one per name, with its drawing when asked,
/// and says how it went.
QCoro::Task<void> duplicateProject(QWidget *page, state::Scope &scope, Project project);
