#pragma once
// The services supplied to a client (its services file, named after its
// record number) that no invoice holds yet, and the invoice line each one
// becomes: "dd/mm/yyyy – <Servizi>" at its Importo, one piece.
// Its screen: invoices/services/ServiziDaFatturare.
#include "invoices/einvoice/Invoice.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct ServiceToInvoice {
    qint64 entry = 0; // record number in the services file
    QString date;     // as stored, "dd/mm/yyyy"
    QString services;
    qint64 cents = 0;
};

struct ServicesFound {
    QList<ServiceToInvoice> open;
    int unreadable = 0; // entries whose amount cannot be read, left out
};

namespace ServicesToInvoice {

// The client's services not held by an invoice other than header record
// number invoiceRecord nor among onScreen (the services of the lines the
// invoice being made shows, saved or not). Nothing when a file cannot be read.
std::optional<ServicesFound> of(qint64 client, qint64 invoiceRecord, const QSet<QString> &onScreen);

InvoiceLine line(const ServiceToInvoice &service, qint64 client, int rate, const QString &natura);

} // namespace ServicesToInvoice
