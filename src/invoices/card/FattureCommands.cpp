// The invoice card's commands beyond the draft itself: the client, its
// billing data, the services supplied, issuing, the credit note, the
// courtesy copy and the settings.
#include "invoices/card/Fatture.h"

#include "clients/ClientSearch.h"
#include "core/platform/Clock.h"
#include "core/platform/OpenURL.h"
#include "core/records/FieldAliases.h"
#include "core/text/Formats.h"
#include "core/text/TextRules.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/billing/DatiFatturazione.h"
#include "invoices/card/ClientBuyer.h"
#include "invoices/card/DraftIssuing.h"
#include "invoices/card/NewLineTax.h"
#include "invoices/card/StampaFattura.h"
#include "invoices/einvoice/Totals.h"
#include "invoices/issue/Issue.h"
#include "invoices/periodic/FatturazionePeriodica.h"
#include "invoices/print/CourtesyCopy.h"
#include "invoices/services/ServiziDaFatturare.h"
#include "invoices/settings/ImpostazioniFatture.h"
#include "invoices/settings/InvoiceSettings.h"
#include "ui/card/CardScreen.h"
#include "ui/platform/Messages.h"
#include "ui/windows/Satellite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

void TfrmFatture::wireScreen() {
    connect(btnCliente, &QToolButton::clicked, this, &TfrmFatture::btnClienteClick);
    connect(btnDatiFatturazione, &QToolButton::clicked, this, &TfrmFatture::btnDatiFatturazioneClick);
    connect(cmdAggiungiRiga, &QToolButton::clicked, this, &TfrmFatture::addLine);
    connect(cmdModificaRiga, &QToolButton::clicked, this, &TfrmFatture::changeLine);
    connect(cmdRimuoviRiga, &QToolButton::clicked, this, &TfrmFatture::removeLine);
    connect(lstRighe, &QTreeWidget::currentItemChanged, this, &TfrmFatture::lineChosen);
    connect(chkBolloCliente, &QCheckBox::toggled, this, &TfrmFatture::recompute);
    connect(txtData, &QLineEdit::textEdited, this, &TfrmFatture::proposeDue); // typed, not shown
    connect(cmdServizi, &QToolButton::clicked, this, &TfrmFatture::cmdServiziClick);
    connect(cmdEmetti, &QToolButton::clicked, this, &TfrmFatture::cmdEmettiClick);
    connect(cmdNotaCredito, &QToolButton::clicked, this, &TfrmFatture::cmdNotaCreditoClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmFatture::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmFatture::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmFatture::cmdPDFClick);
    connect(cmdImpostazioni, &QToolButton::clicked, this, &TfrmFatture::cmdImpostazioniClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmFatture::cmdGuidaClick);
    connect(cmdPeriodica, &QToolButton::clicked, this, &TfrmFatture::cmdPeriodicaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
}

void TfrmFatture::btnClienteClick() {
    if (refuseIfIssued())
        return;
    ClientSearch::open(this, QStringLiteral("fatture"),
                       [this](const Record &client, qint64 number) { chooseClient(client, number); });
}

// The client's billing data, kept for the client; the draft takes them at once.
void TfrmFatture::btnDatiFatturazioneClick() {
    if (refuseIfIssued())
        return;
    const qint64 client = m_invoice.buyer.clientNumber;
    const std::optional<Record> card = ClientBuyer::read(client);
    if (!card) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: per i dati di fatturazione è necessario scegliere "
                                         "prima il cliente dall'archivio dei clienti."));
        return;
    }
    TfrmDatiFatturazione screen(this);
    screen.setClient(client, Text::trim(card->get("Cliente")), Text::trim(card->get("PartitaIva")),
                     Text::trim(card->get("CodFisc")), Text::trim(card->get(ClientField::Pec)));
    if (screen.exec() != QDialog::Accepted)
        return;
    const Buyer fresh = ClientBuyer::of(*card, client);
    Buyer &b = m_invoice.buyer;
    b.recipientCode = fresh.recipientCode;
    b.pec = fresh.pec;
    b.publicOffice = fresh.publicOffice;
    b.splitPayment = fresh.splitPayment;
    b.reverseCharge = fresh.reverseCharge;
    m_card->setText("txtCodiceDestinatario", b.recipientCode);
    m_card->setText("txtPecDestinatario", b.pec);
    showConditions();
    resetEntry();
    recompute();
}

