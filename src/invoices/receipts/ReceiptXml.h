#pragma once
// Reads an exchange system notice offline with libxml2: checked against its
// official schema (carried as a resource: MessaggiFatturaTypes v1.0 for the
// invoices to businesses and persons, MessaggiTypes v1.1 for the public
// administration), then its fields taken. A file that is not XML, is not one
// of the notices that move an invoice, or fails its schema gives no receipt
// and a reason in Italian. The signature is checked for its form, not its
// certificate.
#include "invoices/receipts/Receipt.h"

#include <QByteArray>

#include <optional>

namespace ReceiptXml {

struct Read {
    std::optional<Receipt> receipt;
    QString problem; // why there is none
};

Read read(const QByteArray &xml);

// The schemas' own bytes, as shipped.
QByteArray businessSchemaBytes(); // MessaggiFatturaTypes_v1.0.xsd
QByteArray publicSchemaBytes();   // MessaggiTypes_v1.1.xsd

} // namespace ReceiptXml
