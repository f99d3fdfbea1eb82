#pragma once
// The VAT a new line of an invoice takes from its client and its company: a
// company in the flat-rate regime (RF19) charges none (0% N2.2, which also
// leaves out the reverse charge and split payment); a client under reverse
// charge takes 0% N6.7; anyone else the ordinary 22%.
// Its screen: invoices/card/Fatture.
#include "invoices/einvoice/Invoice.h"

struct LineTax {
    int rate = 2200;
    QString natura;
};

namespace NewLineTax {
LineTax of(const Buyer &buyer, const Seller &seller);
// The entry of Natura::choices() for a rate and Natura; -1 when it offers none.
int choiceIndex(int rate, const QString &natura);
} // namespace NewLineTax