void TfrmFatture::cmdServiziClick() {
    if (refuseIfIssued())
        return;
    const qint64 client = m_invoice.buyer.clientNumber;
    if (client <= 0) {
        Messages::warning(this, QStringLiteral("Attenzione: per importare i servizi forniti è necessario "
                                               "scegliere prima il cliente dall'archivio dei clienti."));
        return;
    }
    QSet<QString> onScreen;
    for (const InvoiceLine &line : std::as_const(m_invoice.lines))
        if (!line.service.isEmpty())
            onScreen.insert(line.service);
    const LineTax tax = NewLineTax::of(m_invoice.buyer, InvoiceSettings::seller());
    TfrmServiziDaFatturare screen(this);
    const int listed = screen.setClient(client, Text::trim(txtDenominazione->text()), record(), onScreen,
                                        tax.rate, tax.natura);
    if (listed < 0)
        return;
    if (listed == 0) {
        Messages::information(this, TfrmServiziDaFatturare::nothingToInvoiceText());
        return;
    }
    if (screen.exec() != QDialog::Accepted)
        return;
    m_invoice.lines << screen.imported();
    showLines();
    recompute();
}

// "Emetti fattura": the draft as shown is saved, checked and issued; then the
// courtesy copy beside the e-invoice. A copy that cannot be written is told,
// and the invoice stays issued.
void TfrmFatture::cmdEmettiClick() {
    if (refuseIfIssued())
        return;
    if (!Messages::confirm(this, confirmIssueText()))
        return;
    if (!storeDraft())
        return;
    const DraftIssuing::Done done = DraftIssuing::issue(record());
    const IssueResult &result = done.result;
    if (!result.issued()) {
        if (DraftIssuing::isUsersToMend(result))
            Messages::warning(this, DraftIssuing::failureText(result));
        else
            Messages::error(this, DraftIssuing::failureText(result));
        if (result.outcome == IssueResult::Outcome::NotADraft)
            showLoaded(record());
        return;
    }
    const Invoice &issued = result.invoice;
    showLoaded(record());
    if (!done.copyWritten)
        Messages::warning(this, DraftIssuing::copyFailedText(issued));
    const QFileInfo file(result.filePath);
    if (Messages::confirm(this,
                          QStringLiteral("Fattura n. %1 del %2 emessa: file %3 pronto per l'invio. Aprire "
                                         "la cartella?")
                              .arg(issued.number, Formats::dateText(issued.date), file.fileName())))
        TMisc::Open(file.absolutePath());
}

// A credit note for the issued invoice shown: a new draft of type TD04
// referring to it, with its lines. The services stay with the invoice.
void TfrmFatture::cmdNotaCreditoClick() {
    if (!m_issued || m_invoice.isCreditNote()) {
        Messages::warning(this, QStringLiteral("Attenzione: la nota di credito si prepara da una fattura già "
                                               "emessa."));
        return;
    }
    Invoice note;
    note.type = QString::fromLatin1(Invoice::CreditNote);
    note.date = Clock::today();
    note.buyer = m_invoice.buyer;
    note.lines = m_invoice.lines;
    for (InvoiceLine &line : note.lines)
        line.service.clear();
    note.payment = m_invoice.payment;
    note.paymentDays = m_invoice.paymentDays;
    note.due = note.date.addDays(note.paymentDays);
    note.stampCharged = m_invoice.stampCharged;
    note.linkedNumber = m_invoice.number;
    note.linkedDate = m_invoice.date;
    m_card->newCard();
    showStored(note, false);
    m_card->setHint(QStringLiteral("Nota di credito per la fattura n. %1: premere Salva o Emetti fattura.")
                        .arg(note.linkedNumber));
}

void TfrmFatture::cmdAnteprimaClick() {
    TfrmAnteprimaFattura(this, InvoiceSettings::seller(), shownInvoice()).exec();
}

void TfrmFatture::cmdStampaClick() {
    TfrmStampaFattura(this, InvoiceSettings::seller(), shownInvoice()).exec();
}

// The courtesy copy of the issued invoice written again beside its e-invoice.
void TfrmFatture::cmdPDFClick() {
    if (!m_issued) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: la copia di cortesia in PDF si crea per una fattura "
                                         "emessa."));
        return;
    }
    const std::optional<InvoiceTotals> totals = Totals::of(m_invoice);
    const QString path = CourtesyCopy::path(m_invoice);
    if (!totals || !CourtesyCopy::writePdf(path, InvoiceSettings::seller(), m_invoice, *totals)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: non è stato possibile scrivere il file %1.\n\r\n\r"
                                       "Controllare che la cartella Fatture_Elettroniche sia accessibile.")
                            .arg(CourtesyCopy::fileName(m_invoice)));
        return;
    }
    if (Messages::confirm(this, QStringLiteral("La copia di cortesia %1 è stata creata. Aprirla?")
                                    .arg(CourtesyCopy::fileName(m_invoice))))
        TMisc::Open(path);
}

void TfrmFatture::cmdImpostazioniClick() {
    openSatellite<TfrmImpostazioniFatture>(this);
    if (!m_issued)
        resetEntry(); // the regime decides the VAT of new lines
}

// The month's invoices from the contracts; a draft shown may have been issued there.
void TfrmFatture::cmdPeriodicaClick() {
    openSatellite<TfrmFatturazionePeriodica>(this);
    if (record() > 0 && !m_issued)
        showLoaded(record());
}
