/*
 * Draws the heading line of a project section: icon, title, a loader shown while the section is
 * busy, and an optional actions widget at the end. The constructor lays out the fixed parts, and
 * the setters change them in place. `projectActionButton` makes a text button of the kind that can
 * go into the actions.
 */
#include "presentation/common/projects/project_section_header.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProjectSectionIconSize = 20;

} // namespace

ProjectSectionHeader::ProjectSectionHeader(
    const QString &icon, const QString &title, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(title))
    , _busy(new AppLoader(16))
    , _line(new QHBoxLayout(this))
{
    setObjectName(u"projectSectionHeader"_s);
    _line->setContentsMargins(0, 0, 0, 0);
    _line->setSpacing(ui::theme().spacing.sm);
    auto *mark = new QLabel;
    mark->setPixmap(ui::icon(icon, ui::theme().colors.primary, kProjectSectionIconSize)
                        .pixmap(kProjectSectionIconSize, kProjectSectionIconSize));
    _line->addWidget(mark);
    _title->setObjectName(u"projectSectionTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    // Shows the title literally; with automatic detection, a title that looks like markup would be
    // rendered as rich text.
    _title->setTextFormat(Qt::PlainText);
    // The label's width hint is ignored, so a long title cannot force the header wider; the
    // stretch below gives it the room that is left.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _line->addWidget(_title, 1);
    _busy->hide();
    _line->addWidget(_busy);
}

void ProjectSectionHeader::setTitle(const QString &title)
{
    _title->setText(title);
}

QString ProjectSectionHeader::title() const
{
    return _title->text();
}

void ProjectSectionHeader::setBusy(bool busy)
{
    _busy->setVisible(busy);
}

// Replaces the actions widget, or just removes it when given null. The header deletes the widget
// it replaces, so callers must not keep using the old one or pass it in again.
void ProjectSectionHeader::setActions(QWidget *actions)
{
    if (_actions) {
        _line->removeWidget(_actions);
        // Deletion waits for the event loop, so the old widget is hidden now. The delay also lets
        // a button inside it replace the actions from its own click handler.
        _actions->hide();
        _actions->deleteLater();
    }
    _actions = actions;
    if (_actions)
        _line->addWidget(_actions);
}

ui::Button *projectActionButton(
    const QString &icon, const QString &label, std::function<void()> onPressed, bool ignoreTaps)
{
    auto *button = new ui::Button(label, ui::Button::Variant::Text);
    button->setIconName(icon);
    QObject::connect(
        button, &ui::Button::clicked, button, [onPressed = std::move(onPressed), ignoreTaps] {
            // `ignoreTaps` is fixed when the button is made: the button stays enabled but does
            // nothing. An empty callback is skipped too, since calling one would throw.
            if (!ignoreTaps && onPressed)
                onPressed();
        });
    return button;
}
