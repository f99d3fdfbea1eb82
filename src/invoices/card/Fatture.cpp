#include "invoices/card/Fatture.h"

#include "core/records/Archives.h"
#include "invoices/einvoice/Natura.h"
#include "invoices/help/FattureHelp.h"
#include "invoices/list/InvoiceLists.h"
#include "invoices/payments/Incassi.h"
#include "invoices/receipts/InvoiceReceipts.h"
#include "invoices/settings/InvoiceSettings.h"
#include "ui/card/BandRows.h"
#include "ui/card/CardIcons.h"
#include "ui/card/CardParts.h"
#include "ui/card/CardScreen.h"
#include "ui/windows/Guida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QShowEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using Symbol = CardIcons::Symbol;

namespace {

const QColor kBand(40, 120, 110);

QStringList typeItems() {
    return {QStringLiteral("TD01 - Fattura"), QStringLiteral("TD04 - Nota di credito")};
}

QStringList rateItems() {
    QStringList items;
    for (const Natura::Choice &c : Natura::choices())
        items << QString::fromUtf8(c.caption);
    return items;
}

QStringList paymentItems() {
    QStringList items;
    for (const InvoiceSettings::Choice &c : InvoiceSettings::payments())
        items << InvoiceSettings::choiceText(c);
    return items;
}

// An amount the screen shows, not typed: right-aligned in a sunken box.
QLabel *amountLabel(QWidget *parent, const char *name) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(110);
    label->setText(QStringLiteral("0,00"));
    return label;
}

} // namespace

TfrmFatture::TfrmFatture(QWidget *parent) : ModuleWindow(parent) {
    setObjectName(QStringLiteral("frmFatture"));
    setWindowTitle(QStringLiteral(" Tersalia - Fatture e incassi"));
    CardDefinition d = definition();
    buildScreen(d.fields);
    m_card = new CardScreen(this, std::move(d));
    wireScreen();
    newDraft();
}

TfrmFatture::~TfrmFatture() = default;

