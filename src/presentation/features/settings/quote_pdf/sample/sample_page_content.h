#pragma once

#include "presentation/features/settings/quote_pdf/sample/sample_page_inputs.h"

class AppLocalizations;
class QWidget;

/// The sample quote's content, top to bottom inside the settings' margin: the header, the header
/// custom text, the bill-to box, the drawing, the table area (which takes the height left over,
/// so the blocks below stand at the bottom of the page), notes, validity, terms, thank-you line
/// and footer. `shownSelection` is the element selected on the page drawn before, whose frame
/// fades out.
QWidget *buildSamplePageContent(const SamplePageInputs &inputs,
    const std::optional<QString> &shownSelection, const AppLocalizations &l10n);
