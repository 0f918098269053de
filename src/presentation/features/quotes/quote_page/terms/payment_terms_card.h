#pragma once

#include "presentation/common/widgets/cards/section_card.h"

#include <functional>

struct Quote;
struct QuoteMoneyFormat;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the terms card runs of its page; an empty action is not offered.
struct QuotePaymentTermsActions {
    std::function<void()> edit;
    std::function<void()> applyDefaults;
    std::function<void()> openDefaults;
    std::function<void()> sendEmail;
};

/// How the client pays the quote: the kind of terms, the deposit with its paid state or the
/// ways to collect it, the instalments and their written breakdown. Without terms it warns and
/// offers the editor and the company's defaults; while those are applied, a progress line.
class QuotePaymentTermsCard : public SectionCard {
    Q_OBJECT
public:
    QuotePaymentTermsCard(state::Scope &scope, const Quote &quote, const QuoteMoneyFormat &money,
        bool applying, const QuotePaymentTermsActions &actions, QWidget *parent = nullptr);
};
