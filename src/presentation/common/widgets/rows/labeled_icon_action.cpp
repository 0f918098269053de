/*
 * Shows one action as a compact text button or as a bare icon button, chosen by the width of the
 * top-level window. Both showEvent and the filtered resize events of that window lead to follow(),
 * which calls rebuild() only when the form has to change.
 */
#include "presentation/common/widgets/rows/labeled_icon_action.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLabelledWindowWidth = 900;

} // namespace

LabeledIconAction::LabeledIconAction(
    const QString &icon, const QString &label, std::function<void()> onPressed, QWidget *parent)
    : QWidget(parent)
    , _icon(icon)
    , _label(label)
    , _onPressed(std::move(onPressed))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Starts as the bare icon, since the window's width is looked at on show; the layout must
    // exist by now because rebuild() adds the button through layout().
    rebuild(false);
}

void LabeledIconAction::showEvent(QShowEvent *event)
{
    follow();
    QWidget::showEvent(event);
}

bool LabeledIconAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _watched && event->type() == QEvent::Resize)
        follow();
    return QWidget::eventFilter(watched, event);
}

void LabeledIconAction::follow()
{
    // The widget may have moved to another window since it was last shown, so the filter moves
    // along with it.
    QWidget *root = window();
    if (root != _watched) {
        if (_watched)
            _watched->removeEventFilter(this);
        _watched = root;
        _watched->installEventFilter(this);
    }
    // 900 gives the labelled form, 899 the icon.
    const bool labelled = root->width() >= kLabelledWindowWidth;
    if (labelled != _labelled)
        rebuild(labelled);
}

void LabeledIconAction::rebuild(bool labelled)
{
    _labelled = labelled;
    if (_button) {
        _button->setParent(nullptr);
        // Deferred, so a rebuild started from the button's own click does not destroy it while it
        // is still emitting.
        _button->deleteLater();
    }
    QAbstractButton *button = nullptr;
    if (labelled) {
        auto *text = new ui::Button(_label, ui::Button::Variant::Text);
        text->setIconName(_icon);
        text->setCompact(true);
        button = text;
    } else {
        button = new ui::IconButton(_icon);
        button->setToolTip(_label);
    }
    button->setObjectName(u"labeledIconAction"_s);
    connect(button, &QAbstractButton::clicked, this, [onPressed = _onPressed] {
        if (onPressed)
            onPressed();
    });
    _button = button;
    layout()->addWidget(button);
}
