#pragma once

#include "core/pdf/pdf_blocks.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include <QString>

#include <optional>

/// The family a stored font family names ("helvetica", "times" or "courier", in any case); any
/// other text is the sans family.
PdfFamily pdfFamilyOf(const QString &stored);

/// What of a text's base its element does not change.
struct QuotePdfElementKept {
    bool weight = false;
    bool slant = false;
    bool color = false;
    bool size = false;
};

/// The settings' element styles as the document draws them, as the customizer's sample page
/// does: a text of an element takes each value the element's style sets and its own base for the
/// rest.
class QuotePdfElements {
public:
    explicit QuotePdfElements(const QuotePdfSettings &settings);

    using Kept = QuotePdfElementKept;

    [[nodiscard]] bool visible(const QString &key) const;
    /// The element's own text; none when it has none, or only an empty one.
    [[nodiscard]] std::optional<QString> textOverride(const QString &key) const;
    [[nodiscard]] pdf::TextStyle text(
        const QString &key, pdf::TextStyle base, const Kept &kept = {}) const;

private:
    const QuotePdfSettings &_settings;
};
