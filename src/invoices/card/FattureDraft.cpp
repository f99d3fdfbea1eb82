// The invoice card's draft: what it shows, the lines and their entry panel,
// the totals, Nuovo and Salva.
#include "invoices/card/Fatture.h"

#include "core/platform/Clock.h"
#include "core/text/Amounts.h"
#include "core/text/Formats.h"
#include "core/text/TextRules.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/ClientBuyer.h"
#include "invoices/card/NewLineTax.h"
#include "invoices/einvoice/Natura.h"
#include "invoices/einvoice/Totals.h"
#include "invoices/receipts/ReceiptState.h"
#include "invoices/services/InvoicedServices.h"
#include "invoices/settings/InvoiceSettings.h"
#include "ui/card/CardScreen.h"
#include "ui/input/InputRules.h"
#include "ui/platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString dateOrEmpty(const QDate &d) { return d.isValid() ? Formats::dateText(d) : QString(); }

QString rateText(const InvoiceLine &line) {
    if (line.rate == 0 && !line.natura.isEmpty())
        return QStringLiteral("0% ") + line.natura;
    const QString rate =
        line.rate % 100 == 0 ? QString::number(line.rate / 100) : Decimal::fromCents(line.rate).text();
    return rate + QStringLiteral("%");
}

// The item of a list whose text starts with code ("MP05" in "MP05 - Bonifico"); -1 when none.
int itemStartingWith(const QComboBox *list, const QString &code) {
    if (code.isEmpty())
        return -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(code))
            return i;
    return -1;
}

} // namespace

QString TfrmFatture::issuedCannotChangeText() {
    return QStringLiteral("Attenzione: la fattura è già stata emessa e non può più essere modificata.\n\r\n\r"
                          "Per stornarla è possibile preparare una nota di credito.");
}

QString TfrmFatture::issuedElsewhereText() {
    return QStringLiteral(
        "Attenzione: nel frattempo la fattura è stata emessa da un'altra postazione e non può "
        "più essere modificata. Le modifiche non sono state salvate.");
}

QString TfrmFatture::confirmIssueText() {
    return QStringLiteral("Emettere la fattura? Una volta emessa non si potrà più modificare.");
}

qint64 TfrmFatture::record() const { return m_card->position(); }

HandBack TfrmFatture::showChosen() {
    return [this](const Record &, qint64 number) { showInvoice(number); };
}

void TfrmFatture::newDraft() {
    m_card->newCard();
    Invoice draft;
    draft.date = Clock::today();
    draft.payment = InvoiceSettings::payment();
    draft.paymentDays = InvoiceSettings::paymentDays();
    draft.due = draft.date.addDays(draft.paymentDays);
    showStored(draft, false);
    m_card->focusFirst();
}

bool TfrmFatture::startForClient(qint64 clientRecord) {
    const std::optional<Record> client = ClientBuyer::read(clientRecord);
    if (!client) {
        Messages::error(this,
                        QStringLiteral("Attenzione: non è stato possibile leggere la scheda del cliente "
                                       "dall'archivio."));
        return false;
    }
    newDraft();
    chooseClient(*client, clientRecord);
    m_prepared = true;
    return true;
}

bool TfrmFatture::showInvoice(qint64 invoiceRecord) {
    m_loaded = false;
    if (!m_card->load(invoiceRecord) || !m_loaded)
        return false;
    m_prepared = true;
    return true;
}

// A header shown by the arrows or by showInvoice: the whole invoice read
// through the store, lines and all.
void TfrmFatture::showLoaded(qint64 invoiceRecord) {
    const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(invoiceRecord);
    if (!stored) {
        Messages::error(this, CardScreen::archiveFailureText());
        newDraft();
        return;
    }
    showStored(stored->invoice, stored->isIssued());
    // Where an issued invoice stands with the exchange system, once its receipts are read.
    if (const QString sent = ReceiptState::stateOf(invoiceRecord); stored->isIssued() && !sent.isEmpty())
        lblStato->setText(sent);
    m_card->setPosition(invoiceRecord);
    m_loaded = true;
}