void TfrmFatture::buildScreen(const QList<CardField> &fields) {
    auto *background = new CardBackground(this);
    setCentralWidget(background);

    auto *title = new CardTitle(QStringLiteral("FATTURA ELETTRONICA"),
                                CardIcons::pixmap(Symbol::Done, 64, QColor(60, 170, 150)), kBand, background);
    title->setObjectName(QStringLiteral("imgTitolo"));

    using BandRows::Rows;

    auto *document = new CardBand(QStringLiteral("DOCUMENTO"), kBand, background);
    document->setObjectName(QStringLiteral("panDocumento"));
    Rows d(document, {}, &fields);
    lblStato = new QLabel(document);
    lblStato->setObjectName(QStringLiteral("lblStato"));
    lblStato->setMinimumWidth(70);
    d.row({d.field(cmbTipo, {.stretch = 1}),
           d.field(txtNumero),
           d.field(txtData),
           {"Stato:", lblStato, 1},
           d.field(txtRiferimento, {.stretch = 1})});

    auto *client = new CardBand(QStringLiteral("CLIENTE"), kBand, background);
    client->setObjectName(QStringLiteral("panCliente"));
    Rows c(client, {}, &fields);
    c.row({c.group({c.field(txtDenominazione, {.stretch = 1}),
                    {nullptr, c.button(btnCliente, "btnCliente", CardIcons::icon(Symbol::Import))}},
                   {.stretch = 3}),
           c.field(txtPartitaIva, {.stretch = 1}), c.field(txtCodFisc, {.stretch = 1})});
    c.row({c.field(txtIndirizzo, {.stretch = 3}), c.field(txtComune, {.stretch = 2}), c.field(cmbProvincia),
           c.field(txtCap)});
    lblCondizioni = new QLabel(client);
    lblCondizioni->setObjectName(QStringLiteral("lblCondizioni"));
    lblCondizioni->setMinimumWidth(200);
    c.row({c.field(txtCodiceDestinatario),
           c.field(txtPecDestinatario, {.stretch = 2}),
           {nullptr, c.button(btnDatiFatturazione, "btnDatiFatturazione", CardIcons::icon(Symbol::Check))},
           {nullptr, lblCondizioni, 2}});

    auto *lines = new CardBand(QStringLiteral("RIGHE DELLA FATTURA"), kBand, background);
    lines->setObjectName(QStringLiteral("panRighe"));
    Rows r(lines, {}, &fields);
    lstRighe = new QTreeWidget(lines);
    lstRighe->setObjectName(QStringLiteral("lstRighe"));
    lstRighe->setRootIsDecorated(false);
    lstRighe->setUniformRowHeights(true);
    lstRighe->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRighe->setHeaderLabels({QStringLiteral("Descrizione"), QStringLiteral("Quantità"),
                               QStringLiteral("Prezzo"), QStringLiteral("IVA"), QStringLiteral("Totale")});
    lstRighe->header()->setStretchLastSection(false);
    lstRighe->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        lstRighe->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    lstRighe->setMinimumHeight(96);
    r.row({{nullptr, lstRighe, 1}});
    // Icon buttons beside the entry fields, so the lines keep the room; their
    // words are in their hints.
    r.row({r.field(txtDescrizione, {.stretch = 4}),
           r.field(txtQuantita),
           r.field(txtPrezzo),
           r.field(cmbIva, {.stretch = 2}),
           {nullptr, r.button(cmdAggiungiRiga, "cmdAggiungiRiga", CardIcons::icon(Symbol::New))},
           {nullptr, r.button(cmdModificaRiga, "cmdModificaRiga", CardIcons::icon(Symbol::Save))},
           {nullptr, r.button(cmdRimuoviRiga, "cmdRimuoviRiga", CardIcons::icon(Symbol::Eraser))}});
    // The rate list is as narrow as its shortest entries; its drop-down shows the
    // Natura descriptions whole.
    cmbIva->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbIva->setMinimumContentsLength(14);
    cmbIva->view()->setMinimumWidth(cmbIva->view()->sizeHintForColumn(0) + 30);

    auto *totals = new CardBand(QStringLiteral("TOTALI E PAGAMENTO"), kBand, background);
    totals->setObjectName(QStringLiteral("panTotali"));
    Rows t(totals, {}, &fields);
    lblImponibile = amountLabel(totals, "lblImponibile");
    lblImposta = amountLabel(totals, "lblImposta");
    lblTotale = amountLabel(totals, "lblTotale");
    lblNetto = amountLabel(totals, "lblNetto");
    lblBollo = new QLabel(totals);
    lblBollo->setObjectName(QStringLiteral("lblBollo"));
    lblBollo->setMinimumWidth(
        lblBollo->fontMetrics().horizontalAdvance(QStringLiteral("Bollo virtuale 2,00")) + 4);
    t.row({t.field(cmbPagamento, {.stretch = 2}),
           t.field(txtScadenza),
           t.field(txtCausale, {.stretch = 3}),
           {nullptr, lblBollo},
           t.field(chkBolloCliente)});
    t.row({{"Imponibile:", lblImponibile, 1},
           {"Imposta:", lblImposta, 1},
           {"Totale documento:", lblTotale, 1},
           {"Netto a pagare:", lblNetto, 1}});

    auto *sections = new QVBoxLayout;
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(8);
    sections->addWidget(title);
    sections->addWidget(document);
    sections->addWidget(client);
    sections->addWidget(lines, 1);
    sections->addWidget(totals);

    const auto command = [](QToolButton *&button, const char *name, const QString &label, Symbol s) {
        return CardParts::Command{&button, name, label, CardIcons::icon(s)};
    };
    CardParts::cardFrame(
        background, sections,
        {.band = kBand,
         .columnWidth = 246, // "Invia al commercialista" whole
         // Eighteen commands in a laptop's height: lower buttons than the other cards'.
         .commandSpacing = 1,
         .commandHeight = 32,
         .groupGap = 5,
         .spacing = 8, // the wider column taken from the gap beside it
         .margins = QMargins(16, 6, 16, 4),
         .rowSpacing = 6,
         .hint = QStringLiteral("Pronto per preparare una nuova fattura...")},
        {{command(cmdNuovo, "cmdNuovo", QStringLiteral("Nuovo"), Symbol::New),
          command(cmdSalva, "cmdSalva", QStringLiteral("Salva"), Symbol::Save),
          command(cmdTrova, "cmdTrova", QStringLiteral("Trova"), Symbol::Find),
          command(cmdElenco, "cmdElenco", QStringLiteral("Elenco fatture"), Symbol::Duplicate)},
         {command(cmdServizi, "cmdServizi", QStringLiteral("Importa servizi forniti"), Symbol::Services),
          command(cmdEmetti, "cmdEmetti", QStringLiteral("Emetti fattura"), Symbol::Done),
          command(cmdNotaCredito, "cmdNotaCredito", QStringLiteral("Nota di credito"), Symbol::Repeat)},
         {command(cmdAnteprima, "cmdAnteprima", QStringLiteral("Anteprima"), Symbol::Preview),
          command(cmdStampa, "cmdStampa", QStringLiteral("Stampa"), Symbol::Print),
          command(cmdPDF, "cmdPDF", QStringLiteral("Crea PDF"), Symbol::Pdf)},
         {command(cmdEsporta, "cmdEsporta", QStringLiteral("Esporta archivio"), Symbol::Export),
          command(cmdImpostazioni, "cmdImpostazioni", QStringLiteral("Impostazioni"), Symbol::Check)},
         {command(cmdPeriodica, "cmdPeriodica", QStringLiteral("Fatture dai contratti"), Symbol::Invoice),
          command(cmdIncassi, "cmdIncassi", QStringLiteral("Incassi"), Symbol::Overdue),
          command(cmdRicevute, "cmdRicevute", QStringLiteral("Importa ricevute SdI"), Symbol::Import),
          command(cmdCommercialista, "cmdCommercialista", QStringLiteral("Invia al commercialista"),
                  Symbol::Mail)}})
        .handTo(*this);

    // The invoice search, the list of invoices and the export are screens of their own.
    InvoiceLists::attach(this, {.find = cmdTrova, .list = cmdElenco, .exportGrid = cmdEsporta}, showChosen());
    connect(cmdIncassi, &QToolButton::clicked, this, [this]() {
        TfrmIncassi payments(this);
        payments.exec();
    });
    InvoiceReceipts::attach(this, cmdRicevute, cmdCommercialista);
}

