/*
 * Lets the user compose a type's name, colour and icon, and hands the result back through a
 * coroutine. The editor holds the look being edited: a change of the name field, a swatch or a
 * tile writes into that look and then redraws the preview and the check marks from it. Saving goes
 * through a handler that insists on a name, and the final look is taken from the editor when the
 * dialog finishes. A result other than the save code yields no value.
 */
#include "presentation/features/projects/project_form/project_type_dialog.h"

#include "core/theme/fixed_colors.h"
#include "data/models/projects/project_type_tables.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/widgets/colors/tinted_icon_tile.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Differs from the 0 that Cancel passes and from QDialog::Accepted, which is 1, so that a plain
// accept is not taken for a save.
constexpr int kSaved = 10;

// A key the colour table does not know is drawn as purple. The table must keep its "purple" entry:
// the fallback is dereferenced without a test, and value_or works out its argument even when the
// key is known.
QColor lookColor(const QString &key)
{
    return QColor::fromRgba(projectTypeColorOf(key).value_or(*projectTypeColorOf(u"purple"_s)));
}

/// A round swatch of one colour, with a check mark while chosen.
class TypeColorSwatch : public QAbstractButton {
public:
    explicit TypeColorSwatch(QColor color)
        : _color(std::move(color))
    {
        setCheckable(true);
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves a 28 px circle in the 32 px square. The 2 px focus pen is centred on
        // the circle's edge and reaches 1 px outwards, so it is not cut off. The check mark gets
        // 28 - 12 = 16 px.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(hasFocus() ? QPen(ui::theme().colors.primary, 2) : Qt::NoPen);
        painter.setBrush(_color);
        painter.drawEllipse(box);
        if (isChecked())
            ui::paintIcon(painter, box.adjusted(6, 6, -6, -6), u"check"_s,
                QColor::fromRgb(fixedcolors::kWhite));
    }

private:
    QColor _color;
};

/// The type as its chip will show it: the icon and the name in white on the colour.
class TypeLookPreview : public QWidget {
public:
    TypeLookPreview() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    // Hides QWidget::show() for callers that hold this type: it stores a new look and does not
    // make the widget visible. The width follows the name, hence updateGeometry(); update() is
    // needed as well, since a new colour or icon leaves the size as it was.
    void show(const QString &glyph, const QString &name, const QColor &color)
    {
        _glyph = glyph;
        _name = name;
        _color = color;
        updateGeometry();
        update();
    }

    [[nodiscard]] QString name() const { return _name; }

