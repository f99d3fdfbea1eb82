#pragma once
// The invoices reached from elsewhere: the client card's billing data and new
// invoice. The invoices module uses the client search, so the client card
// cannot reach it in turn; the shell, which sees both, hands the card what
// its buttons open.
class TfrmClienti;

namespace InvoiceWiring {

void wire(TfrmClienti *clients);

} // namespace InvoiceWiring