QList<CardField> TfrmFatture::fields() {
    using namespace FieldFlag;
    const unsigned province = Code | TrimOnLeave | UpperOnLeave;
    return {
        {.member = cmbTipo,
         .control = "cmbTipo",
         .caption = "Tipo documento:",
         .input = FieldInput::ListOnly,
         .initial = typeItems().first(),
         .hint = QStringLiteral("Fattura (TD01) o nota di credito (TD04)."),
         .shape = {.minWidth = 170},
         .items = typeItems()},
        {.member = txtNumero,
         .control = "txtNumero",
         .field = "Numero",
         .caption = "Numero:",
         .hint = QStringLiteral("Il numero è dato dal programma quando la fattura viene emessa."),
         .shape = {.width = 80, .centred = true, .readOnly = true}},
        {.member = txtData,
         .control = "txtData",
         .field = "Data",
         .caption = "Data:",
         .hint = QStringLiteral("La data della fattura (gg/mm/aaaa)."),
         .shape = {.width = 100, .centred = true}},
        {.member = txtRiferimento,
         .control = "txtRiferimento",
         .caption = "Riferita alla fattura:",
         .hint = QStringLiteral("La fattura a cui si riferisce la nota di credito."),
         .shape = {.minWidth = 110, .readOnly = true}},
        {.member = txtDenominazione,
         .control = "txtDenominazione",
         .field = "Denominazione",
         .caption = "Cognome e nome (o Ragione sociale):",
         .hint = QStringLiteral("Il cliente, scelto con il pulsante accanto dall'archivio dei clienti."),
         .shape = {.minWidth = 220}},
        {.member = txtPartitaIva,
         .control = "txtPartitaIva",
         .field = "PartitaIva",
         .caption = "Partita IVA:",
         .input = FieldInput::Digits,
         .shape = {.minWidth = 110, .maxLength = 11}},
        {.member = txtCodFisc,
         .control = "txtCodFisc",
         .field = "CodFisc",
         .caption = "Codice fiscale:",
         .flags = Code,
         .shape = {.minWidth = 150}},
        {.member = txtIndirizzo,
         .control = "txtIndirizzo",
         .field = "Indirizzo",
         .caption = "Via / Piazza e numero civico:",
         .shape = {.minWidth = 160}},
        {.member = txtComune,
         .control = "txtComune",
         .field = "Comune",
         .caption = "Comune:",
         .shape = {.minWidth = 130}},
        BandRows::provinceField({.member = cmbProvincia,
                                 .control = "cmbProvincia",
                                 .field = "Provincia",
                                 .caption = "Prov.",
                                 .flags = province}),
        {.member = txtCap,
         .control = "txtCap",
         .field = "CAP",
         .caption = "CAP:",
         .input = FieldInput::Digits,
         .shape = {.width = 64}},
        {.member = txtCodiceDestinatario,
         .control = "txtCodiceDestinatario",
         .field = "CodiceDestinatario",
         .caption = "Codice destinatario:",
         .flags = Code,
         .hint =
             QStringLiteral("Il codice del destinatario: 7 caratteri, 6 per una pubblica amministrazione, "
                            "\"0000000\" per chi riceve tramite PEC o per un privato."),
         .shape = {.width = 90, .centred = true}},
        {.member = txtPecDestinatario,
         .control = "txtPecDestinatario",
         .field = "PecDestinatario",
         .caption = "PEC:",
         .flags = TrimTyping | TrimOnLeave,
         .hint = QStringLiteral("L'indirizzo PEC a cui recapitare la fattura."),
         .shape = {.minWidth = 160}},
        {.member = txtDescrizione,
         .control = "txtDescrizione",
         .caption = "Descrizione:",
         .hint = QStringLiteral("La descrizione del servizio fatturato."),
         .shape = {.minWidth = 180, .maxLength = 1000}},
        {.member = txtQuantita,
         .control = "txtQuantita",
         .caption = "Quantità:",
         .input = FieldInput::Amount,
         .initial = QStringLiteral("1,00"),
         .whenEmpty = QStringLiteral("1,00"),
         .shape = {.width = 70, .right = true}},
        {.member = txtPrezzo,
         .control = "txtPrezzo",
         .caption = "Prezzo:",
         .input = FieldInput::Amount,
         .hint = QStringLiteral("Il prezzo unitario, IVA esclusa."),
         .shape = {.width = 90, .right = true}},
        {.member = cmbIva,
         .control = "cmbIva",
         .caption = "IVA:",
         .input = FieldInput::ListOnly,
         .hint = QStringLiteral("L'aliquota IVA della riga, o la natura dell'operazione senza IVA."),
         .shape = {.minWidth = 170},
         .items = rateItems()},
        {.member = cmbPagamento,
         .control = "cmbPagamento",
         .caption = "Pagamento:",
         .input = FieldInput::ListOnly,
         .hint = QStringLiteral("La modalità di pagamento."),
         .shape = {.minWidth = 200},
         .items = paymentItems()},
        {.member = txtScadenza,
         .control = "txtScadenza",
         .field = "Scadenza",
         .caption = "Scadenza:",
         .hint = QStringLiteral("La scadenza del pagamento: proposta dai giorni delle impostazioni."),
         .shape = {.width = 100, .centred = true}},
        {.member = txtCausale,
         .control = "txtCausale",
         .field = "Causale",
         .caption = "Causale:",
         .hint = QStringLiteral("La causale del documento, se serve."),
         .shape = {.minWidth = 160}},
        {.member = chkBolloCliente,
         .control = "chkBolloCliente",
         .field = "Bollo",
         .caption = "Bollo a carico del cliente",
         .hint = QStringLiteral("Addebita al cliente i 2,00 euro dell'imposta di bollo, dovuta quando gli "
                                "importi esenti o non soggetti superano 77,47 euro.")},
    };
}