void TfrmFatture::showStored(const Invoice &invoice, bool issued) {
    m_invoice = invoice;
    m_issued = issued;
    m_card->setText("cmbTipo", invoice.isCreditNote() ? cmbTipo->itemText(1) : cmbTipo->itemText(0));
    m_card->setText("txtNumero", invoice.number);
    m_card->setText("txtData", dateOrEmpty(invoice.date));
    m_card->setText(
        "txtRiferimento",
        invoice.isCreditNote() && !invoice.linkedNumber.isEmpty()
            ? QStringLiteral("n. %1 del %2").arg(invoice.linkedNumber, dateOrEmpty(invoice.linkedDate))
            : QString());
    showBuyer(invoice.buyer);
    const int payment = itemStartingWith(cmbPagamento, invoice.payment);
    m_card->setText("cmbPagamento", payment >= 0 ? cmbPagamento->itemText(payment) : QString());
    m_card->setText("txtScadenza", dateOrEmpty(invoice.due));
    m_card->setText("txtCausale", invoice.causale);
    chkBolloCliente->setChecked(invoice.stampCharged);
    lblStato->setText(issued ? QStringLiteral("Emessa") : QStringLiteral("Bozza"));
    showLines();
    setEditable(!issued);
    resetEntry();
    recompute();
}

void TfrmFatture::showBuyer(const Buyer &b) {
    m_card->setText("txtDenominazione", b.name);
    m_card->setText("txtPartitaIva", b.vatNumber);
    m_card->setText("txtCodFisc", b.taxCode);
    m_card->setText("txtIndirizzo", b.street);
    m_card->setText("txtComune", b.town);
    m_card->setText("cmbProvincia", b.province);
    m_card->setText("txtCap", b.postcode);
    m_card->setText("txtCodiceDestinatario", b.recipientCode);
    m_card->setText("txtPecDestinatario", b.pec);
    showConditions();
}

void TfrmFatture::showConditions() {
    const Buyer &b = m_invoice.buyer;
    QStringList terms;
    if (b.publicOffice)
        terms << QStringLiteral("Pubblica amministrazione");
    if (b.splitPayment)
        terms << QStringLiteral("Scissione dei pagamenti");
    if (b.reverseCharge)
        terms << QStringLiteral("Inversione contabile");
    lblCondizioni->setText(terms.join(QStringLiteral(" - ")));
}

// The client chosen in the search (or asked for by the client card): the
// name whole, the address, the fiscal codes and the billing data. Lines
// already typed keep their VAT; new ones follow the client.
void TfrmFatture::chooseClient(const Record &client, qint64 clientRecord) {
    if (refuseIfIssued())
        return;
    m_invoice.buyer = ClientBuyer::of(client, clientRecord);
    showBuyer(m_invoice.buyer);
    resetEntry();
    recompute();
}

Invoice TfrmFatture::shownInvoice() const {
    Invoice invoice = m_invoice;
    invoice.type = cmbTipo->currentText().startsWith(QLatin1String(Invoice::CreditNote))
                       ? QString::fromLatin1(Invoice::CreditNote)
                       : QString::fromLatin1(Invoice::Bill);
    invoice.date = Formats::parseDate(Text::trim(txtData->text()));
    Buyer &b = invoice.buyer;
    b.name = Text::trim(txtDenominazione->text());
    b.vatNumber = Text::trim(txtPartitaIva->text());
    b.taxCode = Text::trim(txtCodFisc->text());
    b.street = Text::trim(txtIndirizzo->text());
    b.town = Text::trim(txtComune->text());
    b.province = Text::trim(cmbProvincia->currentText());
    b.postcode = Text::trim(txtCap->text());
    b.recipientCode = Text::trim(txtCodiceDestinatario->text());
    b.pec = Text::trim(txtPecDestinatario->text());
    const QString payment = InvoiceSettings::codeOf(cmbPagamento->currentText());
    if (!payment.isEmpty())
        invoice.payment = payment;
    invoice.due = Formats::parseDate(Text::trim(txtScadenza->text()));
    invoice.causale = Text::trim(txtCausale->text());
    invoice.stampCharged = chkBolloCliente->isChecked();
    return invoice;
}

void TfrmFatture::saveDraft() {
    if (refuseIfIssued())
        return;
    const bool isNew = record() == 0;
    if (!storeDraft())
        return;
    Messages::information(this, isNew
                                    ? QStringLiteral("La fattura è stata salvata in archivio come bozza.")
                                    : QStringLiteral("Le modifiche apportate alla fattura sono state salvate "
                                                     "in archivio."));
}

