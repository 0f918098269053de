#include "presentation/features/settings/workflow_designer/designer/saving_button.h"

#include "ui/progress/circular_progress.h"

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
