#pragma once
// The buyer of an invoice from a client of Contatti.pro: the card's "Cognome e
// nome (o Ragione sociale)" whole as Denominazione, its residence as the
// address, its VAT number and tax code, and the client's billing data (kept,
// or else what a client without them is proposed).
// Its screen: invoices/card/Fatture.
#include "core/records/RecordLayout.h"
#include "invoices/einvoice/Invoice.h"

#include <optional>

namespace ClientBuyer {
Buyer of(const Record &client, qint64 clientRecord);
// Reads record clientRecord of Contatti.pro; nothing when it cannot be read.
std::optional<Record> read(qint64 clientRecord);
} // namespace ClientBuyer
