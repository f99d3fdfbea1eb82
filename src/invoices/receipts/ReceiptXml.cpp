#include "invoices/receipts/ReceiptXml.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace {

const char *const BusinessNamespace =
    "http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fattura/messaggi/v1.0";
const char *const PublicNamespace = "http://www.fatturapa.gov.it/sdi/messaggi/v1.0";

QByteArray resource(const QString &name) {
    QFile file(QStringLiteral(":/resources/fatturapa/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both schemas import the W3C signature schema: one by its web address, the
// other by a name beside it. Either is served from the program's copy; every
// other address is refused, so nothing is fetched or read from disk.
xmlParserInputPtr signatureOnly(const char *url, const char *, xmlParserCtxtPtr context) {
    static const QByteArray web(
        "http://www.w3.org/TR/2002/REC-xmldsig-core-20020212/xmldsig-core-schema.xsd");
    if (!url || (web != url && qstrcmp(url, "xmldsig-core-schema.xsd") != 0))
        return nullptr;
    static const QByteArray signature = resource(QStringLiteral("xmldsig-core-schema.xsd"));
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateMem(signature.constData(), int(signature.size()), XML_CHAR_ENCODING_NONE);
    if (!buffer)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    input->filename = reinterpret_cast<char *>(xmlCharStrdup(url));
    return input;
}

void ignore(void *, xmlErrorPtr) {}

struct SchemaDeleter {
    void operator()(xmlSchemaPtr schema) const { xmlSchemaFree(schema); }
};
using Schema = std::unique_ptr<xmlSchema, SchemaDeleter>;

// Parsed once per run. The loader is ours only while the schema is parsed:
// the invoice's own check keeps the one it set.
Schema parse(const QString &name) {
    xmlInitParser();
    const QByteArray bytes = resource(name);
    if (bytes.isEmpty())
        return nullptr;
    const xmlExternalEntityLoader previous = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(signatureOnly);
    xmlSchemaParserCtxtPtr context = xmlSchemaNewMemParserCtxt(bytes.constData(), int(bytes.size()));
    xmlSchemaPtr result = nullptr;
    if (context) {
        xmlSchemaSetParserStructuredErrors(context, ignore, nullptr);
        result = xmlSchemaParse(context);
        xmlSchemaFreeParserCtxt(context);
    }
    xmlSetExternalEntityLoader(previous);
    return Schema(result);
}

xmlSchemaPtr schemaFor(bool publicOffice) {
    static const Schema business = parse(QStringLiteral("MessaggiFatturaTypes_v1.0.xsd"));
    static const Schema pa = parse(QStringLiteral("MessaggiTypes_v1.1.xsd"));
    return publicOffice ? pa.get() : business.get();
}

void firstError(void *found, xmlErrorPtr error) {
    auto *text = static_cast<QString *>(found);
    if (error && error->level >= XML_ERR_ERROR && text->isEmpty())
        *text =
            QStringLiteral("riga %1: %2").arg(error->line).arg(QString::fromUtf8(error->message).trimmed());
}

bool named(xmlNodePtr node, const char *name) {
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

xmlNodePtr child(xmlNodePtr parent, const char *name) {
    for (xmlNodePtr n = parent ? parent->children : nullptr; n; n = n->next)
        if (named(n, name))
            return n;
    return nullptr;
}

QString text(xmlNodePtr node) {
    if (!node)
        return {};
    xmlChar *content = xmlNodeGetContent(node);
    const QString result = QString::fromUtf8(reinterpret_cast<const char *>(content)).trimmed();
    xmlFree(content);
    return result;
}

QString childText(xmlNodePtr parent, const char *name) { return text(child(parent, name)); }

struct DocDeleter {
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};

std::optional<Receipt::Kind> kindOf(const xmlChar *root, bool publicOffice) {
    const auto is = [root](const char *name) { return xmlStrcmp(root, BAD_CAST name) == 0; };
    if (is("RicevutaConsegna"))
        return Receipt::Kind::Delivered;
    if (is(publicOffice ? "NotificaScarto" : "RicevutaScarto"))
        return Receipt::Kind::Rejected;
    if (is(publicOffice ? "NotificaMancataConsegna" : "RicevutaImpossibilitaRecapito"))
        return Receipt::Kind::NotDelivered;
    if (publicOffice && is("NotificaEsito"))
        return Receipt::Kind::Outcome;
    if (publicOffice && is("NotificaDecorrenzaTermini"))
        return Receipt::Kind::TermsElapsed;
    return std::nullopt;
}

ReceiptXml::Read refused(const QString &problem) { return {std::nullopt, problem}; }

} // namespace

namespace ReceiptXml {

QByteArray businessSchemaBytes() { return resource(QStringLiteral("MessaggiFatturaTypes_v1.0.xsd")); }
QByteArray publicSchemaBytes() { return resource(QStringLiteral("MessaggiTypes_v1.1.xsd")); }

Read read(const QByteArray &xml) {
    xmlInitParser();
    const std::unique_ptr<xmlDoc, DocDeleter> doc(
        xmlReadMemory(xml.constData(), int(xml.size()), "ricevuta.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root)
        return refused(QStringLiteral("Il file non è un documento XML leggibile."));
    const char *ns = root->ns && root->ns->href ? reinterpret_cast<const char *>(root->ns->href) : "";
    const bool publicOffice = qstrcmp(ns, PublicNamespace) == 0;
    if (!publicOffice && qstrcmp(ns, BusinessNamespace) != 0)
        return refused(QStringLiteral("Il file non è una ricevuta del Sistema di Interscambio."));
    const std::optional<Receipt::Kind> kind = kindOf(root->name, publicOffice);
    if (!kind)
        return refused(QStringLiteral("Il messaggio %1 non cambia lo stato di una fattura emessa.")
                           .arg(QString::fromUtf8(reinterpret_cast<const char *>(root->name))));

    xmlSchemaPtr schema = schemaFor(publicOffice);
    if (!schema)
        return refused(
            QStringLiteral("Lo schema delle ricevute del Sistema di Interscambio non si può leggere."));
    QString fault;
    xmlSchemaValidCtxtPtr context = xmlSchemaNewValidCtxt(schema);
    if (!context)
        return refused(QStringLiteral("Il controllo della ricevuta non si può avviare."));
    xmlSchemaSetValidStructuredErrors(context, firstError, &fault);
    const int result = xmlSchemaValidateDoc(context, doc.get());
    xmlSchemaFreeValidCtxt(context);
    if (result != 0)
        return refused(
            QStringLiteral("La ricevuta non è conforme allo schema del Sistema di Interscambio (%1).")
                .arg(fault.isEmpty() ? QStringLiteral("errore non precisato") : fault));

    Receipt r;
    r.kind = *kind;
    r.publicOffice = publicOffice;
    r.identifier = childText(root, "IdentificativoSdI");
    r.invoiceFile = childText(root, "NomeFile");
    r.date = childText(root, "DataOraConsegna");
    if (r.date.isEmpty())
        r.date = childText(root, "DataOraRicezione");
    r.description = childText(root, "Descrizione");
    if (xmlNodePtr outcome = child(root, "EsitoCommittente")) {
        r.accepted = childText(outcome, "Esito") == QLatin1String("EC01");
        r.description = childText(outcome, "Descrizione");
    }
    for (xmlNodePtr e = child(child(root, "ListaErrori"), "Errore"); e; e = e->next)
        if (named(e, "Errore"))
            r.errors << ReceiptError{childText(e, "Codice"), childText(e, "Descrizione"),
                                     childText(e, "Suggerimento")};
    return {r, {}};
}

} // namespace ReceiptXml