CardDefinition TfrmFatture::definition() {
    CardDefinition d;
    d.layout = &Archives::invoices();
    d.fields = fields();
    d.tabAlongFields = true;
    d.firstField = "txtData";
    d.hints = {
        {"cmdNuovo", QStringLiteral("Prepara una nuova fattura.")},
        {"cmdSalva", QStringLiteral("Salva la fattura in preparazione.")},
        {"cmdTrova", QStringLiteral("Trova una fattura in archivio.")},
        {"cmdElenco", QStringLiteral("Visualizza l'elenco delle fatture.")},
        {"cmdServizi",
         QStringLiteral("Importa nella fattura i servizi forniti al cliente non ancora fatturati.")},
        {"cmdEmetti",
         QStringLiteral("Emette la fattura: le dà il numero e scrive il file XML da inviare. Una "
                        "fattura emessa non si può più modificare.")},
        {"cmdNotaCredito", QStringLiteral("Prepara una nota di credito che storna la fattura emessa.")},
        {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima della copia di cortesia.")},
        {"cmdStampa", QStringLiteral("Stampa la copia di cortesia della fattura.")},
        {"cmdPDF", QStringLiteral("Crea la copia di cortesia della fattura emessa in formato PDF.")},
        {"cmdEsporta", QStringLiteral("Esporta le fatture in archivio in un file di Microsoft Excel.")},
        {"cmdImpostazioni", QStringLiteral("Imposta i dati fiscali della ditta per le fatture.")},
        {"cmdIncassi",
         QStringLiteral("Visualizza le fatture da incassare e quelle scadute, registra gli incassi.")},
        {"cmdRicevute", QStringLiteral("Importa le ricevute SdI e aggiorna lo stato delle fatture.")},
        {"cmdCommercialista",
         QStringLiteral("Crea il pacchetto mensile o trimestrale per il commercialista.")},
        {"cmdGuida", QStringLiteral("Visualizza la guida in linea.")},
        {"cmdPeriodica",
         QStringLiteral(
             "Prepara ed emette in una volta le fatture dei canoni dei contratti che scadono nel mese.")},
        {"cmdEsci", QStringLiteral("Esci dalla schermata di lavoro corrente.")},
        {"cmdPrimo", QStringLiteral("Visualizza la prima fattura in archivio.")},
        {"cmdIndietro", QStringLiteral("Visualizza la fattura precedente in archivio.")},
        {"cmdAvanti", QStringLiteral("Visualizza la fattura successiva in archivio.")},
        {"cmdUltimo", QStringLiteral("Visualizza l'ultima fattura in archivio.")},
        {"btnCliente", QStringLiteral("Sceglie il cliente dall'archivio dei clienti.")},
        {"btnDatiFatturazione", QStringLiteral("Visualizza e modifica i dati di fatturazione del cliente.")},
        {"cmdAggiungiRiga", QStringLiteral("Aggiunge la riga alla fattura.")},
        {"cmdModificaRiga", QStringLiteral("Sostituisce la riga selezionata con i dati indicati.")},
        {"cmdRimuoviRiga", QStringLiteral("Toglie la riga selezionata dalla fattura.")},
    };
    // Salva reads every control as it is at the click, the edited one included.
    d.saveLeavesField = false;
    d.newCommand = [this]() { newDraft(); };
    d.saveCommand = [this]() { saveDraft(); };
    d.afterLoad = [this](qint64 n) { showLoaded(n); };
    return d;
}

void TfrmFatture::showEvent(QShowEvent *event) {
    ModuleWindow::showEvent(event);
    if (event->spontaneous()) // restored by the desktop, not shown by the program
        return;
    if (m_prepared)
        m_prepared = false;
    else
        newDraft();
}

void TfrmFatture::cmdGuidaClick() { TfrmGuida::showHelp(this, invoiceHelp()); }
