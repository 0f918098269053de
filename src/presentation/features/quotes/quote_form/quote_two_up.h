#pragma once

#include "presentation/common/widgets/page/form_page.h"

/// Two of the quote editor's fields as a pair row that arranges itself by its own width: side by
/// side, each half the width and aligned at the top, from 560 px on; below, the second under the
/// first, both the full width. A hidden view leaves the other the whole width.
class QuoteTwoUp : public PairRow {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 560;

    QuoteTwoUp(QWidget *first, QWidget *second, QWidget *parent = nullptr);

    [[nodiscard]] bool isSideBySide() const { return sideBySide(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
};
