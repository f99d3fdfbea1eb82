#pragma once
// The invoice card: a draft made, saved and changed freely (its header in
// Fatture.pro, its lines in Fatture_Righe.pro), then issued for good
// ("Emetti fattura"). Long-lived; every showing starts from a new draft
// unless the screen was asked for a client's new invoice or for an invoice.
// Drives invoices/archive/InvoiceStore, invoices/einvoice/Totals,
// invoices/issue/Issue and invoices/print/CourtesyCopy.
#include "core/records/RecordLayout.h"
#include "invoices/einvoice/Invoice.h"
#include "ui/lists/HandBack.h"
#include "ui/windows/ModuleWindow.h"

#include <QList>

#include <optional>

class CardScreen;
struct CardDefinition;
struct CardField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;

class TfrmFatture : public ModuleWindow {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *parent = nullptr);
    ~TfrmFatture() override;

    // A new draft for the client of record number clientRecord of
    // Contatti.pro, its name, address and billing data filled in (the client
    // card's "Nuova fattura"). False when the client cannot be read (the user
    // was told).
    bool startForClient(qint64 clientRecord);
    // Shows the invoice of header record number record of Fatture.pro (the
    // lists' hand-back); false when it cannot be read (the user was told).
    bool showInvoice(qint64 record);
    // What a list of invoices hands back to: the chosen header shown.
    HandBack showChosen();

    // 0 while the invoice is new (not saved yet), otherwise its header's record number.
    qint64 record() const;
    bool isIssued() const { return m_issued; }
    // The invoice as it stands on the screen, saved or not.
    Invoice shownInvoice() const;

    CardScreen *card() const { return m_card; }

    static QString issuedCannotChangeText();
    static QString confirmIssueText();
    static QString issuedElsewhereText();

    QLineEdit *txtNumero, *txtData, *txtRiferimento;
    QComboBox *cmbTipo;
    // The client block.
    QLineEdit *txtDenominazione, *txtPartitaIva, *txtCodFisc, *txtIndirizzo, *txtComune, *txtCap,
        *txtCodiceDestinatario, *txtPecDestinatario;
    QComboBox *cmbProvincia;
    QLabel *lblCondizioni; // public office, split payment, reverse charge
    QToolButton *btnCliente, *btnDatiFatturazione;
    // The lines and their entry panel.
    QTreeWidget *lstRighe;
    QLineEdit *txtDescrizione, *txtQuantita, *txtPrezzo;
    QComboBox *cmbIva;
    QToolButton *cmdAggiungiRiga, *cmdModificaRiga, *cmdRimuoviRiga;
    // Totals and payment.
    QLabel *lblImponibile, *lblImposta, *lblBollo, *lblTotale, *lblNetto, *lblStato;
    QCheckBox *chkBolloCliente;
    QComboBox *cmbPagamento;
    QLineEdit *txtScadenza, *txtCausale;
    QLabel *lblPosizione, *panInfo;

    QToolButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdElenco, *cmdServizi, *cmdEmetti, *cmdNotaCredito,
        *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdEsporta, *cmdImpostazioni, *cmdGuida, *cmdEsci;
    QToolButton *cmdIncassi; // the payments due and overdue
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *cmdRicevute, *cmdCommercialista; // the exchange system's receipts, the accountant's package
    QToolButton *cmdPeriodica;                    // the month's invoices from the contracts

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<CardField> fields();
    CardDefinition definition();
    void buildScreen(const QList<CardField> &fields);
    void wireScreen();

    // The draft and what it shows (FattureDraft.cpp).
    void newDraft();
    void saveDraft();
    // Stores the invoice on screen as a draft; tells a failure. False: not stored.
    bool storeDraft();
    void showLoaded(qint64 record);
    void showStored(const Invoice &invoice, bool issued);
    void chooseClient(const Record &client, qint64 clientRecord);
    void showBuyer(const Buyer &buyer);
    void showConditions();
    void showLines();
    void recompute();
    void setEditable(bool editable);
    bool refuseIfIssued();
    void proposeDue();
    void resetEntry();
    void showRate(int choice);
    std::optional<InvoiceLine> enteredLine();
    void addLine();
    void changeLine();
    void removeLine();
    void lineChosen();

    // Commands (FattureCommands.cpp).
    void btnClienteClick();
    void btnDatiFatturazioneClick();
    void cmdServiziClick();
    void cmdEmettiClick();
    void cmdNotaCreditoClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdImpostazioniClick();
    void cmdGuidaClick();
    void cmdPeriodicaClick();

    CardScreen *m_card = nullptr;
    // What the screen shows beyond its fields: the lines (with the services
    // they came from), the client's record number and billing terms, the
    // numbers an issued invoice was given, a credit note's invoice.
    Invoice m_invoice;
    bool m_issued = false;
    bool m_loaded = false;   // the last header asked for was shown whole
    bool m_prepared = false; // the next showing keeps what startForClient or showInvoice put in
};
