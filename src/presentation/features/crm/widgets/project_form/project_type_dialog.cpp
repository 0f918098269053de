/*
 * Lets the user choose a project type's name, colour and icon in a dialog with a live preview.
 * `TypeLookEditor` holds the look being edited: typing or clicking changes it and `redraw()`
 * brings the preview, swatches and tiles in line. The coroutine opens the dialog, sleeps until it
 * closes and takes the look from the editor only if it closed with `kSaved`.
 */
#include "presentation/features/crm/widgets/project_form/project_type_dialog.h"

#include "core/theme/fixed_colors.h"
#include "data/models/projects/project_type_tables.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Differs from `QDialog::Rejected` (0) and `QDialog::Accepted` (1), so only the save button's
// handler yields an answer.
constexpr int kSaved = 10;

QColor lookColor(const QString &key)
{
    // An unknown key falls back to purple. The fallback is worked out on every call, even when the
    // key is known, so "purple" must stay in the colour table.
    return QColor::fromRgba(projectTypeColorOf(key).value_or(*projectTypeColorOf(u"purple"_s)));
}

/// The dialog's content: it keeps the chosen keys and redraws the preview on each change.
class TypeLookEditor : public QWidget {
public:
    TypeLookEditor(const AppLocalizations &l10n, ProjectTypeLook look, bool editing)
        : _look(std::move(look))
    {
        auto *layout = new QVBoxLayout(this);
        _preview = new QLabel;
        _preview->setObjectName(u"projectTypePreview"_s);
        _preview->setAlignment(Qt::AlignCenter);
        layout->addWidget(_preview, 0, Qt::AlignHCenter);
        _name = new ui::TextField(texts::name(l10n));
        _name->setObjectName(u"projectTypeName"_s);
        _name->setText(_look.name);
        // Connected after the name is filled in, so that does not redraw; the `redraw()` at the
        // end of the constructor draws the first state once the swatches and tiles exist.
        QObject::connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
            _look.name = text;
            redraw();
        });
        layout->addWidget(_name);
        // A new type starts with the cursor in the name; an existing one may be opened just for
        // its colour or icon.
        if (!editing)
            _name->lineEdit()->setFocus();
        layout->addWidget(new QLabel(texts::colorLabel(l10n)));
        auto *colors = new QWidget;
        auto *colorFlow = new ui::FlowLayout(colors, 8);
        for (const QString &key : projectTypeColorKeys()) {
            auto *swatch = new ui::IconButton(QString(), ui::IconButton::Variant::Filled);
            swatch->setObjectName(u"projectTypeColor_"_s + key);
            swatch->setFixedSize(32, 32);
            // The key is captured by copy, as the loop's reference does not last until the click.
            QObject::connect(swatch, &ui::IconButton::clicked, this, [this, key] {
                _look.color = key;
                redraw();
            });
            colorFlow->addWidget(swatch);
            _swatches.append({ key, swatch });
        }
        layout->addWidget(colors);
        layout->addWidget(new QLabel(texts::icon(l10n)));
        auto *icons = new QWidget;
        auto *iconFlow = new ui::FlowLayout(icons, 8);
        for (const QString &key : projectTypeIconKeys()) {
            auto *tile = new ui::IconButton(
                projectTypeIconOf(key).name, ui::IconButton::Variant::Outlined);
            tile->setObjectName(u"projectTypeIcon_"_s + key);
            tile->setFixedSize(40, 40);
            QObject::connect(tile, &ui::IconButton::clicked, this, [this, key] {
                // A click on the chosen tile sets the same key again; no click takes the icon
                // away.
                _look.icon = key;
                redraw();
            });
            iconFlow->addWidget(tile);
            _tiles.append({ key, tile });
        }
        layout->addWidget(icons);
        redraw();
    }

    [[nodiscard]] const ProjectTypeLook &look() const { return _look; }

private:
    // Sets the look of every swatch and tile, not just the changed one, so the mark also leaves
    // the earlier choice.
    void redraw()
    {
        const QColor color = lookColor(_look.color);
        // A blank name would leave the preview an empty pill, so a sample word stands in; it is
        // not put into the look.
        const QString shown = _look.name.trimmed().isEmpty() ? u"Preview"_s : _look.name;
        _preview->setText(shown);
        // `QColor::name()` gives "#rrggbb", so any transparency in a stored colour is dropped
        // here.
        _preview->setStyleSheet(u"QLabel { background: %1; color: %2; border-radius: 12px; "
                                u"padding: 8px 16px; font-weight: 600; }"_s.arg(
                                    color.name(), QColor::fromRgb(fixedcolors::kWhite).name()));
        for (const auto &[key, swatch] : _swatches) {
            // The check mark compares keys, not colours: with an unknown key the preview is purple
            // but no swatch is marked.
            swatch->setIconName(key == _look.color ? u"check"_s : QString());
            swatch->setStyleSheet(
                u"background: %1; border-radius: 16px;"_s.arg(lookColor(key).name()));
        }
        for (const auto &[key, tile] : _tiles) {
            // The icon is optional; without one no tile gets a frame.
            const bool chosen = _look.icon && *_look.icon == key;
            tile->setStyleSheet(chosen
                    ? u"border: 2px solid %1; border-radius: 8px;"_s.arg(color.name())
                    : QString());
        }
    }

    ProjectTypeLook _look;
    QLabel *_preview;
    ui::TextField *_name;
    QList<std::pair<QString, ui::IconButton *>> _swatches;
    QList<std::pair<QString, ui::IconButton *>> _tiles;
};

} // namespace

QCoro::Task<std::optional<ProjectTypeLook>> askProjectTypeLook(
    QWidget *context, AppLocalizations l10n, ProjectTypeLook initial, bool editing)
{
    if (!context)
        co_return std::nullopt;
    // Set before the editor is built, so a look without a colour is saved as purple when the user
    // picks none.
    if (initial.color.isEmpty())
        initial.color = u"purple"_s;
    const QString title = editing ? texts::edit(l10n) + u' ' + texts::projectType(l10n)
                                  : texts::addNewProjectType(l10n);
    QPointer<ui::Dialog> dialog = new ui::Dialog(title, context->window());
    dialog->setObjectName(u"projectTypeDialog"_s);
    auto *editor = new TypeLookEditor(l10n, std::move(initial), editing);
    dialog->contentLayout()->addWidget(editor);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0);
    ui::Button *save = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    save->setObjectName(u"projectTypeSave"_s);
    // A blank name keeps the dialog open, so an answer always has a name.
    QObject::connect(save, &ui::Button::clicked, dialog, [dialog, editor] {
        if (!editor->look().name.trimmed().isEmpty())
            dialog->done(kSaved);
    });
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The editor is in the dialog and dies with it, so it may be read only after this check.
    if (!dialog)
        co_return std::nullopt;
    std::optional<ProjectTypeLook> answer;
    if (dialog->result() == kSaved) {
        answer = editor->look();
        // The editor keeps the name as typed; the blanks go only here, so " Kitchen " is returned
        // as "Kitchen".
        answer->name = answer->name.trimmed();
    }
    dialog->deleteLater();
    co_return answer;
}