    QSize sizeHint() const override
    {
        // Padding, icon, gap, text, padding: a name 100 px wide gives 16 + 18 + 8 + 100 + 16 =
        // 158. paintEvent relies on the same sums, starting the text at 42 and giving it the width
        // less 58, so the numbers must change together.
        const QFontMetrics metrics(font());
        return { 16 + 18 + 8 + metrics.horizontalAdvance(_name) + 16,
            qMax(18, metrics.height()) + 16 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor white = QColor::fromRgb(fixedcolors::kWhite);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        ui::paintIcon(painter, QRectF(16, (height() - 18) / 2.0, 18, 18), _glyph, white);
        painter.setPen(white);
        painter.setFont(font());
        painter.drawText(
            QRectF(42, 0, width() - 58, height()), Qt::AlignVCenter | Qt::AlignLeft, _name);
    }

private:
    QString _glyph;
    QString _name;
    QColor _color;
};

/// The dialog's content: it keeps the chosen keys and redraws the preview on each change.
class TypeLookEditor : public QWidget {
public:
    TypeLookEditor(const AppLocalizations &l10n, ProjectTypeLook look, bool editing)
        : _look(std::move(look))
        , _unnamed(texts::preview(l10n))
    {
        auto *layout = new QVBoxLayout(this);
        _preview = new TypeLookPreview;
        _preview->setObjectName(u"projectTypePreview"_s);
        QFont bold = ui::theme().font(ui::theme().text.bodyMedium.withWeight(600));
        _preview->setFont(bold);
        layout->addWidget(_preview, 0, Qt::AlignHCenter);
        _name = new ui::TextField(texts::name(l10n));
        _name->setObjectName(u"projectTypeName"_s);
        _name->setText(_look.name);
        // Connected after the initial name is set, so filling the field does not redraw; the call
        // at the end of the constructor draws the first state.
        QObject::connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
            _look.name = text;
            redraw();
        });
        layout->addWidget(_name);
        if (!editing)
            _name->lineEdit()->setFocus();
        layout->addWidget(new QLabel(texts::colorLabel(l10n)));
        auto *colors = new QWidget;
        auto *colorFlow = new ui::FlowLayout(colors, 8);
        for (const QString &key : projectTypeColorKeys()) {
            auto *swatch = new TypeColorSwatch(lookColor(key));
            swatch->setObjectName(u"projectTypeColor_"_s + key);
            swatch->setToolTip(key);
            // Listens to clicked and not to toggled: redraw() calls setChecked, which emits
            // toggled but not clicked, so the redraw cannot start itself again.
            QObject::connect(swatch, &QAbstractButton::clicked, this, [this, key] {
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
            auto *tile = new TintedIconTile(projectTypeIconOf(key).name);
            tile->setObjectName(u"projectTypeIcon_"_s + key);
            tile->setToolTip(key);
            QObject::connect(tile, &QAbstractButton::clicked, this, [this, key] {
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
    void redraw()
    {
        const QColor color = lookColor(_look.color);
        // A name made of blanks counts as empty, by the same rule that Save applies.
        const QString shown = _look.name.trimmed().isEmpty() ? _unnamed : _look.name;
        // An absent icon key, or one not on offer, is drawn as "category", yet _look.icon stays
        // untouched. Saving without a click on a tile thus returns the key that came in.
        const bool known = _look.icon && projectTypeIconKeys().contains(*_look.icon);
        _preview->show(projectTypeIconOf(known ? *_look.icon : u"category"_s).name, shown, color);
        // The swatches are in no exclusive group, so a click on the chosen one has just unchecked
        // it; this pass checks it again and clears the one chosen before.
        for (const auto &[key, swatch] : _swatches)
            swatch->setChecked(key == _look.color);
        for (const auto &[key, tile] : _tiles) {
            tile->setChecked(_look.icon && *_look.icon == key);
            tile->setTint(color);
        }
    }

    ProjectTypeLook _look;
    /// What the preview shows while the name is empty.
    QString _unnamed;
    TypeLookPreview *_preview;
    ui::TextField *_name;
    QList<std::pair<QString, TypeColorSwatch *>> _swatches;
    QList<std::pair<QString, TintedIconTile *>> _tiles;
};

} // namespace

// The look and the texts are taken by value because the coroutine is suspended while the dialog is
// open, and references could outlive what they point to.
QCoro::Task<std::optional<ProjectTypeLook>> askProjectTypeLook(
    QWidget *context, AppLocalizations l10n, ProjectTypeLook initial, bool editing)
{
    if (!context)
        co_return std::nullopt;
    // Without this the preview would show purple through the fallback while the saved look carried
    // an empty key.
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
    // Closing on Save is left to this handler, which takes no notice of the click while the name
    // is blank.
    QObject::connect(save, &ui::Button::clicked, dialog, [dialog, editor] {
        if (!editor->look().name.trimmed().isEmpty())
            dialog->done(kSaved);
    });
    // The editor belongs to the dialog, so its look is copied out here, where the dialog is still
    // at hand, and not after the wait. The name is trimmed only now: "  Roof " stays as typed in
    // the field and is returned as "Roof".
    auto answering = answerOf<std::optional<ProjectTypeLook>>(
        dialog.data(), [editor](const QDialog &, int result) -> std::optional<ProjectTypeLook> {
            if (result != kSaved)
                return std::nullopt;
            ProjectTypeLook look = editor->look();
            look.name = look.name.trimmed();
            return look;
        });
    co_return co_await std::move(answering);
}
