#pragma once

#include "features/layout/domain/line_switch.h"
#include "presentation/features/catalog_quote/box_list/box_list_parser.h"
#include "presentation/features/catalog_quote/widgets/box_list_file_picker.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class LayoutPricingHolder;
class QLabel;

namespace ui {
class Button;
class TextArea;
} // namespace ui

/// Reads a pasted or opened box list and finds its SKUs on one line; closes with the boxes
/// found when the user adds them.
class BoxListDialog : public ui::Dialog {
    Q_OBJECT
public:
    BoxListDialog(std::shared_ptr<LayoutPricingHolder> catalog, QString lineId,
        BoxListFilePicker picker, QWidget *parent);

    /// Opens the dialog over `context`; the boxes found and added, none when dismissed.
    static QCoro::Task<QList<std::pair<layout::CatalogItem, BoxListEntry>>> ask(QWidget *context,
        std::shared_ptr<LayoutPricingHolder> catalog, QString lineId, BoxListFilePicker picker);

    [[nodiscard]] const QList<std::pair<layout::CatalogItem, BoxListEntry>> &added() const
    {
        return _added;
    }

private:
    QCoro::Task<void> match();
    void openFile();
    void primaryAction();
    void refresh();

    std::shared_ptr<LayoutPricingHolder> _catalog;
    QString _lineId;
    BoxListFilePicker _picker;
    ui::TextArea *_input;
    ui::Button *_openFile;
    QLabel *_found;
    QLabel *_missing;
    ui::Button *_primary;
    std::optional<layout::LineSkuMatcher> _matcher;
    std::optional<BoxListMatch> _result;
    QList<std::pair<layout::CatalogItem, BoxListEntry>> _added;
    bool _busy = false;
};
