#pragma once
// The invoice card's commands for the exchange system's receipts and the
// accountant's package: "Importa ricevute SdI" opens TfrmRicevuteSdI over the
// card, "Invia al commercialista" TfrmCommercialista.
class QToolButton;
class QWidget;

namespace InvoiceReceipts {
void attach(QWidget *card, QToolButton *receipts, QToolButton *accountant);
} // namespace InvoiceReceipts
