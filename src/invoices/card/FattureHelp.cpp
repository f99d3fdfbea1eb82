#include "invoices/card/FattureHelp.h"

HelpText invoiceCardHelp() {
    return {
        QStringLiteral("App Fatture e incassi"),
        {
            QStringLiteral(
                "L'app Fatture e incassi prepara ed emette le fatture elettroniche dei servizi forniti ai "
                "clienti. Una fattura nasce come bozza: si sceglie il cliente con il pulsante accanto al suo "
                "nome (i suoi dati di fatturazione vengono ripresi in automatico), si aggiungono le righe o "
                "si "
                "importano i servizi forniti non ancora fatturati e si preme Salva. Finché è una bozza la "
                "fattura si può modificare liberamente."),
            QStringLiteral(
                "Le nuove righe prendono l'IVA adatta al cliente e alla ditta: 0% con natura N6.7 per un "
                "cliente in inversione contabile, 0% con natura N2.2 per una ditta in regime forfettario, "
                "altrimenti il 22%. Per un cliente in scissione dei pagamenti il netto a pagare è il solo "
                "imponibile. Quando gli importi esenti o non soggetti superano 77,47 euro la fattura porta "
                "l'imposta di bollo di 2,00 euro, che si può addebitare al cliente con l'apposita casella."),
            QStringLiteral(
                "Il pulsante Emetti fattura controlla i dati, assegna il numero e scrive il file XML da "
                "inviare al Sistema di Interscambio nella cartella Fatture_Elettroniche, insieme alla copia "
                "di cortesia in PDF. Una fattura emessa non si può più modificare: per stornarla si prepara "
                "una nota di credito con il pulsante Nota di credito."),
        },
    };
}
