#include "shell/InvoiceWiring.h"

#include "clients/Clienti.h"
#include "invoices/billing/DatiFatturazione.h"
#include "ui/windows/Satellite.h"

namespace InvoiceWiring {

void wire(TfrmClienti *clients) {
    ClientInvoicing invoicing;
    invoicing.billingData = [](QWidget *card, const InvoicedClient &client) {
        openSatellite<TfrmDatiFatturazione>(card, [&client](TfrmDatiFatturazione *screen) {
            screen->setClient(client.record, client.name, client.vatNumber, client.taxCode, client.pec);
        });
    };
    clients->setInvoicing(std::move(invoicing));
}

} // namespace InvoiceWiring
