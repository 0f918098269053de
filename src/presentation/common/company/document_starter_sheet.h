#pragma once

#include "data/models/quotes/document_template.h"

#include "ui/bottom_sheet.h"

#include <optional>

/// Offers the ready-made templates of one kind, each over the company's look `base`; it only
/// gives the one picked, storing nothing.
class DocumentStarterSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    DocumentStarterSheet(
        DocumentTemplateType type, const QuotePdfSettings &base, QWidget *parent = nullptr);

    /// The template picked; none when the sheet was closed without one.
    [[nodiscard]] const std::optional<DocumentTemplate> &picked() const { return _picked; }

private:
    void addTile(const DocumentTemplate &starter);

    std::optional<DocumentTemplate> _picked;
};

/// Opens the starter sheet over `context` and waits for the template picked, if any.
std::optional<DocumentTemplate> showDocumentStarterSheet(QWidget *context,
    DocumentTemplateType type = DocumentTemplateType::Quote, const QuotePdfSettings &base = {});
