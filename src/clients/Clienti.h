#pragma once
// The client card: the only screen that creates or changes the clients of
// Contatti.pro. Long-lived; every showing starts from a new, empty card.
// Prints through clients/ClientPrint (Stampa, Anteprima, PDF).
#include "core/records/RecordLayout.h"
#include "ui/windows/ModuleWindow.h"

#include <QList>
#include <functional>
#include <optional>

class CardScreen;
struct CardDefinition;
struct CardField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// A stored client as the invoices take it: its record number in Contatti.pro
// and what the card shows of it.
struct InvoicedClient {
    qint64 record = 0;
    QString name, vatNumber, taxCode, pec;
};

// What the card's invoicing buttons open, given by the shell: the invoices
// module uses the client search, so this one cannot reach it in turn. Until
// they are given, the two buttons stay disabled.
struct ClientInvoicing {
    std::function<void(QWidget *card, const InvoicedClient &client)> billingData; // btnFatturazione
    std::function<void(QWidget *card, qint64 clientRecord)> newInvoice;           // btnFattura
};

class TfrmClienti : public ModuleWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    // The card mechanism: paging, Nuovo, Salva, Duplica and loading a record
    // (the client search loads through it).
    CardScreen *card() const { return m_card; }
    void setInvoicing(ClientInvoicing invoicing);
    static QString billingNeedsSavedCardText();
    static QString invoiceNeedsSavedCardText();

    QLineEdit *txtCliente, *txtDataNasc, *txtComuneNasc, *txtSesso, *txtRecapito, *txtIndirizzoRes,
        *txtComuneRes, *txtCapRes, *txtEstremi, *txtTelCasa, *txtTelUff, *txtTelCel, *txtFax, *txtEmail,
        *txtCodFisc, *txtCarta, *txtScadeCarta, *txtPartitaIva, *txtIban, *txtDocumento, *txtOccupazione,
        *txtCivile, *txtTitoli, *txtProdotti, *txtZona, *txtQuestioni, *txtNote;
    QComboBox *txtProvNasc, *txtProvRes;
    QCheckBox *chkRicontatta;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03; // hidden
    QLabel *lblPosizione, *panInfo;

    QToolButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdFile,
        *btnProve, *btnFattura, *cmdRicontatta, *cmdEsporta, *cmdGuida, *cmdEsci;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *btnEmail, *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban, *btnFatturazione, *btnPrivacy;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<CardField> fields();
    CardDefinition definition();
    void buildScreen(const QList<CardField> &fields);
    void cmdTrovaClick();
    void cmdFileClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnProveClick();
    void btnPrivacyClick();
    // The stored client for an invoicing button; nothing (the user told why)
    // while the card is not saved.
    std::optional<InvoicedClient> invoicedClient(const QString &notSaved);
    // The card's values as they are on screen, saved or not.
    Record shownRecord() const;

    CardScreen *m_card = nullptr;
    ClientInvoicing m_invoicing;
};
