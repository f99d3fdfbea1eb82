#include "invoices/card/ClientBuyer.h"

#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/FieldAliases.h"
#include "core/records/RecordScan.h"
#include "core/text/TextRules.h"
#include "invoices/billing/BillingData.h"

namespace ClientBuyer {

Buyer of(const Record &client, qint64 clientRecord) {
    Buyer b;
    b.clientNumber = clientRecord;
    b.name = Text::trim(client.get("Cliente"));
    b.vatNumber = Text::trim(client.get("PartitaIva"));
    b.taxCode = Text::trim(client.get("CodFisc"));
    b.street = Text::trim(client.get("IndirizzoRes"));
    b.postcode = Text::trim(client.get("CapRes"));
    b.town = Text::trim(client.get("ComuneRes"));
    b.province = Text::trim(client.get("ProvRes"));
    const BillingData billing =
        BillingStore::forClient(clientRecord)
            .value_or(BillingStore::proposed(clientRecord, b.vatNumber, b.taxCode,
                                             Text::trim(client.get(ClientField::Pec))));
    b.recipientCode = billing.recipientCode;
    b.pec = billing.pec;
    b.publicOffice = billing.publicOffice;
    b.splitPayment = billing.splitPayment;
    b.reverseCharge = billing.reverseCharge;
    return b;
}

std::optional<Record> read(qint64 clientRecord) {
    Record client(Archives::clients());
    if (clientRecord <= 0 ||
        !RecordScan::readRecord(ProgramFolder::file(Archives::clients().fileName()), clientRecord, client))
        return std::nullopt;
    return client;
}

} // namespace ClientBuyer
