/*
 * Makes a bare widget that belongs to the given parent.
 */
#include "quote_approval_section.h"

QuoteApprovalSection::QuoteApprovalSection(state::Scope &, QWidget *parent)
    : QWidget(parent)
{ }