bool TfrmFatture::storeDraft() {
    if (!m_card->readyToStore())
        return false;
    const Invoice invoice = shownInvoice();
    if (!invoice.date.isValid()) {
        Messages::warning(this, QStringLiteral("Attenzione: per salvare la fattura è necessario indicare una "
                                               "data valida (gg/mm/aaaa)."));
        txtData->setFocus();
        return false;
    }
    qint64 n = record();
    // A service goes on one invoice only: another desk may have taken one of
    // these since they were imported here.
    const std::optional<QList<TakenService>> taken = InvoicedServices::takenElsewhere(invoice, n);
    if (!taken) {
        m_card->showArchiveFailure(CardCommand::Save);
        return false;
    }
    if (!taken->isEmpty()) {
        QStringList which;
        for (const TakenService &t : *taken)
            which << t.description;
        Messages::warning(this,
                          QStringLiteral("Attenzione: questi servizi sono già stati inseriti in un'altra "
                                         "fattura, nel frattempo:\n\r\n\r%1\n\r\n\rToglierli dalla "
                                         "fattura prima di salvarla.")
                              .arg(which.join(QStringLiteral("\n\r"))));
        return false;
    }
    if (!InvoiceStore::saveDraft(invoice, n)) {
        const std::optional<InvoiceStore::Stored> stored = n > 0 ? InvoiceStore::load(n) : std::nullopt;
        if (stored && stored->isIssued()) { // issued meanwhile at another desk
            Messages::warning(this, issuedElsewhereText());
            showLoaded(n);
        } else {
            m_card->showArchiveFailure(CardCommand::Save);
        }
        return false;
    }
    m_invoice = invoice;
    m_card->showStored(n);
    return true;
}

bool TfrmFatture::refuseIfIssued() {
    if (!m_issued)
        return false;
    Messages::warning(this, issuedCannotChangeText());
    return true;
}

void TfrmFatture::setEditable(bool editable) {
    for (QLineEdit *edit : {txtData, txtDenominazione, txtPartitaIva, txtCodFisc, txtIndirizzo, txtComune,
                            txtCap, txtCodiceDestinatario, txtPecDestinatario, txtDescrizione, txtQuantita,
                            txtPrezzo, txtScadenza, txtCausale})
        edit->setReadOnly(!editable);
    for (QWidget *w : std::initializer_list<QWidget *>{
             cmbTipo, cmbProvincia, cmbIva, cmbPagamento, btnCliente, btnDatiFatturazione, cmdAggiungiRiga,
             cmdModificaRiga, cmdRimuoviRiga, cmdServizi, cmdEmetti})
        w->setEnabled(editable);
    cmdNotaCredito->setEnabled(!editable && !m_invoice.isCreditNote());
    cmdPDF->setEnabled(!editable);
}

void TfrmFatture::proposeDue() {
    const QDate date = Formats::parseDate(Text::trim(txtData->text()));
    if (date.isValid() && !m_issued)
        m_card->setText("txtScadenza", Formats::dateText(date.addDays(m_invoice.paymentDays)));
}

// The totals by the one rule of the amounts, after every change.
void TfrmFatture::recompute() {
    const std::optional<InvoiceTotals> totals = Totals::of(shownInvoice());
    const InvoiceTotals t = totals.value_or(InvoiceTotals());
    lblImponibile->setText(Money::text(t.taxable));
    lblImposta->setText(Money::text(t.tax));
    lblTotale->setText(Money::text(t.document));
    lblNetto->setText(Money::text(t.toPay));
    if (!t.stampDuty && chkBolloCliente->isChecked())
        chkBolloCliente->setChecked(false); // toggled: comes back here once
    chkBolloCliente->setEnabled(t.stampDuty && !m_issued);
    lblBollo->setText(t.stampDuty
                          ? QStringLiteral("Bollo virtuale %1").arg(Money::text(Natura::StampDutyCents))
                          : QString());
}

