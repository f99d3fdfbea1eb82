#pragma once
// The invoices reached from elsewhere: the client card's billing data and new
// invoice. The invoices module uses the client search, so the client card
// cannot reach it in turn; the shell, which sees both, hands the card what
// its buttons open.
class TfrmClienti;
class TfrmFatture;

namespace InvoiceWiring {

// The card's billing data open TfrmDatiFatturazione over it; its new invoice
// opens the invoice card over it with the client's new draft.
void wire(TfrmClienti *clients, TfrmFatture *invoices);

} // namespace InvoiceWiring
