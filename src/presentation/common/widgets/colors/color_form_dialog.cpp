/*
 * Edits a colour's name and hex text beside a live preview. Typing only updates the preview; the
 * input is checked in confirm(), which either stores a normalised colour and accepts the dialog,
 * or returns and leaves the result as it was.
 */
#include "presentation/common/widgets/colors/color_form_dialog.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"
#include "core/theme/radius_scale_theme.h"
#include "core/theme/theme_presets.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ColorFormDialog::ColorFormDialog(const AppLocalizations &l10n, const QString &title,
    const CompanyColor &initial, QWidget *parent)
    : ui::Dialog(title, parent)
    , _label(new ui::TextField(texts::colorLabel(l10n)))
    , _hex(new ui::TextField(u"Hex"_s))
    , _preview(new QFrame)
{
    setObjectName(u"colorFormDialog"_s);
    _preview->setObjectName(u"colorPreview"_s);
    _preview->setFixedHeight(48);
    contentLayout()->addWidget(_preview);
    _label->setObjectName(u"colorLabelField"_s);
    _label->setHint(texts::colorLabelHint(l10n));
    _label->setText(initial.label);
    contentLayout()->addWidget(_label);
    _hex->setObjectName(u"colorHexField"_s);
    _hex->setHint(colorToHex(argb(fixedcolors::kSlateBlue)));
    _hex->setPrefixIcon(u"tag"_s);
    // Seven characters hold "#" and six digits. The validator admits only hex digits and "#", but
    // also a short or empty text, so the length is checked again in confirm().
    _hex->lineEdit()->setMaxLength(7);
    _hex->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[#0-9A-Fa-f]*"_s), _hex->lineEdit()));
    _hex->setText(initial.hex);
    contentLayout()->addWidget(_hex);
    // The text was set before the connection below is made, so the first preview has to be
    // requested here.
    showPreview(colorFromHex(initial.hex));
    connect(_hex, &ui::TextField::textChanged, this, [this](const QString &text) {
        if (text.size() > 5)
            showPreview(colorFromHex(text));
    });
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    auto *confirmButton = addAction(texts::confirm(l10n), ActionRole::Primary);
    connect(confirmButton, &QAbstractButton::clicked, this, &ColorFormDialog::confirm);
    // Focus is set from the event loop, after this constructor has returned; the field may be gone
    // by then, hence the guarded pointer.
    QTimer::singleShot(0, _label->lineEdit(), [edit = QPointer(_label->lineEdit())] {
        if (edit)
            edit->setFocus();
    });
}

void ColorFormDialog::confirm()
{
    const QString label = _label->text().trimmed();
    QString hex = _hex->text().trimmed();
    if (label.isEmpty() || hex.size() < 6)
        return;
    if (!hex.startsWith(u'#'))
        hex.prepend(u'#');
    // A typed "a1b2c3" is stored as "#A1B2C3". The result is set before accept(), so code that
    // runs on acceptance can already read it.
    _result = CompanyColor { hex.toUpper(), label };
    accept();
}

void ColorFormDialog::showPreview(const QColor &color)
{
    const ui::Theme &theme = ui::theme();
    const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
    // The rule finds the frame by its object name, so the two must change together. HexArgb writes
    // the alpha first, as style sheets read it.
    _preview->setStyleSheet(u"#colorPreview { background: %1; border: 1px solid %2;"
                            " border-radius: %3px; }"_s.arg(color.name(QColor::HexArgb),
                                ui::withAlpha(theme.colors.outline, 0.3).name(QColor::HexArgb),
                                QString::number(radius)));
}