void TfrmFatture::showLines() {
    const std::optional<InvoiceTotals> totals = Totals::of(m_invoice);
    lstRighe->clear();
    for (qsizetype i = 0; i < m_invoice.lines.size(); ++i) {
        const InvoiceLine &line = m_invoice.lines.at(i);
        auto *item = new QTreeWidgetItem(lstRighe);
        item->setText(0, line.description);
        item->setText(1, line.quantity.text());
        item->setText(2, line.unitPrice.text());
        item->setText(3, rateText(line));
        item->setText(4, totals ? Money::text(totals->lineTotals.at(i)) : QString());
        for (int column = 1; column < 5; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The entry panel made ready for a new line: empty, one piece, the VAT the
// client and the company give a new line.
void TfrmFatture::resetEntry() {
    txtDescrizione->clear();
    txtQuantita->setText(QStringLiteral("1,00"));
    txtPrezzo->clear();
    const LineTax tax = NewLineTax::of(m_invoice.buyer, InvoiceSettings::seller());
    showRate(NewLineTax::choiceIndex(tax.rate, tax.natura));
}

// A rate with its Natura's long description shows from its start ("0% N6.7 - ...").
void TfrmFatture::showRate(int choice) {
    cmbIva->setCurrentIndex(choice);
    InputRules::setShown(cmbIva, cmbIva->currentText());
}

std::optional<InvoiceLine> TfrmFatture::enteredLine() {
    const auto refuse = [this](QWidget *field, const QString &what) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: per inserire la riga è necessario indicare ") + what);
        field->setFocus();
        return std::nullopt;
    };
    // The amount rule of leaving the fields, also when a click adds the line
    // with the focus still in one: the line is what the panel shows.
    for (QLineEdit *amount : {txtQuantita, txtPrezzo})
        if (!Text::trim(amount->text()).isEmpty())
            amount->setText(Amounts::normalise(amount->text()));
    InvoiceLine line;
    line.description = Text::trim(txtDescrizione->text());
    if (line.description.isEmpty())
        return refuse(txtDescrizione, QStringLiteral("la descrizione."));
    const QString quantity = Text::trim(txtQuantita->text());
    const std::optional<Decimal> q = Decimal::parse(quantity.isEmpty() ? QStringLiteral("1") : quantity);
    if (!q || q->isNegative() || q->isZero())
        return refuse(txtQuantita, QStringLiteral("una quantità valida."));
    const std::optional<Decimal> price = Decimal::parse(Text::trim(txtPrezzo->text()));
    if (!price)
        return refuse(txtPrezzo, QStringLiteral("il prezzo."));
    const int choice = cmbIva->findText(cmbIva->currentText());
    if (choice < 0 || cmbIva->currentText().isEmpty())
        return refuse(cmbIva, QStringLiteral("l'aliquota IVA."));
    if (!q->timesInCents(*price))
        return refuse(txtPrezzo, QStringLiteral("un importo più piccolo."));
    line.quantity = *q;
    line.unitPrice = *price;
    line.rate = Natura::choices().at(choice).rate;
    line.natura = QString::fromLatin1(Natura::choices().at(choice).natura);
    return line;
}

void TfrmFatture::addLine() {
    if (refuseIfIssued())
        return;
    const std::optional<InvoiceLine> line = enteredLine();
    if (!line)
        return;
    m_invoice.lines << *line;
    if (!Totals::of(m_invoice)) {
        m_invoice.lines.removeLast();
        Messages::warning(this, QStringLiteral("Attenzione: con questa riga il totale della fattura è troppo "
                                               "grande."));
        return;
    }
    showLines();
    recompute();
    resetEntry();
    txtDescrizione->setFocus();
}

void TfrmFatture::changeLine() {
    if (refuseIfIssued())
        return;
    const int row = lstRighe->indexOfTopLevelItem(lstRighe->currentItem());
    if (row < 0) {
        Messages::warning(this, QStringLiteral("Attenzione: selezionare nell'elenco la riga da modificare."));
        return;
    }
    std::optional<InvoiceLine> line = enteredLine();
    if (!line)
        return;
    const InvoiceLine before = m_invoice.lines.at(row);
    line->service = before.service; // still the same service
    m_invoice.lines[row] = *line;
    if (!Totals::of(m_invoice)) {
        m_invoice.lines[row] = before;
        Messages::warning(this, QStringLiteral("Attenzione: con questa riga il totale della fattura è troppo "
                                               "grande."));
        return;
    }
    showLines();
    recompute();
    resetEntry();
}

// A line taken off the draft frees the service it came from once the draft is saved.
void TfrmFatture::removeLine() {
    if (refuseIfIssued())
        return;
    const int row = lstRighe->indexOfTopLevelItem(lstRighe->currentItem());
    if (row < 0) {
        Messages::warning(this, QStringLiteral("Attenzione: selezionare nell'elenco la riga da togliere."));
        return;
    }
    m_invoice.lines.removeAt(row);
    showLines();
    recompute();
    resetEntry();
}

void TfrmFatture::lineChosen() {
    const int row = lstRighe->indexOfTopLevelItem(lstRighe->currentItem());
    if (row < 0 || row >= m_invoice.lines.size())
        return;
    const InvoiceLine &line = m_invoice.lines.at(row);
    txtDescrizione->setText(line.description);
    txtDescrizione->setCursorPosition(0);
    txtQuantita->setText(line.quantity.text());
    txtPrezzo->setText(line.unitPrice.text());
    showRate(NewLineTax::choiceIndex(line.rate, line.natura));
}
