#pragma once

#include "l10n/app_localizations.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class HtmlEditorWidget;
class HtmlPreviewWidget;

/// Where an e-mail body is written: a white sheet at most 600 wide on a grey desk, between
/// strips that show the company's header and footer and take no pointer input.
class EmailEditorDesk : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSheetWidth = 600;
    static constexpr int kHeaderHeight = 120;
    static constexpr int kFooterHeight = 140;

    EmailEditorDesk(const AppLocalizations &l10n, std::function<void(const QString &)> onChanged,
        QWidget *parent = nullptr);

    /// A new editor holding `html`, as when the pane is shown again.
    void renewEditor(const QString &html);
    /// The header and footer strips; none hides them.
    void setStrips(const std::optional<QString> &header, const std::optional<QString> &footer);

    [[nodiscard]] HtmlEditorWidget *editor() const { return _editor; }
    [[nodiscard]] QWidget *sheet() const { return _sheet; }
    [[nodiscard]] HtmlPreviewWidget *headerStrip() const { return _header; }
    [[nodiscard]] HtmlPreviewWidget *footerStrip() const { return _footer; }
    /// Whether the sheet takes the whole width, with square corners and no shadow.
    [[nodiscard]] bool sheetFillsWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AppLocalizations _l10n;
    std::function<void(const QString &)> _onChanged;
    QWidget *_sheet;
    HtmlPreviewWidget *_header;
    HtmlPreviewWidget *_footer;
    HtmlEditorWidget *_editor = nullptr;
};
