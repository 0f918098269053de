#include "presentation/features/settings/quote_pdf/sections/pdf_switch_row.h"

#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/switch.h"
#include "ui/list_tile.h"

#include <QMouseEvent>

namespace {

constexpr int kSwitchDescriptionLines = 4;

// Hands a click on the row to its switch, which reports it as its own.
class RowClickFlipsSwitch final : public QObject {
public:
    RowClickFlipsSwitch(QWidget *row, ui::Switch *toggle)
        : QObject(row)
        , _row(row)
        , _toggle(toggle)
    {
        row->installEventFilter(this);
        row->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != _row || event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && _row->isEnabled() && _toggle->isEnabled()
            && _row->rect().contains(mouse->position().toPoint()))
            _toggle->click();
        return false;
    }

private:
    QWidget *_row;
    ui::Switch *_toggle;
};

} // namespace

QWidget *pdfSwitchRow(const QString &title, const QString &description, ui::Switch *toggle)
{
    QWidget *row = settingsSwitchRow(title, description, toggle);
    // The descriptions are sentences that must be read whole, in narrow windows too.
    row->findChild<ui::ListTile *>()->setSubtitleLines(kSwitchDescriptionLines);
    new RowClickFlipsSwitch(row, toggle);
    return row;
}
