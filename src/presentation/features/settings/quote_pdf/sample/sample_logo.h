#pragma once

#include "presentation/features/settings/quote_pdf/sample/sample_page_inputs.h"

class QWidget;

/// The logo of the sample page in its box (half the settings' logo size): a small loader while
/// the form loads it, the loaded picture, the picture at its web address, or a placeholder icon
/// when there is none or it cannot be read.
QWidget *buildSampleLogo(const SamplePageInputs &inputs);
