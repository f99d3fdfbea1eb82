#pragma once
// A program folder as an office that bills has it: the company in
// Contratti.ini, and in Contatti.pro the kinds of client a cleaning company
// bills every month, with their billing data.
#include "InvoiceSamples.h"
#include "core/records/Archives.h"
#include "core/settings/IniFile.h"
#include "invoices/billing/BillingData.h"

#include <QFile>
#include <QString>

namespace InvoiceDesk {

// Record numbers of the clients written by writeClients().
enum Client : qint64 { Person = 1, Business = 2, PublicOffice = 3 };

inline bool writeCompany(const QString &folder) {
    IniFile company(folder + QStringLiteral("Contratti.ini"));
    const Seller s = Samples::company();
    for (const auto &[key, value] : QList<std::pair<QString, QString>>{{"Denominazione", s.name},
                                                                       {"Partita Iva", s.vatNumber},
                                                                       {"Codice Fiscale", s.taxCode},
                                                                       {"Sede Legale", s.town},
                                                                       {"Provincia", s.province},
                                                                       {"CAP", s.postcode},
                                                                       {"Indirizzo", s.street}})
        if (!company.write(QStringLiteral("Ditta Pulizie"), key, value))
            return false;
    return true;
}

// The company in the flat-rate regime (RF19).
inline bool writeFlatRate(const QString &folder) {
    return IniFile(folder + QStringLiteral("Fatturazione.ini"))
        .write(QStringLiteral("Fatturazione"), QStringLiteral("Regime Fiscale"),
               QStringLiteral("RF19 - Regime forfettario (art. 1, c. 54-89, L. 190/2014)"));
}

inline QByteArray client(const Buyer &b, const QString &pec = {}) {
    Record r(Archives::clients());
    r.set("Cliente", b.name);
    r.set("PartitaIva", b.vatNumber);
    r.set("CodFisc", b.taxCode);
    r.set("IndirizzoRes", b.street);
    r.set("CapRes", b.postcode);
    r.set("ComuneRes", b.town);
    r.set("ProvRes", b.province);
    r.set("Fax", pec); // the card's "PEC:"
    r.set("TelCel", QStringLiteral("3331234567"));
    return r.bytes();
}

// Contatti.pro with a private person, a business under reverse charge and a
// public office under split payment, and the billing data kept for the last
// two (the person has none: it is proposed "0000000").
inline bool writeClients(const QString &folder) {
    QFile file(folder + Archives::clients().fileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(client(Samples::privatePerson().buyer) + client(Samples::business().buyer) +
               client(Samples::publicOffice().buyer));
    file.close();
    for (const Invoice &sample : {Samples::business(), Samples::publicOffice()}) {
        const Buyer &b = sample.buyer;
        BillingData data;
        data.client = sample.buyer.publicOffice ? PublicOffice : Business;
        data.vatNumber = b.vatNumber;
        data.taxCode = b.taxCode;
        data.recipientCode = b.recipientCode;
        data.publicOffice = b.publicOffice;
        data.splitPayment = b.splitPayment;
        data.reverseCharge = b.reverseCharge;
        if (!BillingStore::save(data))
            return false;
    }
    return true;
}

} // namespace InvoiceDesk
