#pragma once
// Exchange system notices shaped as the real ones are (the official schemas'
// elements in their order, a signature of the right form — not a valid one,
// which the program does not verify), for the invoice file given.
#include <QByteArray>
#include <QString>

namespace ReceiptFixtures {

inline constexpr const char *Business =
    "http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fattura/messaggi/v1.0";
inline constexpr const char *PublicOffice = "http://www.fatturapa.gov.it/sdi/messaggi/v1.0";

inline QByteArray signature() {
    return "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Signature1\"><ds:SignedInfo>"
           "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>"
           "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
           "<ds:Reference URI=\"\"><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
           "<ds:DigestValue>c+5ntDV6t4+PxIKEU6rbCUGu3ne9RMxoADu4yK4XIak=</ds:DigestValue></ds:Reference>"
           "</ds:SignedInfo><ds:SignatureValue>G0FOBC+E8JKtJ5K2C+LBlvv3oarzkub7w2q5U1UQZno=</"
           "ds:SignatureValue>"
           "</ds:Signature>";
}

// <types:root ...> body signature </types:root>
inline QByteArray notice(const char *ns, const char *root, const QByteArray &body) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<types:") + root + " xmlns:types=\"" + ns +
           "\" versione=\"1.0\">\n" + body + signature() + "</types:" + root + ">\n";
}

inline QByteArray head(const QString &file, const char *id = "4711") {
    return QByteArray("<IdentificativoSdI>") + id + "</IdentificativoSdI><NomeFile>" + file.toUtf8() +
           "</NomeFile>";
}
inline QByteArray hash() {
    return "<Hash>4f3c2d1e0a9b8c7d6e5f4a3b2c1d0e9f8a7b6c5d4e3f2a1b0c9d8e7f6a5b4c3d</Hash>";
}
inline QByteArray recipient() {
    return "<Destinatario><Codice>M5UXCR1</Codice><Descrizione>Officine Brambilla S.p.A.</Descrizione>"
           "</Destinatario>";
}

// Invoices to businesses and persons (MessaggiFatturaTypes v1.0).
inline QByteArray delivered(const QString &file) {
    return notice(Business, "RicevutaConsegna",
                  head(file) + hash() +
                      "<DataOraRicezione>2026-03-16T09:12:00.000+01:00</DataOraRicezione>"
                      "<DataOraConsegna>2026-03-16T09:14:00.000+01:00</DataOraConsegna>" +
                      recipient() + "<MessageId>987654</MessageId>");
}
inline QByteArray rejected(const QString &file) {
    return notice(Business, "RicevutaScarto",
                  head(file) + hash() +
                      "<DataOraRicezione>2026-03-16T09:12:00.000+01:00</DataOraRicezione><ListaErrori>"
                      "<Errore><Codice>00311</Codice><Descrizione>1.1.4 CodiceDestinatario non valido"
                      "</Descrizione><Suggerimento>Verificare il codice destinatario indicato dal cliente"
                      "</Suggerimento></Errore>"
                      "<Errore><Codice>00423</Codice><Descrizione>2.2.1.11 PrezzoTotale non calcolato "
                      "secondo le specifiche tecniche</Descrizione><Suggerimento>Verificare la "
                      "correttezza del calcolo</Suggerimento></Errore></ListaErrori>"
                      "<MessageId>987655</MessageId>");
}
inline QByteArray notDelivered(const QString &file) {
    return notice(Business, "RicevutaImpossibilitaRecapito",
                  head(file) + hash() +
                      "<DataOraRicezione>2026-03-16T09:12:00.000+01:00</DataOraRicezione>"
                      "<DataMessaADisposizione>2026-03-18</DataMessaADisposizione>"
                      "<MessageId>987656</MessageId>");
}

// Invoices to the public administration (MessaggiTypes v1.1).
inline QByteArray paDelivered(const QString &file) {
    return notice(PublicOffice, "RicevutaConsegna",
                  head(file) +
                      "<DataOraRicezione>2026-03-16T09:12:00Z</DataOraRicezione>"
                      "<DataOraConsegna>2026-03-16T09:20:00Z</DataOraConsegna>"
                      "<Destinatario><Codice>UFE4RT</Codice><Descrizione>Comune di Sesto</Descrizione>"
                      "</Destinatario><MessageId>555001</MessageId>");
}
inline QByteArray paOutcome(const QString &file, bool accepted) {
    return notice(PublicOffice, "NotificaEsito",
                  head(file) +
                      "<EsitoCommittente versione=\"1.0\"><IdentificativoSdI>4711</IdentificativoSdI>" +
                      (accepted ? QByteArray("<Esito>EC01</Esito>")
                                : QByteArray("<Esito>EC02</Esito><Descrizione>Manca il codice CIG"
                                             "</Descrizione>")) +
                      "</EsitoCommittente><MessageId>555002</MessageId>");
}
inline QByteArray paTermsElapsed(const QString &file) {
    return notice(PublicOffice, "NotificaDecorrenzaTermini",
                  head(file) + "<Descrizione>Decorsi i termini</Descrizione><MessageId>555003</MessageId>");
}
inline QByteArray paRejected(const QString &file) {
    return notice(PublicOffice, "NotificaScarto",
                  head(file) +
                      "<DataOraRicezione>2026-03-16T09:12:00Z</DataOraRicezione><ListaErrori><Errore>"
                      "<Codice>00305</Codice><Descrizione>1.4.1.1 IdFiscaleIVA del cessionario non "
                      "valido</Descrizione></Errore></ListaErrori><MessageId>555004</MessageId>");
}
inline QByteArray paNotDelivered(const QString &file) {
    return notice(PublicOffice, "NotificaMancataConsegna",
                  head(file) +
                      "<DataOraRicezione>2026-03-16T09:12:00Z</DataOraRicezione>"
                      "<Descrizione>Ufficio non raggiungibile</Descrizione><MessageId>555005</MessageId>");
}

} // namespace ReceiptFixtures
