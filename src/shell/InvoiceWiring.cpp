#include "shell/InvoiceWiring.h"

#include "clients/Clienti.h"
#include "invoices/billing/DatiFatturazione.h"
#include "invoices/card/Fatture.h"
#include "ui/windows/Satellite.h"

namespace InvoiceWiring {

void wire(TfrmClienti *clients, TfrmFatture *invoices) {
    ClientInvoicing invoicing;
    invoicing.billingData = [](QWidget *card, const InvoicedClient &client) {
        openSatellite<TfrmDatiFatturazione>(card, [&client](TfrmDatiFatturazione *screen) {
            screen->setClient(client.record, client.name, client.vatNumber, client.taxCode, client.pec);
        });
    };
    // Over the client card, which is in view again when the invoice closes.
    invoicing.newInvoice = [invoices](QWidget *, qint64 clientRecord) {
        if (invoices->startForClient(clientRecord))
            invoices->openOver();
    };
    clients->setInvoicing(std::move(invoicing));
}

} // namespace InvoiceWiring
