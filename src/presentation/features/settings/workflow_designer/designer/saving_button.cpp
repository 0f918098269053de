/*
 * Implements a save button that is visible only while edits wait and that runs one save at a time.
 * Edits raise a revision number; a save remembers the number it started from and compares it on
 * success, which decides whether the button hides or stays for newer edits.
 */
#include "presentation/features/settings/workflow_designer/designer/saving_button.h"

#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "ui/progress/circular_progress.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProgressDiameter = 16;
constexpr int kProgressStroke = 2;

} // namespace

SavingButton::SavingButton(const QString &text, QWidget *parent)
    : ui::Button(text, ui::Button::Variant::Filled, parent)
    , _progress(new ui::CircularProgress(this))
{
    setIconName(u"save"_s);
    _progress->setDiameter(kProgressDiameter);
    _progress->setStrokeWidth(kProgressStroke);
    _progress->hide();
    setIconCover(_progress);
}

void SavingButton::setSaving(bool saving)
{
    setEnabled(!saving);
    setIconName(saving ? QString() : u"save"_s);
    _progress->setVisible(saving);
}

void SavingButton::markChanged()
{
    // Raised even when changes already wait, because a running save detects later edits by this
    // number alone.
    ++_revision;
    if (_hasChanges)
        return;
    _hasChanges = true;
    show();
}

void SavingButton::markSaved()
{
    _hasChanges = false;
    hide();
}

void SavingButton::save(std::function<QCoro::Task<void>()> work, QString savedText)
{
    if (_isSaving)
        return;
    _isSaving = true;
    setSaving(true);
    // If a save starts at revision 3 and an edit makes it 4, the button stays visible after
    // success; if it is still 3, the button hides.
    const quint64 sent = _revision;
    QPointer<SavingButton> self(this);
    const auto settle = [self] {
        if (!self)
            return;
        self->_isSaving = false;
        self->setSaving(false);
    };
    runAction(this, std::move(work),
        { .done =
                [self, settle, sent, savedText] {
                    settle();
                    self->_hasChanges = self->_revision != sent;
                    self->setVisible(self->_hasChanges);
                    SnackBarHelper::showSuccess(self, savedText);
                },
            .failed = [settle](std::exception_ptr) { settle(); } });
}
